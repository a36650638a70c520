// A notched phone's safe-area insets (CSS env(safe-area-inset-*), which the page's
// viewport-fit=cover lets through), in CSS pixels: top, right, bottom, left. The game reads
// them every frame (engine/render/web/DisplayInsets.cpp) and keeps its buttons out of them.
(function () {
  const probe = document.createElement("div");
  probe.style.cssText =
    "position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;" +
    "padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) " +
    "env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)";
  document.documentElement.appendChild(probe);
  function measure() {
    const s = getComputedStyle(probe);
    Module.safeInsets = [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].map(
      (v) => parseFloat(v) || 0);
  }
  measure();
  window.addEventListener("resize", measure);
  window.addEventListener("orientationchange", measure);
})();
