#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's service worker, DIR/orlek2-sw.js, from its source
// (web/page/orlek2-sw.js): the list of the page's files it keeps and their
// version, a hash of their names and contents, so that a change in any file
// gives a new worker.
//
//   node make_service_worker.js SOURCE DIR FILE...     FILE: a name in DIR
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const [source, dir, ...files] = process.argv.slice(2);
if (!source || !dir || !files.length) {
  console.error("make_service_worker.js SOURCE DIR FILE...");
  process.exit(2);
}
const hash = crypto.createHash("sha256");
for (const f of files) {
  const bytes = fs.readFileSync(path.join(dir, f));
  hash.update(f + "\0" + bytes.length + "\0");
  hash.update(bytes);
}
const version = hash.digest("hex").slice(0, 16);
const text = fs.readFileSync(source, "utf8")
  .replace('"@VERSION@"', JSON.stringify(version))
  .replace('"@FILES@"', JSON.stringify(files));
fs.writeFileSync(path.join(dir, "orlek2-sw.js"), text);
