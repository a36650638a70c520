#include "game/audio_ui/AudioUiTypes.h"

#include "game/audio_ui/EventTriggerListener.h"
#include "game/audio_ui/PanelFadeIn.h"
#include "game/audio_ui/RippleButton.h"
#include "game/audio_ui/Settings.h"
#include "game/audio_ui/SkinPicker.h"
#include "game/audio_ui/SoundManager.h"
#include "game/audio_ui/UIMainTest.h"

void RegisterAudioUiTypes(engine::TypeRegistry& registry) {
    RegisterSettings(registry);
    qor::RegisterSoundManager(registry);
    RegisterRippleButton(registry);
    RegisterPanelFadeIn(registry);
    RegisterSkinPicker(registry);
    RegisterEventTriggerListener(registry);
    qor::RegisterUIMainTest(registry);
}
