// The developer overlay on a phone, which has no F1: a long press (a second, the finger held
// still) in the screen's bottom-left corner opens or closes it, and ?dev in the page's address
// opens it as the game starts. The corner lies under the banner or beside the track, where a
// press steers nothing that matters.
(function () {
  const corner = 56;      // CSS pixels from the left and bottom edges
  const holdMs = 1000;
  const stillPx = 12;     // a finger that moves further is playing, not asking
  let timer = null;
  let start = null;
  function press() {
    if (Module._hole_function_key) Module._hole_function_key(1);
  }
  function cancel() {
    clearTimeout(timer);
    timer = null;
  }
  const quiet = { capture: true, passive: true };
  window.addEventListener("touchstart", function (event) {
    cancel();
    if (event.touches.length !== 1) return;
    const touch = event.touches[0];
    if (touch.clientX > corner || touch.clientY < window.innerHeight - corner) return;
    start = { x: touch.clientX, y: touch.clientY };
    timer = setTimeout(function () { timer = null; press(); }, holdMs);
  }, quiet);
  window.addEventListener("touchmove", function (event) {
    const touch = event.touches[0];
    if (timer && (event.touches.length !== 1 ||
                  Math.hypot(touch.clientX - start.x, touch.clientY - start.y) > stillPx)) {
      cancel();
    }
  }, quiet);
  window.addEventListener("touchend", cancel, quiet);
  window.addEventListener("touchcancel", cancel, quiet);
  if (new URLSearchParams(location.search).has("dev")) {
    // After main: the overlay is installed and sees the key in the first frame.
    Module.postRun = Module.postRun || [];
    Module.postRun.push(press);
  }
})();
