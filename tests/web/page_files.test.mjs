// The page's files as the build writes them (web/offline.py, web/brotli.mjs), serves them
// (web/serve.mjs) and hands them to a portal (scripts/web --dist, web/dist.py), from a small
// linked game of a few bytes: hashed names that the page, the manifest and the service worker
// refer to, a new name for what changed only, a year's caching for hashed names and validators
// for the rest, and a clean folder.
//   node --test tests/web/page_files.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { serve } from "../../web/serve.mjs";

const root = new URL("../..", import.meta.url).pathname;
const hashOf = (data) => createHash("sha256").update(data).digest("hex").slice(0, 16);

function build(linked, page) {
  execFileSync("python3", [join(root, "web/offline.py"), linked, join(root, "web/page"), page]);
  execFileSync("node", [join(root, "web/brotli.mjs"), page]);
}

function link(linked, files) {
  for (const [name, text] of Object.entries(files)) writeFileSync(join(linked, name), text);
}

function get(port, path, headers = {}) {
  return new Promise((done, fail) => {
    request({ host: "127.0.0.1", port, path, headers }, (response) => {
      response.resume();
      response.on("end", () => done(response));
    }).on("error", fail).end();
  });
}

// The page's files by the name the game asks for, from the folder's listing.
function served(page) {
  const names = {};
  for (const name of readdirSync(page)) {
    const match = /^([^.]+)\.[0-9a-f]{16}(\.[a-z]+)$/.exec(name);
    if (match) names[match[1] + match[2]] = name;
  }
  return names;
}

test("the build names its files by their content and the page finds them", async () => {
  const scratch = mkdtempSync(join(tmpdir(), "holegame-page-"));
  try {
    const linked = join(scratch, "linked");
    const page = join(scratch, "page");
    mkdirSync(linked);
    link(linked, { "holegame.js": "// the script\n", "holegame.wasm": "\0asm wasm",
                   "holegame.data": "the data" });
    build(linked, page);
    const first = served(page);
    assert.deepEqual(Object.keys(first).sort(),
                     ["holegame.data", "holegame.js", "holegame.wasm", "icon-192.png", "icon-512.png"]);
    assert.equal(first["holegame.wasm"], `holegame.${hashOf("\0asm wasm")}.wasm`);
    const index = readFileSync(join(page, "index.html"), "utf8");
    assert.match(index, new RegExp(`<script src="${first["holegame.js"]}" async>`));
    assert.match(index, new RegExp(`href="${first["icon-192.png"]}"`));
    assert.ok(index.includes(`"holegame.data": "${first["holegame.data"]}"`), "the data's name");
    assert.ok(index.includes(`"holegame.wasm": "${first["holegame.wasm"]}"`), "the wasm's name");
    const manifest = JSON.parse(readFileSync(join(page, "manifest.webmanifest"), "utf8"));
    assert.deepEqual(manifest.icons.map((i) => i.src), [first["icon-192.png"], first["icon-512.png"]]);
    const worker = readFileSync(join(page, "sw.js"), "utf8");
    for (const name of [...Object.values(first), "index.html", "manifest.webmanifest"]) {
      assert.match(worker, new RegExp(`"${name.replace(/\./g, "\\.")}": "[0-9a-f]{16}"`), name);
    }

    // A build with new data: only the data's name changes, and nothing of the old one is left.
    const wasmDate = statSync(join(page, first["holegame.wasm"])).mtimeMs;
    link(linked, { "holegame.data": "other data" });
    build(linked, page);
    const second = served(page);
    assert.notEqual(second["holegame.data"], first["holegame.data"]);
    for (const name of ["holegame.js", "holegame.wasm", "icon-192.png", "icon-512.png"]) {
      assert.equal(second[name], first[name], name);
    }
    assert.equal(statSync(join(page, second["holegame.wasm"])).mtimeMs, wasmDate,
                 "an unchanged file keeps its date, so its validators");
    assert.ok(!readdirSync(page).some((n) => n.startsWith(first["holegame.data"])),
              "the old data and its packed copies are gone");
    assert.ok(readFileSync(join(page, "sw.js"), "utf8").includes(second["holegame.data"]));

    // Served: the hashed names for a year, the page, manifest and worker asked for again.
    const server = await serve(page, 0);
    try {
      const port = server.address().port;
      const wasm = await get(port, `/${second["holegame.wasm"]}`, { "Accept-Encoding": "br" });
      assert.equal(wasm.statusCode, 200);
      assert.equal(wasm.headers["cache-control"], "public, max-age=31536000, immutable");
      assert.equal(wasm.headers["content-encoding"], "br");
      for (const path of ["/", "/sw.js", "/manifest.webmanifest"]) {
        const named = await get(port, path);
        assert.equal(named.headers["cache-control"], "no-cache", path);
        assert.ok(named.headers.etag, path);
        const again = await get(port, path, { "If-None-Match": named.headers.etag });
        assert.equal(again.statusCode, 304, path);
      }
    } finally {
      server.close();
    }

    // For a portal: the page's files only, under the same names, and the zip beside them.
    const dist = join(scratch, "dist");
    execFileSync("python3", [join(root, "web/dist.py"), page, dist]);
    const expected = readdirSync(page).filter((n) => n !== "CMakeFiles").sort();
    assert.deepEqual(readdirSync(dist).sort(), expected);
    assert.ok(statSync(`${dist}.zip`).size > 0);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
});
