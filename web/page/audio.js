// Sound in the browser: SDL plays through a Web Audio context, which browsers keep suspended
// until the player first touches the page. SDL resumes it on the first touchstart, mousedown or
// keydown, but a touchstart does not count as the player's gesture in every browser and SDL
// tries only once; so each touch, click or key tries again until the sound runs. The sound
// stops with the game when the tab is hidden (the game pauses its backend then).
(function () {
  const kinds = ["touchend", "pointerup", "click", "keydown"];
  function resume() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;  // not open yet: the next touch tries again
    if (context.state === "running") {
      for (const kind of kinds) window.removeEventListener(kind, resume, true);
    } else {
      context.resume();
    }
  }
  for (const kind of kinds) window.addEventListener(kind, resume, true);
})();
