// Serves the page folder on 127.0.0.1 (loopback only) and prints its address.
//   node web/serve.mjs FOLDER [PORT]      PORT 0 (the default 8080 when absent) picks a free one
// Only files inside FOLDER are served; anything else is 404. A file with a brotli or gzip copy
// beside it (NAME.br, web/brotli.mjs; NAME.gz, web/offline.py) goes out compressed, brotli to a
// browser that takes it, else gzip. A file whose name carries a hash of its content
// (holegame.0123456789abcdef.wasm, web/offline.py) never changes: a browser keeps it for a year
// without asking again. Every other file (the page, its manifest, the service worker) is asked
// for again each time, with validators (ETag, Last-Modified): a browser that has it already
// gets 304, not the bytes.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// A name with the 16 hex digits of its content's hash before the extension.
const hashedName = /\.[0-9a-f]{16}\.[a-z]+$/;
const forGood = "public, max-age=31536000, immutable";

function isFile(path) {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

export function serve(folder, port, host = "127.0.0.1") {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    let stat;
    try {
      stat = file.startsWith(root + sep) ? statSync(file) : null;
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const accepted = request.headers["accept-encoding"] || "";
    const coding = [["br", ".br"], ["gzip", ".gz"]].find(
        ([name, suffix]) => new RegExp(`\\b${name}\\b`).test(accepted) && isFile(file + suffix));
    const sent = coding ? file + coding[1] : file;
    const etag = `"${coding ? coding[1].slice(1) + "-" : ""}${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Cache-Control": hashedName.test(file) ? forGood : "no-cache",
      ETag: etag,
      "Last-Modified": stat.mtime.toUTCString(),
      Vary: "Accept-Encoding",
    };
    if (request.headers["if-none-match"] === etag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (coding) headers["Content-Encoding"] = coding[0];
    headers["Content-Length"] = statSync(sent).size;
    response.writeHead(200, headers);
    createReadStream(sent).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = "8080"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port));
  console.log(`web: the game is at http://127.0.0.1:${server.address().port}/`);
}
