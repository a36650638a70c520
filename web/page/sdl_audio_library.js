// What SDL's Web Audio driver calls from its inline JavaScript. Emscripten's own SDL port pulls
// these in; ours, built from Debian's source, names them here (linked with --js-library).
mergeInto(LibraryManager.library, {
  hole_sdl_audio_needs__deps: ["$autoResumeAudioContext", "$dynCall"],
  hole_sdl_audio_needs: function () {},
});
