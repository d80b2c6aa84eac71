#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the page's data script, orlek2-data.js: the translations of the
// program's texts from translations/orlek2_<code>.ts (the files Qt Linguist
// keeps, which the desktop program compiles as well), the languages' own
// names from ui/language.cpp, and the example experiments.
//
//   node make_page_data.js OUT.js --translations A.ts B.ts --examples X.orlek2 ...
//
// Only finished translations are taken; a text without one is shown in
// Russian, as the desktop program shows it.
"use strict";
const fs = require("fs");
const path = require("path");

function unescapeXml(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, (m, e) => {
    if (e[0] === "#") return String.fromCodePoint(e[1] === "x" ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
    return { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" }[e];
  });
}

// { "context\u0004source": "translation" } of one .ts file.
function readTs(file) {
  const xml = fs.readFileSync(file, "utf8");
  const table = {};
  for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = /<name>([\s\S]*?)<\/name>/.exec(context[1]);
    if (!name) continue;
    const contextName = unescapeXml(name[1]);
    for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
      const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message[1]);
      if (!source || !translation || /type=/.test(translation[1])) continue;
      const text = unescapeXml(translation[2]);
      if (text) table[contextName + "\u0004" + unescapeXml(source[1])] = text;
    }
  }
  return table;
}

// The languages as the program offers them: {"ru", "Русский"}, ...
function languageNames(root) {
  const names = {};
  try {
    const source = fs.readFileSync(path.join(root, "ui", "language.cpp"), "utf8");
    for (const m of source.matchAll(/\{"([a-z]{2,3}(?:_[A-Z]{2})?)", "([^"]+)"\}/g)) names[m[1]] = m[2];
  } catch (e) {
    // Without the list each language is named by its code.
  }
  return names;
}

const args = process.argv.slice(2);
const out = args.shift();
const translations = [];
const examples = [];
let list = null;
for (const a of args) {
  if (a === "--translations") list = translations;
  else if (a === "--examples") list = examples;
  else if (list) list.push(a);
}

const root = path.resolve(__dirname, "..");
const names = languageNames(root);
const data = { languages: [["ru", names.ru || "ru"]], translations: {}, examples: [] };
for (const file of translations.sort()) {
  const code = path.basename(file, ".ts").replace(/^orlek2_/, "");
  data.languages.push([code, names[code] || code]);
  data.translations[code] = readTs(file);
}
for (const file of examples.sort()) data.examples.push([path.basename(file), fs.readFileSync(file, "utf8")]);

const text =
  "// Made by web/make_page_data.js from translations/*.ts and examples/*.orlek2; do not edit.\n" +
  '"use strict";\nvar ORLEK2_DATA = ' + JSON.stringify(data) + ";\n";
fs.mkdirSync(path.dirname(out), { recursive: true });
fs.writeFileSync(out, text);
