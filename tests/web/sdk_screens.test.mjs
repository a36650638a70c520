// Every screen the SDK shows, drawn in the browser as in the desktop's window: the same input
// script (tests/fixtures/web_sdk_*.txt) runs for the same frames of the fixed step in both, the
// desktop's under xvfb-run, and the two pictures of the last frame are compared pixel by pixel.
//   node --test tests/web/sdk_screens.test.mjs
//   (PAGE=build-web/web and HOLEGAME=build/app/holegame by default; SHOTS=folder keeps the
//   pictures of both)
//
// The tolerance: the two renderers (llvmpipe on the desktop, SwiftShader in the browser) differ
// a little on the edges of shapes and glyphs (a mean of 0.4 and a few hundred pixels by more than
// 8 on an interstitial). At most 0.5 % of the pixels may differ by more than 32 in a colour
// channel, and the mean difference over the channels may be at most 1.5: a missing banner alone
// is 9 % of the picture, a missing toast or close button well over 0.5 %.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";
import { comparePictures, openGame } from "./browser.mjs";

const root = new URL("../..", import.meta.url).pathname;
const pageFolder = process.env.PAGE || join(root, "build-web/web");
const holegame = process.env.HOLEGAME || join(root, "build/app/holegame");
const fixtures = join(root, "tests/fixtures");
const tolerance = { channel: 32, share: 0.005, mean: 1.5 };

// Skin videos of 2 s that fill 3 s after start-up and after each show; the store's exit dialog.
const menu = ["placements.skin.seconds=2", "placements.skin.ready=3", "exitDialog=true"];
// The Oppo store's build, whose main menu has the more-games button.
const oppo = ["channel=oppo"];
// Interstitials from the first level on; the revive and skip videos 2 s long and always ready.
const lose = ["pacing.firstLevel=0", "placements.dj_mfzs.seconds=2", "placements.dj_mfzs.ready=always",
              "placements.level_fail_mfzs.seconds=2", "placements.level_fail_mfzs.ready=always"];
// What is on screen at the last frame, the script and its frames, the SDK settings.
const screens = [
  ["the banner, the small native card and the toast", "web_sdk_menu.txt", 70, menu],
  ["the skin video near its end", "web_sdk_menu.txt", 315, menu],
  ["the menu after the next skin video closed early", "web_sdk_menu.txt", 575, menu],
  ["the privacy policy page", "web_sdk_menu.txt", 620, menu],
  ["the user agreement page", "web_sdk_menu.txt", 660, menu],
  ["the more-games page", "web_sdk_more_games.txt", 45, oppo],
  ["the store's exit dialog", "web_sdk_menu.txt", 730, menu],
  ["the developer overlay", "web_sdk_menu.txt", 790, menu],
  ["the interstitial of the loss", "web_sdk_lose.txt", 335, lose],
  ["the lose panel and its large native card after the revive video closed early",
   "web_sdk_lose.txt", 495, lose],
  ["the lose panel after the skip video closed early", "web_sdk_lose.txt", 575, lose],
  ["the skip video near its end", "web_sdk_lose.txt", 700, lose],
  ["the revive video near its end", "web_sdk_revive.txt", 550, lose],
];

function desktopPicture(script, frames, settings, folder) {
  const file = join(folder, "desktop.png");
  execFileSync("xvfb-run", ["-a", "-s", "-screen 0 1280x1024x24", holegame,
    "--frames", String(frames), "--input", join(fixtures, script), "--screenshot", file,
    "--data-dir", join(folder, "data"), "--quiet", ...settings.flatMap((s) => ["--sdk", s])],
    { env: { ...process.env, SDL_VIDEODRIVER: "x11", SDL_AUDIODRIVER: "dummy", LP_NUM_THREADS: "2" },
      stdio: "pipe" });
  return readFileSync(file);
}

// The same run in the page: its options and the script go in through window.holegameRun
// (web/page/arguments.js), the picture comes out of the page's file system. With no data folder
// named, the run plays in a scratch folder of the page's own, as a tool run on the desktop does.
async function compareWithBrowser(name, script, frames, settings, desktop) {
  const game = await openGame(pageFolder);
  try {
    await game.page.addInitScript((run) => { window.holegameRun = run; }, {
      arguments: ["--frames", String(frames), "--input", "/tmp/script.txt",
                  "--screenshot", "/tmp/shot.png",
                  ...settings.flatMap((s) => ["--sdk", s])],
      files: { "/tmp/script.txt": readFileSync(join(fixtures, script), "utf8") },
    });
    await game.page.goto(game.url);
    await game.page.waitForFunction(() => window.holegameRun.done, null,
                                    { timeout: 60000 + frames * 150 });
    const done = await game.page.evaluate(() => window.holegameRun.done);
    assert.equal(done.error, "", "the scripted run ends well");
    const browser = Buffer.from(
      await game.page.evaluate(() => Array.from(Module.FS.readFile("/tmp/shot.png"))));
    if (process.env.SHOTS) {
      writeFileSync(join(process.env.SHOTS, `${frames}-${script}-browser.png`), browser);
      writeFileSync(join(process.env.SHOTS, `${frames}-${script}-desktop.png`), desktop);
    }
    const difference = await comparePictures(game.page, desktop, browser, tolerance.channel);
    assert.ok(difference.share <= tolerance.share && difference.mean <= tolerance.mean,
              `${name}: ${(difference.share * 100).toFixed(2)} % of the pixels differ by more than ` +
              `${tolerance.channel}, mean difference ${difference.mean.toFixed(2)} (${difference.size})`);
    assert.deepEqual(game.problems, [], "no console errors and no page errors");
    assert.deepEqual(game.log.filter((line) => line.includes("preferences:")), [],
                     "the scratch folder keeps the preference store for the whole run");
  } finally {
    await game.close();
  }
}

// Two runs at a time: each page waits for the browser's paints most of the time.
describe("the SDK's screens in the browser and on the desktop", { concurrency: 2 }, () => {
  for (const [name, script, frames, settings] of screens) {
    test(name, { timeout: 180000 }, async () => {
      const folder = mkdtempSync(join(tmpdir(), "holegame-screens-"));
      try {
        const desktop = desktopPicture(script, frames, settings, folder);
        await compareWithBrowser(name, script, frames, settings, desktop);
      } finally {
        rmSync(folder, { recursive: true, force: true });
      }
    });
  }
});
