#pragma once
// AlsaErrorRoute: while one lives, the error lines of the system's sound library on Linux
// (ALSA, which SDL opens for the sound device) go to the log as developer lines instead of
// straight to standard error. Opening a device on a machine without a sound card makes ALSA
// print a screenful about the cards it cannot find; the game says once, in its own words,
// what that means for the player, and `--log FILE` or `--verbose` still have ALSA's lines.
//
// The library is reached at run time, the one SDL uses, so nothing links it: where it is
// missing (or in the browser) a route does nothing. ALSA's handler is one for the whole
// process and ALSA may call it from SDL's audio thread while sound plays, so a route is held
// only around opening and closing the device, on the thread that does it.
namespace engine {

class AlsaErrorRoute {
  public:
    AlsaErrorRoute();
    ~AlsaErrorRoute();
    AlsaErrorRoute(const AlsaErrorRoute&) = delete;
    AlsaErrorRoute& operator=(const AlsaErrorRoute&) = delete;

  private:
    [[maybe_unused]] void* library_ = nullptr;  // unused where there is no ALSA
};

}  // namespace engine
