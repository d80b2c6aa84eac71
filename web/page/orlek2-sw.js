// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: it keeps the page's own files, the ones listed
// below, in a cache of this version of the page, taken when the page is
// first visited over http(s), and serves them from there, so that the page
// opens and runs with no network. It fetches nothing else and answers no
// other request. web/make_service_worker.js writes the list and the version
// (a hash of the files) into it at build time: a page whose files changed
// has another worker, which the browser installs at the next visit, taking
// the new files; its cache then replaces the old one.
"use strict";

const kVersion = "@VERSION@";
const kFiles = "@FILES@";

// The folder the page is in: another copy of the page elsewhere on the same
// server keeps caches of its own.
const scope = new URL("./", self.location.href);
const prefix = "orlek2 " + scope.pathname + " ";
const cacheName = prefix + kVersion;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(kFiles.map((f) => new Request(new URL(f, scope), { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(prefix) && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A file of the page, whatever its query (an experiment's link): from the
// cache, or from the server while the cache is not complete yet.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!kFiles.includes(name)) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(new URL(name, scope)))
    .then((hit) => hit || fetch(request)));
});
