// Writes a brotli copy (NAME.br) beside each gzip copy (NAME.gz) that web/offline.py made in the
// page folder: brotli at its best packs the wasm and the data a fifth smaller than gzip, and
// every browser of this decade takes it (web/serve.mjs sends it to those that say so). A copy
// newer than its gzip copy is kept (brotli's best takes seconds on the wasm).
//   node web/brotli.mjs PAGE_FOLDER
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

const [page] = process.argv.slice(2);
if (!page) {
  console.error("usage: node web/brotli.mjs PAGE_FOLDER");
  process.exit(2);
}
for (const packed of readdirSync(page).filter((name) => name.endsWith(".gz"))) {
  const brotli = join(page, packed.slice(0, -3) + ".br");
  if (existsSync(brotli) && statSync(brotli).mtimeMs >= statSync(join(page, packed)).mtimeMs) continue;
  const data = readFileSync(join(page, packed.slice(0, -3)));
  writeFileSync(brotli, brotliCompressSync(data, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
      [constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    },
  }));
}
