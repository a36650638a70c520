// The frames: the game hands each one back to the browser itself, waiting for the next paint
// (engine/render/web/FrameLoop.cpp). SDL must not also pause inside its own calls (its buffer
// swap and its delays would otherwise yield to the browser from code not built to pause).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.SDL_EMSCRIPTEN_ASYNCIFY = "0";
});
