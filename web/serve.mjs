// Serves the page folder on 127.0.0.1 (loopback only) and prints its address.
//   node web/serve.mjs FOLDER [PORT]      PORT 0 (the default 8080 when absent) picks a free one
// Only files inside FOLDER are served; anything else is 404. A file with a gzip copy beside it
// (NAME.gz, web/offline.py) goes out compressed to a browser that takes gzip. Every file has
// validators (ETag, Last-Modified): a browser that has it already gets 304, not the bytes.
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
    const packed = file + ".gz";
    const gzipped = /\bgzip\b/.test(request.headers["accept-encoding"] || "") && isFile(packed);
    const sent = gzipped ? statSync(packed) : stat;
    const etag = `"${gzipped ? "gz-" : ""}${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      ETag: etag,
      "Last-Modified": stat.mtime.toUTCString(),
      Vary: "Accept-Encoding",
    };
    if (request.headers["if-none-match"] === etag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (gzipped) headers["Content-Encoding"] = "gzip";
    headers["Content-Length"] = sent.size;
    response.writeHead(200, headers);
    createReadStream(gzipped ? packed : file).pipe(response);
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
