// The browser version's budgets, measured in headless Chromium (SwiftShader); exits 1 when one
// is missed (and says which), 0 when all hold:
//   - first frame: page load to the first drawn frame from the local server, median of 5 loads,
//     each in a fresh profile, at most 1.0 s;
//   - first visit: the bytes over the wire (compressed as served, headers aside) of a load in a
//     fresh profile until the service worker keeps everything, at most 1.5 MB;
//   - second visit: a reload in the same profile downloads nothing the service worker keeps
//     (only its own script is asked for again), at most 10 KB;
//   - level 60 in play at a pixel ratio of 3 (a 390 x 844 phone), the finger on the track: the
//     mean of each frame's own work (the browser's paint callback that runs it, timed) at most
//     16 ms; also the time from one frame to the next (the browser paints at most every 16.7 ms).
// Needs the page (scripts/web --build) and the desktop build (scripts/build), whose bot plays
// levels 1 to 59 to make a store that resumes at level 60.
//   node bench/web_budgets.mjs
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { firstFrame, openGame, pixels, tap, touchEvent } from "../tests/web/browser.mjs";

const root = new URL("..", import.meta.url).pathname;
const pageFolder = process.env.PAGE || join(root, "build-web/web");
const budgets = { firstFrameMs: 1000, firstVisitBytes: 1.5e6, secondVisitBytes: 10e3, frameMs: 16 };
const missed = [];
function check(what, value, most, text) {
  const ok = value <= most;
  console.log(`${ok ? "ok    " : "MISSED"} ${what}: ${text}`);
  if (!ok) missed.push(what);
}

// The bytes over the wire of the page's requests from now on (the service worker's included).
async function countBytes(game) {
  const session = await game.page.context().newCDPSession(game.page);
  await session.send("Network.enable");
  const counted = { bytes: 0, files: new Map() };
  const urls = new Map();
  session.on("Network.requestWillBeSent", (e) => urls.set(e.requestId, e.request.url));
  session.on("Network.loadingFinished", (e) => {
    counted.bytes += e.encodedDataLength;
    const name = new URL(urls.get(e.requestId) || "http://x/?").pathname.slice(1) || "index.html";
    counted.files.set(name, (counted.files.get(name) || 0) + e.encodedDataLength);
  });
  return counted;
}
const listing = (files) => [...files].map(([name, bytes]) => `${name} ${bytes}`).join(", ");

const loads = [];
for (let i = 0; i < 5; i++) {
  const game = await openGame(pageFolder);
  await game.page.goto(game.url);
  loads.push(await firstFrame(game.page));
  await game.close();
}
loads.sort((a, b) => a - b);
check("first frame", loads[2], budgets.firstFrameMs,
      `median ${loads[2].toFixed(0)} ms, worst ${loads[4].toFixed(0)} ms ` +
      `(${loads.map((t) => t.toFixed(0)).join(", ")}; budget ${budgets.firstFrameMs} ms)`);

{
  const game = await openGame(pageFolder);
  const first = await countBytes(game);
  await game.page.goto(game.url);
  await firstFrame(game.page);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                  { timeout: 30000 });
  await game.page.waitForTimeout(1000);
  check("first visit", first.bytes, budgets.firstVisitBytes,
        `${first.bytes} bytes (${(first.bytes / 1e6).toFixed(2)} MB; ${listing(first.files)}; ` +
        `budget ${budgets.firstVisitBytes / 1e6} MB)`);
  const second = await countBytes(game);
  await game.page.reload();
  await firstFrame(game.page);
  await game.page.waitForTimeout(1000);
  check("second visit", second.bytes, budgets.secondVisitBytes,
        `${second.bytes} bytes over the wire (${listing(second.files) || "nothing"}; ` +
        `budget ${budgets.secondVisitBytes / 1e3} KB)`);
  await game.close();
}

// A store that resumes at level 60, made by the desktop bot and put into the page's storage.
const scratch = mkdtempSync(join(tmpdir(), "holegame-budgets-"));
execFileSync(join(root, "build/app/holegame"),
             ["--headless", "--autoplay", "--levels", "1-59", "--data-dir", scratch, "--quiet"],
             { stdio: "ignore" });
// The browser's SQLite keeps a rollback journal (no write-ahead log): the same file in that mode.
execFileSync("python3", ["-c", "import sqlite3,sys; sqlite3.connect(sys.argv[1]).execute('pragma journal_mode=delete')",
                         join(scratch, "prefs.db")]);
const store = [...readFileSync(join(scratch, "prefs.db"))];
rmSync(scratch, { recursive: true });

const game = await openGame(pageFolder, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
// How long each frame's own work takes: the browser's paint callbacks, timed.
await game.page.addInitScript(() => {
  window.frameWork = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((t) => {
    const start = performance.now();
    callback(t);
    window.frameWork.push(performance.now() - start);
  });
});
await game.page.goto(game.url);
await firstFrame(game.page);
await game.page.evaluate((data) => {
  Module.FS.writeFile("/data/prefs.db", new Uint8Array(data));
  Module.persistData();
}, store);
await game.page.waitForFunction(() => Module.storageIdle === true);
await game.page.reload();
await firstFrame(game.page);
await game.page.waitForTimeout(1500);
// Play: the menu's yellow button, wherever the tall screen's layout puts it.
const menu = await pixels(game.page);
let sumX = 0, sumY = 0, yellow = 0;
for (let i = 0; i < menu.length; i += 4) {
  if (Math.abs(menu[i] - 255) < 24 && Math.abs(menu[i + 1] - 179) < 24 && menu[i + 2] < 40) {
    sumX += (i / 4) % (390 * 3);
    sumY += Math.floor(i / 4 / (390 * 3));
    yellow++;
  }
}
await tap(game.touch, sumX / yellow / 3, sumY / yellow / 3);
await touchEvent(game.touch, "touchStart", [{ x: 195, y: 620 }]);
await game.page.waitForTimeout(3000);  // the drawing buffer settles at the ratio it can hold
const frames = await game.page.evaluate(async () => {
  window.frameWork = [];
  const stamps = [];
  const previous = Module.onFrame;
  Module.onFrame = () => { stamps.push(performance.now()); previous(); };
  for (let i = 0; i < 40; i++) await new Promise((r) => setTimeout(r, 100));
  Module.onFrame = previous;
  return stamps;
});
const work = await game.page.evaluate(() => window.frameWork);
const canvas = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
await touchEvent(game.touch, "touchEnd", []);
const level = game.log.find((l) => /sceneName60/.test(l)) ? 60 : "not 60";
await game.close();
const gaps = frames.slice(1).map((t, i) => t - frames[i]);
const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
const meanWork = work.reduce((a, b) => a + b, 0) / work.length;
check("level 60 frame at pixel ratio 3", level === 60 ? meanWork : Infinity, budgets.frameMs,
      `level ${level}, drawing buffer ${canvas[0]} x ${canvas[1]}: each frame's own work ` +
      `${meanWork.toFixed(2)} ms mean (worst ${Math.max(...work).toFixed(1)} ms; budget ` +
      `${budgets.frameMs} ms), from one frame to the next ${mean.toFixed(2)} ms over ` +
      `${gaps.length} frames (worst ${Math.max(...gaps).toFixed(1)} ms)`);
if (missed.length) {
  console.log(`web budgets missed: ${missed.join(", ")}`);
  process.exit(1);
}
