#pragma once
// Settings: the settings panel's two toggles. Each flips its preference ("sound" or "music",
// missing: 1) between 1 and 0 and shows the state by its button's colour: `Active` for any value
// but 0, `inactive` for 0; and by its icon, when the scene gives one: a speaker ("speaker") or a
// note ("note") for on, struck through ("speakerOff", "noteOff") for off. The toggles change
// preferences only; the sound cue player reads them when it plays (the music button's click also
// asks the level's sound player to restart or stop its music, which is wired in the scene).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class TypeRegistry;
}

class Settings : public engine::Component {
  public:
    engine::Color inactive;
    engine::Color Active;
    engine::Ref<engine::Button> sound;
    engine::Ref<engine::Button> music;
    engine::Ref<engine::Image> soundIcon;  // optional
    engine::Ref<engine::Image> musicIcon;  // optional

    // Colours both buttons from the stored preferences.
    void Awake() override;

    // Click handlers of the two toggles.
    void ChangeSound();
    void ChangeMusic();

    // Colours the image the button draws (its target graphic, else the image on its own object):
    // `Active` when `state` is not 0, `inactive` when it is. A missing button or image is logged.
    void ChangeColor(engine::Button* button, int state);

  private:
    struct Toggle {
        const char* key;
        engine::Button* button;
        engine::Image* icon;
        const char* onSprite;
    };
    Toggle SoundToggle();
    Toggle MusicToggle();
    void Show(const Toggle& toggle);
    void Flip(const Toggle& toggle);
};

void RegisterSettings(engine::TypeRegistry& registry);
