// Hopway's service worker: after one visit the game starts and plays without the network.
//
// It keeps exactly the page's own files, in a cache named by their build (a hash of their contents, written in
// below when the page is built), and answers the page's requests for them from that cache first. A new build is a
// new worker, which the browser installs beside the running one; it waits until the page starts again and asks it
// to take over (index.html does so before it fetches any of the game's files), so that a page never runs some files
// of one build with some of another. When it takes over, the caches of older builds go. Every other request, and
// every other cache of the site, is left alone.
"use strict";

const kCache = "hopway-@BUILD@";
// Each file with its Subresource Integrity hash: the install fails, and the build before stays, when the server
// hands out a file that is not this build's (one caught half-way through an update, say).
const kFiles = @FILES@;
const kScope = new URL(self.registration.scope);

/** The name of one of the page's own files that `url` asks for (the scope itself is index.html), or null. */
function ownFile(url) {
  if (url.origin !== kScope.origin || !url.pathname.startsWith(kScope.pathname)) return null;
  const name = url.pathname.slice(kScope.pathname.length) || "index.html";
  return Object.hasOwn(kFiles, name) ? name : null;
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(
      Object.entries(kFiles).map(async ([name, integrity]) => {
        // Past the browser's HTTP cache, which may still hold the build before.
        const response = await fetch(new Request(name, { cache: "no-cache", integrity }));
        if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
        await cache.put(name, response);
      }))));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith("hopway-") && name !== kCache).map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const name = ownFile(new URL(event.request.url));
  if (!name) return;
  event.respondWith(caches.open(kCache)
      .then((cache) => cache.match(name))
      .then((cached) => cached ?? fetch(event.request)));
});
