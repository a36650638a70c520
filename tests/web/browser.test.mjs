// The game in a browser, as a phone player meets it: load, menu, play a level by touch to its
// end, reload and find the level remembered, then the back gesture and the exit panel.
//   node --test tests/web/browser.test.mjs   (PAGE=build-web/web by default)
import assert from "node:assert/strict";
import { test } from "node:test";
import { readFileSync } from "node:fs";
import { countColour, firstFrame, logLine, middle, openGame, overlayWidgets, pixels, screen, tap,
         touchEvent } from "./browser.mjs";

const pageFolder = process.env.PAGE || new URL("../../build-web/web", import.meta.url).pathname;
// Where the buttons are on the 540x960 picture (content/prefabs/Canvas.json at that scale).
const guideSkip = { x: 270, y: 475 };
const play = { x: 270, y: 460 };
const winNext = { x: 270, y: 500 };
// The first level in play: the hole beside the lane, and the critter standing in it.
const hole = { x: 128, y: 424 };
const critter = { x: 270, y: 440 };
const playButtonYellow = [0xff, 0xb3, 0x00];
const exitRed = [0xe5, 0x39, 0x35];
const exitGreen = [0x43, 0xa0, 0x47];
// SHOTS=folder keeps the menu and play pictures (the README's screenshots).
async function keep(page, name) {
  if (process.env.SHOTS) await page.screenshot({ path: `${process.env.SHOTS}/${name}.png` });
}

test("a level played by touch in the browser is remembered across a reload", { timeout: 240000 }, async () => {
  const game = await openGame(pageFolder);
  try {
    await game.page.goto(game.url);
    await firstFrame(game.page);
    await game.page.waitForTimeout(500);
    // The menu is drawn: the first-play guide's yellow button over the track.
    await keep(game.page, "web-menu");
    const menu = await pixels(game.page);
    assert.ok(countColour(menu, playButtonYellow) > 5000, "the menu's yellow button is drawn");
    assert.ok(countColour(menu, [0, 0, 0], 4) < menu.length / 4 / 2, "the picture is not blank");

    await tap(game.touch, guideSkip.x, guideSkip.y);
    await game.page.waitForTimeout(300);
    await tap(game.touch, play.x, play.y);
    // The first level's lesson: the ball waits before the critter in its lane until the hole is
    // dragged onto it. The finger comes down on the hole, slides it onto the critter and rests
    // there, swaying a little, as a player's does; a second finger comes and goes, which must
    // not take the hole from the first.
    const start = game.log.length;
    await touchEvent(game.touch, "touchStart", [{ x: hole.x, y: hole.y, id: 1 }]);
    let outcome = null;
    for (let step = 0; step < 1200 && !outcome; step++) {
      const along = Math.min(step / 30, 1);
      const x = hole.x + (critter.x - hole.x) * along + 8 * Math.sin(step / 10);
      const points = [{ x, y: hole.y + (critter.y - hole.y) * along, id: 1 }];
      if (step === 40) await touchEvent(game.touch, "touchStart", [...points, { x: 100, y: 300, id: 2 }]);
      else if (step === 50) await touchEvent(game.touch, "touchEnd", points);
      else await touchEvent(game.touch, "touchMove", step > 40 && step < 50 ? [...points, { x: 100, y: 300, id: 2 }] : points);
      await game.page.waitForTimeout(50);
      if (step === 60) await keep(game.page, "web-play");
      outcome = game.log.slice(start).find((l) => /LevelWin|LoseGame/.test(l)) ?? null;
    }
    await touchEvent(game.touch, "touchEnd", []);
    assert.match(outcome ?? "", /LevelWin/, "the level is won by touch");

    // The win panel's next level: the level reached is stored, and the page is loaded again
    // as soon as the store has reached the browser's storage.
    await game.page.waitForTimeout(2000);
    await tap(game.touch, winNext.x, winNext.y);
    await logLine(game, /sceneName2|GameManagerOnEnable/, 10000, game.log.length);
    await game.page.waitForFunction(() => Module.storageIdle === true, null, { timeout: 10000 });
    const beforeReload = game.log.length;
    await game.page.reload();
    await firstFrame(game.page);
    await logLine(game, /sceneName2/, 10000, beforeReload);

    // The back gesture: the page stays, and the game's exit flow answers its back key.
    const beforeBack = game.log.length;
    await game.page.goBack();
    await logLine(game, /IsSupportExit/, 10000, beforeBack);
    assert.equal(new URL(game.page.url()).origin, new URL(game.url).origin, "still on the page");
    await game.page.waitForTimeout(500);
    const exit = await pixels(game.page);
    assert.ok(countColour(exit, exitRed) > 3000 && countColour(exit, exitGreen) > 3000,
              "the exit panel's two buttons are drawn");

    assert.deepEqual(game.problems, [], "no console errors and no page errors");
  } finally {
    await game.close();
  }
});

// A tall phone with a notch (390 x 844 points, 47 at the top, 34 at the bottom): the picture
// fills the whole screen, with no bars, and the menu's settings button sits below the notch.
test("a tall notched phone's whole screen is the game's, its buttons clear of the notch", { timeout: 120000 }, async () => {
  const phone = { width: 390, height: 844 };
  const game = await openGame(pageFolder, { viewport: phone });
  try {
    await game.touch.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 47, bottom: 34 } });
    await game.page.goto(game.url);
    await firstFrame(game.page);
    assert.deepEqual(await game.page.evaluate(() => Module.safeInsets), [47, 0, 34, 0]);
    // Past the first-play guide (its "skip" a little above the middle at this scale).
    await game.page.waitForTimeout(500);
    await tap(game.touch, 195, 418);
    await game.page.waitForTimeout(500);
    const rgba = await pixels(game.page);
    const at = (x, y) => rgba.slice((y * phone.width + x) * 4, (y * phone.width + x) * 4 + 3);
    const near = (c, [r, g, b], t) => Math.abs(c[0] - r) <= t && Math.abs(c[1] - g) <= t && Math.abs(c[2] - b) <= t;
    const barColour = [23, 28, 46];
    for (const y of [2, phone.height - 3]) {
      let bar = 0;
      for (let x = 0; x < phone.width; x++) bar += near(at(x, y), barColour, 6) ? 1 : 0;
      assert.ok(bar < phone.width / 10, `row ${y} is the picture, not a bar (${bar} bar pixels)`);
    }
    // The settings button (#546e7a), 110 canvas units from the corner of the safe area: below
    // the notch, and nothing of it in the notch's strip.
    const settings = [0x54, 0x6e, 0x7a];
    assert.ok(near(at(334, 71), settings, 12), `the settings button below the notch: ${at(334, 71)}`);
    assert.ok(!near(at(334, 24), settings, 12), `nothing of it in the notch: ${at(334, 24)}`);
    assert.deepEqual(game.problems, []);
  } finally {
    await game.close();
  }
});

test("a browser that refuses storage says so on the page, and the game plays on", { timeout: 120000 }, async () => {
  const game = await openGame(pageFolder);
  try {
    await game.page.addInitScript(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
    await game.page.goto(game.url);
    await firstFrame(game.page);
    const notice = await game.page.evaluate(() => {
      const element = document.getElementById("notice");
      return getComputedStyle(element).display === "none" ? "" : element.textContent;
    });
    assert.match(notice, /不允许游戏保存数据/);
    await game.page.waitForTimeout(500);
    assert.ok(countColour(await pixels(game.page), playButtonYellow) > 5000, "the menu is drawn");
    assert.deepEqual(game.problems, []);
  } finally {
    await game.close();
  }
});

test("a hidden tab runs no frames, and the game goes on when it shows again", { timeout: 120000 }, async () => {
  const game = await openGame(pageFolder);
  try {
    await game.page.goto(game.url);
    await firstFrame(game.page);
    const frames = () => game.page.evaluate(() => window.framesSeen);
    const show = (visible) => game.page.evaluate((visible) => {
      Object.defineProperty(document, "hidden", { value: !visible, configurable: true });
      Object.defineProperty(document, "visibilityState",
                            { value: visible ? "visible" : "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, visible);
    await game.page.evaluate(() => {
      window.framesSeen = 0;
      const previous = Module.onFrame;
      Module.onFrame = () => { window.framesSeen++; previous(); };
    });
    await game.page.waitForTimeout(300);
    assert.ok(await frames() > 0, "frames run while the tab shows");
    await show(false);
    await game.page.waitForTimeout(100);
    const hidden = await frames();
    await game.page.waitForTimeout(500);
    assert.equal(await frames(), hidden, "no frame while hidden");
    await show(true);
    await game.page.waitForTimeout(300);
    assert.ok(await frames() > hidden, "frames again once shown");
    assert.deepEqual(game.problems, []);
  } finally {
    await game.close();
  }
});

test("installed to a phone, the game loads again with no network and plays on", { timeout: 120000 }, async () => {
  const game = await openGame(pageFolder);
  try {
    await game.page.goto(game.url);
    await firstFrame(game.page);
    const manifest = await game.page.evaluate(async () =>
      (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.name, "吞噬黑洞");
    // The window's title, which the game sets as it starts, is the tab's: the same name.
    assert.equal(await game.page.title(), manifest.name, "the tab shows the game's name");
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    assert.ok(["192x192", "512x512"].every((size) => manifest.icons.some((i) => i.sizes === size)),
              "the icons phones ask for");
    // The service worker has kept the files once it answers for the page.
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                    { timeout: 30000 });
    await tap(game.touch, guideSkip.x, guideSkip.y);  // remembered: no guide after the reload
    await game.page.waitForFunction(() => Module.storageIdle === true, null, { timeout: 10000 });
    await game.page.context().setOffline(true);
    const before = game.log.length;
    await game.page.reload();
    await firstFrame(game.page);
    await logLine(game, /GameManagerOnEnable/, 10000, before);
    await game.page.waitForTimeout(500);
    const menu = await pixels(game.page);
    assert.ok(countColour(menu, playButtonYellow) > 3000, "the menu is drawn with no network");
    await tap(game.touch, play.x, play.y);
    const start = game.log.length;
    await touchEvent(game.touch, "touchStart", [{ x: hole.x, y: hole.y }]);
    for (let step = 0; step < 20; step++) {
      await touchEvent(game.touch, "touchMove", [{ x: hole.x + step * 4, y: hole.y }]);
      await game.page.waitForTimeout(50);
    }
    await touchEvent(game.touch, "touchEnd", []);
    // The level's lines come as its frames run: later on a busy machine.
    await logLine(game, /./, 10000, start).catch(() => assert.fail("the level plays"));
    assert.deepEqual(game.problems, [], "no console errors and no page errors");
  } finally {
    await game.close();
  }
});

// The developer overlay's tabs in their order (app/DevOverlay.cpp) and the fields every
// analytics line starts with, in their order (docs/ANALYTICS.md, schema 1).
const overlayTabs = ["Frame", "SDK", "Analytics", "Ads", "Prefs", "Game"];
const analyticsFields = ["time", "session", "install", "schema", "app", "content", "platform",
                         "frame", "event"];
const analyticsEvents = ["startLevel", "finishLevel", "failLevel", "customEvent"];

test("the developer overlay hands the page's analytics file out as a download",
     { timeout: 120000 }, async () => {
  const game = await openGame(pageFolder);
  try {
    await game.page.goto(game.url);
    await firstFrame(game.page);
    await game.page.waitForTimeout(500);
    // A level lost: the finger takes the hole out of the critter's lane, the ball rolls on.
    await tap(game.touch, guideSkip.x, guideSkip.y);
    await game.page.waitForTimeout(300);
    await tap(game.touch, play.x, play.y);
    const start = game.log.length;
    await game.page.waitForTimeout(300);
    for (const x of [270, 150, 30]) {
      await touchEvent(game.touch, x === 270 ? "touchStart" : "touchMove", [{ x, y: hole.y }]);
      await game.page.waitForTimeout(50);
    }
    await touchEvent(game.touch, "touchEnd", []);
    await logLine(game, /LoseGame/, 30000, start);
    await game.page.waitForTimeout(500);

    // F1 opens the overlay; its Analytics tab holds the export button.
    await game.page.keyboard.press("F1");
    await game.page.waitForTimeout(500);
    const { tabs } = overlayWidgets(await pixels(game.page), screen.width, overlayTabs.length);
    const analyticsTab = middle(tabs[overlayTabs.indexOf("Analytics")]);
    await tap(game.touch, analyticsTab.x, analyticsTab.y);
    await game.page.waitForTimeout(500);
    const { buttons } = overlayWidgets(await pixels(game.page), screen.width, overlayTabs.length);
    assert.equal(buttons.length, 1, "the Analytics tab has one button, the export");
    const exportButton = middle(buttons[0]);
    const [download] = await Promise.all([game.page.waitForEvent("download", { timeout: 10000 }),
                                          tap(game.touch, exportButton.x, exportButton.y)]);
    assert.equal(download.suggestedFilename(), "analytics.jsonl");
    const exported = readFileSync(await download.path(), "utf8");

    // The download is the page's file as it stands, and its lines are the schema's.
    const kept = await game.page.evaluate(
      () => Module.FS.readFile("/data/analytics.jsonl", { encoding: "utf8" }));
    assert.equal(exported, kept, "the download holds the page's analytics file");
    const lines = exported.trimEnd().split("\n").map((line) => JSON.parse(line));
    for (const line of lines) {
      assert.deepEqual(Object.keys(line).slice(0, analyticsFields.length), analyticsFields);
      assert.match(line.time, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
      assert.match(line.session, /^[0-9a-f]{32}$/);
      assert.match(line.install, /^[0-9a-f]{32}$/);
      assert.equal(line.schema, 1);
      assert.match(line.app, /^\d+\.\d+\.\d+/);
      assert.match(line.content, /^[0-9a-f]{8}$/);
      assert.equal(line.platform, "android");
      assert.ok(Number.isInteger(line.frame) && line.frame >= 0, `frame ${line.frame}`);
      assert.ok(analyticsEvents.includes(line.event), `event ${line.event}`);
    }
    assert.equal(new Set(lines.map((line) => line.session)).size, 1, "one run, one session");
    const frames = lines.map((line) => line.frame);
    assert.deepEqual(frames, [...frames].sort((a, b) => a - b), "the lines in the order sent");
    const lost = lines.find((line) => line.event === "failLevel");
    assert.ok(lost, `the lost level is among the lines: ${lines.map((line) => line.event)}`);
    assert.equal(lost.level, "Level0", "level 1 by its build index");
    assert.equal(typeof lost.score, "string");
    assert.deepEqual(game.problems, [], "no console errors and no page errors");
  } finally {
    await game.close();
  }
});
