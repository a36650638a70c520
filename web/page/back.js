// The phone's back gesture or button: the page keeps one history entry of its own, so going
// back stays on the page; each time, the entry is put back and the game gets its back key
// (the exit flow decides what happens).
(function () {
  history.replaceState({ holegame: "base" }, "");
  history.pushState({ holegame: "playing" }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ holegame: "playing" }, "");
    if (Module._hole_back_gesture) Module._hole_back_gesture();
  });
})();
