// The drawing buffer's resolution on a phone. At a pixel ratio of 3 the canvas holds nine
// times the pixels of its CSS size (1170 x 2532 on a 390 x 844 phone), more than a modest
// phone's GPU (or SwiftShader) fills in a frame, for little a player can see. So the ratio the
// game reads (SDL asks devicePixelRatio for its high-DPI canvas) is at most 2, and when frames
// keep running long (their own work over 14 ms on average for a second) it is lowered by half a
// step, down to 1, and the canvas sized again.
(function () {
  const most = 2;
  const least = 1;
  let ratio = Math.min(window.devicePixelRatio || 1, most);
  Object.defineProperty(window, "devicePixelRatio", { get: () => ratio, configurable: true });
  Module.pixelRatio = () => ratio;
  // Each frame's own work, timed around the browser's paint callback that runs it.
  const request = window.requestAnimationFrame.bind(window);
  let work = 0;
  let frames = 0;
  let seconds = 0;  // the first two (the shaders, the font's atlas) are no measure
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    work += performance.now() - start;
    if (++frames < 60) return;
    if (++seconds > 2 && work / frames > 14 && ratio > least) {
      ratio = Math.max(least, ratio - 0.5);
      window.dispatchEvent(new Event("resize"));
    }
    work = 0;
    frames = 0;
  });
})();
