// The game's command line in the browser. From the page's address, what a tester on a phone
// needs of the desktop's options:
//   ?sdk=KEY=VALUE     as --sdk KEY=VALUE, repeatable (?sdk=placements.dj_mfzs.ending=closedEarly
//                      &sdk=placements.banner.ready=false): forces the SDK's ad states;
//   ?dev               opens the developer overlay (web/page/developer.js).
// Nothing else of the address reaches the game. A page that embeds the game (or a test) may set
// window.holegameRun = {arguments: [...], files: {path: text}} before the game's script loads:
// more options (a scripted run: --frames N --input FILE --screenshot FILE, as on the desktop),
// and files written into the game's file system before it starts; when a scripted run is done,
// window.holegameRun.done holds {screenshot, error} (the screenshot's path in that file system).
Module.arguments = Module.arguments || [];
(function () {
  for (const setting of new URLSearchParams(location.search).getAll("sdk")) {
    Module.arguments.push("--sdk", setting);
  }
  const run = window.holegameRun;
  if (!run) return;
  // (No destructuring here: the toolchain's optimiser of these files does not read it.)
  for (const option of run.arguments || []) Module.arguments.push(option);
  Module.onScriptDone = function (screenshot, error) {
    run.done = { screenshot: screenshot, error: error };
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    const files = run.files || {};
    for (const path of Object.keys(files)) FS.writeFile(path, files[path]);
  });
})();
