// The browser version's budgets, measured in headless Chromium (SwiftShader) at 540x960:
//   - page load to the first drawn frame, from the local server (5 loads, each in a fresh
//     profile: median and worst);
//   - the whole download: page, script, wasm and data;
//   - the mean frame of level 60 in play, the finger on the track: the time from one frame to
//     the next (the browser paints at most one every 16.7 ms), and each frame's own work (the
//     browser's paint callback that runs it, timed).
// Needs the page (scripts/web --build) and the desktop build (scripts/build), whose bot plays
// levels 1 to 59 to make a store that resumes at level 60.
//   node bench/web_budgets.mjs
// Exits with code 1, naming each budget it missed, when a measure is over its goal (the goals
// are those of docs/ARCHITECTURE.md, "The browser version").
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { firstFrame, openGame, tap, touchEvent } from "../tests/web/browser.mjs";

const root = new URL("..", import.meta.url).pathname;
const pageFolder = process.env.PAGE || join(root, "build-web/web");

const files = ["index.html", "holegame.js", "holegame.wasm", "holegame.data"];
const bytes = files.map((f) => statSync(join(pageFolder, f)).size);
const total = bytes.reduce((a, b) => a + b, 0);
console.log(`download: ${total} bytes (${(total / 1e6).toFixed(2)} MB; ` +
            files.map((f, i) => `${f} ${bytes[i]}`).join(", ") + ")");

const loads = [];
for (let i = 0; i < 5; i++) {
  const game = await openGame(pageFolder);
  await game.page.goto(game.url);
  loads.push(await firstFrame(game.page));
  await game.close();
}
loads.sort((a, b) => a - b);
console.log(`first frame: median ${loads[2].toFixed(0)} ms, worst ${loads[4].toFixed(0)} ms ` +
            `(${loads.map((t) => t.toFixed(0)).join(", ")})`);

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

const game = await openGame(pageFolder);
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
await tap(game.touch, 270, 530);  // Play
await touchEvent(game.touch, "touchStart", [{ x: 270, y: 700 }]);
await game.page.waitForTimeout(1000);
// The time from one drawn frame to the next, the finger resting on the track.
const frames = await game.page.evaluate(async () => {
  window.frameWork = [];
  const stamps = [];
  const previous = Module.onFrame;
  Module.onFrame = () => { stamps.push(performance.now()); previous(); };
  for (let i = 0; i < 40; i++) {
    await new Promise((r) => setTimeout(r, 100));
  }
  Module.onFrame = previous;
  return stamps;
});
const work = await game.page.evaluate(() => window.frameWork);
for (let i = 0; i < 60; i++) {
  await touchEvent(game.touch, "touchMove", [{ x: 270 + 10 * Math.sin(i / 6), y: 700 }]);
}
await touchEvent(game.touch, "touchEnd", []);
const level = game.log.find((l) => /sceneName60/.test(l)) ? 60 : "not 60";
await game.close();
const gaps = frames.slice(1).map((t, i) => t - frames[i]);
const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
const meanWork = work.reduce((a, b) => a + b, 0) / work.length;
console.log(`level ${level}: mean frame ${mean.toFixed(2)} ms from one to the next over ` +
            `${gaps.length} frames (worst ${Math.max(...gaps).toFixed(1)} ms; the browser paints at ` +
            `most every 16.7 ms), its own work ${meanWork.toFixed(2)} ms ` +
            `(worst ${Math.max(...work).toFixed(1)} ms)`);

const goals = [
  ["page load to the first drawn frame (median)", loads[2], 1500, "ms"],
  ["whole download", total, 6e6, "bytes"],
  ["mean frame of level 60 in play (its own work)", meanWork, 16, "ms"],
];
const missed = goals.filter(([, measured, goal]) => !(measured <= goal));
if (level !== 60) missed.push(["level 60 reached", level, 60, ""]);
for (const [name, measured, goal, unit] of missed) {
  console.error(`budget missed: ${name}: ${typeof measured === "number" ? measured.toFixed(2) : measured} ` +
                `${unit}, the goal is ${goal} ${unit}`);
}
process.exitCode = missed.length ? 1 : 0;
