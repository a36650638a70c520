// Debian's chromium, headless with WebGL 2 through SwiftShader, on a phone-sized touch screen,
// driven by playwright-core (which never downloads a browser of its own here), and the page
// served from 127.0.0.1. Shared by the browser test and the web budgets benchmark.
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";

// The screen the game fills, in CSS pixels: a phone in portrait (9:16).
export const screen = { width: 540, height: 960 };

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"])
      .toString().trim();
  } catch {
    throw new Error("no chromium on PATH (scripts/web-tools installs Debian's; or set CHROMIUM)");
  }
}

// `viewport` another phone's screen in CSS pixels, `deviceScaleFactor` its pixel ratio.
export async function openGame(pageFolder, { viewport = screen, deviceScaleFactor = 1 } = {}) {
  const server = await serve(pageFolder, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--disable-quic", "--autoplay-policy=no-user-gesture-required"],
  });
  const context = await browser.newContext({
    viewport, deviceScaleFactor, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const log = [];        // the game's log lines
  const problems = [];   // console errors and uncaught page errors
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`console: ${m.text()}`);
    else log.push(m.text());
  });
  page.on("pageerror", (e) => problems.push(`page: ${e.message}`));
  const touch = await context.newCDPSession(page);
  return {
    url, page, log, problems, touch,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// Waits until the page has drawn its first frame.
export async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== null, null, { timeout });
  return page.evaluate(() => Module.firstFrameMs);
}

// Touch points as the browser gets them from a finger: [{x, y, id}].
export async function touchEvent(touch, type, points) {
  await touch.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id ?? 0 })),
  });
}

export async function tap(touch, x, y) {
  await touchEvent(touch, "touchStart", [{ x, y }]);
  await touchEvent(touch, "touchEnd", []);
}

// The page's pixels as RGBA bytes, decoded in the page itself (no image library needed).
export async function pixels(page) {
  const png = (await page.screenshot()).toString("base64");
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, image.width, image.height).data);
  }, png);
}

// How many pixels are within `tolerance` of the colour [r, g, b].
export function countColour(rgba, [r, g, b], tolerance = 24) {
  let n = 0;
  for (let i = 0; i < rgba.length; i += 4) {
    if (Math.abs(rgba[i] - r) <= tolerance && Math.abs(rgba[i + 1] - g) <= tolerance &&
        Math.abs(rgba[i + 2] - b) <= tolerance) n++;
  }
  return n;
}

// Waits until a game log line matching `pattern` has come, from index `from` of the log on.
export async function logLine(game, pattern, timeout, from = 0) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = game.log.slice(from).find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > end) throw new Error(`no log line ${pattern} in ${timeout} ms`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// How far two PNG pictures of the same size are apart, decoded in the page: the share of the
// pixels that differ by more than `channel` in a colour channel, and the mean difference over all
// the colour channels.
export async function comparePictures(page, a, b, channel) {
  return page.evaluate(async ([a, b, channel]) => {
    async function decode(data) {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    }
    const [one, two] = [await decode(a), await decode(b)];
    if (one.width !== two.width || one.height !== two.height) {
      return { share: 1, mean: 255, size: `${one.width}x${one.height} and ${two.width}x${two.height}` };
    }
    let far = 0;
    let sum = 0;
    for (let i = 0; i < one.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(one.data[i + c] - two.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > channel) far++;
    }
    const pixels = one.width * one.height;
    return { share: far / pixels, mean: sum / (pixels * 3), size: `${one.width}x${one.height}` };
  }, [a.toString("base64"), b.toString("base64"), channel]);
}

// The developer overlay's tabs and buttons, found in the page's picture as Dear ImGui's dark
// style draws them: boxes of blue (well above red) on the window's dark grey, whatever the
// overlay's place and font size. The tab bar is the first row of `tabs` boxes; the buttons of
// the open tab are the boxes that begin below the bar's underline. Each is [left, top, right,
// bottom] in CSS pixels of the given width.
export function overlayWidgets(rgba, width, tabs) {
  const height = rgba.length / 4 / width;
  const boxes = (y) => {
    const found = [];
    let start = -1;
    for (let x = 0; x <= width; x++) {
      const i = (y * width + x) * 4;
      const blue = x < width && rgba[i + 2] - rgba[i] > 60;
      if (blue && start < 0) start = x;
      if (!blue && start >= 0) {
        if (x - start >= 12) found.push([start, x]);  // narrower runs are glyphs' edges
        start = -1;
      }
    }
    return found;
  };
  const wide = (y) => boxes(y).filter(([left, right]) => right - left > width / 2);
  const narrow = (y) => boxes(y).filter(([left, right]) => right - left <= width / 2);
  let top = 0;
  while (top < height && boxes(top).length !== tabs) top++;
  // The tabs reach down to the bar's underline, one box as wide as the window.
  let underline = top + 1;
  while (underline < height && wide(underline).length === 0) underline++;
  if (underline >= height) throw new Error(`no bar of ${tabs} tabs in the picture`);
  const bar = boxes(top).map(([left, right]) => [left, top, right, underline - 1]);
  // Below it the first row of narrower boxes: the buttons, as tall as the tabs.
  let y = underline + 1;
  while (y < height && narrow(y).length === 0) y++;
  const tall = underline - 1 - top;
  const buttons = y < height ? narrow(y).map(([left, right]) => [left, y, right, y + tall]) : [];
  return { tabs: bar, buttons };
}

// The middle of a widget's box.
export function middle([left, top, right, bottom]) {
  return { x: Math.round((left + right) / 2), y: Math.round((top + bottom) / 2) };
}
