'use strict';
// Keeps a copy of the game for playing offline. The cache is named after the build, so a
// new build's files replace the old ones once it is installed. The build fills in FILES
// with the names on the server (the large ones carry their content hash).
const CACHE = 'ropefall-@BUILD@';
const FILES = ['./', 'index.html', 'manifest.webmanifest' /* @FILES@ */];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('ropefall-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The game's own files from the cache (an address's query does not matter: the page reads
// it itself); anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
