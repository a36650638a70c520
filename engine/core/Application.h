#pragma once
// Application: facts about the running game and the ways it ends.
//
// The platform is the simulated phone (Android) unless the command line says desktop, so the
// game takes its phone paths by default. Every way the game ends goes through Quit (from game
// code, the SDK's exit call or the window closing) or, at the latest, Shutdown at process exit;
// both flush the preference store.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace engine {

enum class Platform { Android, Desktop };

// The command line's words for them ("android", "desktop").
template <>
struct EnumNames<Platform> {
    static constexpr std::array table{EnumName<Platform>{Platform::Android, "android"},
                                      EnumName<Platform>{Platform::Desktop, "desktop"}};
};

class Application {
  public:
    static Platform platform();
    static void SetPlatform(Platform platform);
    // "android" or "desktop"; nullopt for anything else.
    static std::optional<Platform> ParsePlatform(std::string_view name);

    // Whether the player is looking at the game: false while its window has lost the focus or
    // is minimised. The window keeps the world still meanwhile, as a phone pauses a game sent
    // to the background; headless runs are always focused.
    static bool isFocused();
    // Tells every focus listener when the value changes (a repeat of the same value is quiet).
    static void SetFocused(bool focused);
    // What must follow the focus even while no frame runs (the window steps no frames while
    // unfocused): sound pauses with it. Returns an id for RemoveFocusListener.
    static int AddFocusListener(std::function<void(bool focused)> listener);
    static void RemoveFocusListener(int id);

    // The data folder (created on first use); see DataFolder.
    static std::string persistentDataPath();

    // Flushes every store now and asks the current world to end after this frame.
    static void Quit();
    // The one call to make before the process exits: flushes and closes every store.
    static void Shutdown();

    // A store that holds what the player must not lose registers itself when it opens (the
    // preference store does), so that Quit and Shutdown reach it. A second registration under
    // the same name replaces the first.
    struct Store {
        std::function<void()> flush;
        std::function<void()> close;
    };
    static void RegisterStore(const std::string& name, Store store);
};

}  // namespace engine
