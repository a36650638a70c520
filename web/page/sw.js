// The page's service worker: it keeps the game's files in the browser, so that a reload with no
// network plays on (the progress lives in the browser's storage, web/page/storage.js). Each
// file is kept under the hash of its content, which the build writes into `files` below
// (web/offline.py): a new build downloads only the files whose content changed, and the old
// ones are dropped once it takes over. The game's code, data and icons carry that hash in their
// names as well, so they come from the browser's own cache when the page has just fetched them;
// the page and the manifest, which keep their names, are asked of the server again.
const files = {/* the build's files and their hashes */};
const cacheName = "holegame";

function key(path) {
  return new URL(`${path}?v=${files[path]}`, self.registration.scope).href;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    for (const path of Object.keys(files)) {
      if (await cache.match(key(path))) continue;  // unchanged since the last build
      const named = path.includes(`.${files[path]}.`);
      const response = await fetch(path, { cache: named ? "default" : "no-cache" });
      if (!response.ok) throw new Error(`cannot fetch ${path}: ${response.status}`);
      await cache.put(key(path), response);
    }
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    const kept = new Set(Object.keys(files).map(key));
    for (const request of await cache.keys()) {
      if (!kept.has(request.url)) await cache.delete(request);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (event.request.method !== "GET" || url.origin !== scope.origin) return;
  const path = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!(path in files)) return;
  event.respondWith((async () => {
    const kept = await (await caches.open(cacheName)).match(key(path));
    return kept || fetch(event.request);
  })());
});
