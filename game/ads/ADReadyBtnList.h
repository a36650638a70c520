#pragma once
// ADReadyBtnList: shows each rewarded-video button of a screen only when the SDK has a video
// ready for the button's placement, asked once each time the list is activated (a video that
// becomes ready while the screen is up does not bring its button in).
//
// Entries are checked in array order. A placement listed twice is reported with the error line
// "key有重复" and kept once: its readiness is still asked for every entry, and the answer shows
// or hides the first entry's button (a later duplicate's own button is left as it is). The
// number of distinct placements is logged after the check.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "game/framework/MonoSingleton.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

class ADReadyBtnList : public qor::MonoSingleton<ADReadyBtnList> {
  public:
    // The enumerator names are the placement names.
    enum class ADName : std::int32_t { dj_mfzs = 0, pass_mfzs = 1, gift_mfzs = 2, box_mfzs = 3 };

    struct BtnPrefab {
        ADName AdName = ADName::dj_mfzs;
        engine::Ref<engine::GameObject> prefab;
    };

    std::map<ADName, engine::Ref<engine::GameObject>> adBtnPrefabDict;
    std::vector<BtnPrefab> adBtnPrefabs;

    void OnEnable() override;
    void CheckAllAdReady();
    // Rebuilds the map like CheckAllAdReady, without asking the SDK or touching any button.
    void ShowDic();

  private:
    // Rebuilds the map; calls `each` with every entry's placement, duplicates included.
    template <class Each>
    void Rebuild(Each each);
};

template <>
struct engine::EnumNames<ADReadyBtnList::ADName> {
    using N = ADReadyBtnList::ADName;
    static constexpr std::array table{
        engine::EnumName<N>{N::dj_mfzs, "dj_mfzs"},
        engine::EnumName<N>{N::pass_mfzs, "pass_mfzs"},
        engine::EnumName<N>{N::gift_mfzs, "gift_mfzs"},
        engine::EnumName<N>{N::box_mfzs, "box_mfzs"},
    };
};

void RegisterADReadyBtnList(engine::TypeRegistry& registry);
