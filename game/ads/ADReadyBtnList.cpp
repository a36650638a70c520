/*
 * Turns the scene's list of placement and button pairs into a map, and switches each mapped button
 * on or off by the SDK's answer for its placement. Rebuild does the walk and hands each placement
 * to a callback: CheckAllAdReady passes one that queries MyAD and sets the button, ShowDic passes
 * an empty one. The field codecs at the top read the list from scene data.
 */
#include "game/ads/ADReadyBtnList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NamedEnumField.h"
#include "engine/core/Text.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/MyAD.h"
#include "game/framework/EnumManager.h"

template <>
struct engine::FieldCodec<ADReadyBtnList::ADName> : engine::NamedEnumField<ADReadyBtnList::ADName> {
};

// {"AdName": "dj_mfzs", "prefab": "Canvas/LosePanel/BtnSkipLev"}
template <>
struct engine::FieldCodec<ADReadyBtnList::BtnPrefab> {
    // A key left out leaves that member of `out` as it came in, so a default-constructed entry
    // without "AdName" stands for dj_mfzs.
    static void Read(const Value& v, FieldContext& ctx, ADReadyBtnList::BtnPrefab& out) {
        ctx.Expect(v, Value::Kind::Object);
        for (const auto& [key, value] : v.asObject()) {
            if (key == "AdName") {
                FieldCodec<ADReadyBtnList::ADName>::Read(value, ctx, out.AdName);
            } else if (key == "prefab") {
                FieldCodec<Ref<GameObject>>::Read(value, ctx, out.prefab);
            } else {
                ctx.Fail("unknown key \"" + key + "\" (expected AdName, prefab)");
            }
        }
    }
};

// The callback runs after the entry's placement is in the map, so it may look the button up. For
// placements A, B, A it runs three times, while the logged size is 2.
template <class Each>
void ADReadyBtnList::Rebuild(Each each) {
    adBtnPrefabDict = {};
    for (const BtnPrefab& entry : adBtnPrefabs) {
        if (adBtnPrefabDict.contains(entry.AdName)) {
            engine::Log::Error("key有重复");
        } else {
            adBtnPrefabDict.emplace(entry.AdName, entry.prefab);
        }
        each(entry.AdName);
    }
    engine::Log::Info(engine::ToText(static_cast<unsigned long>(adBtnPrefabDict.size())));
}

void ADReadyBtnList::OnEnable() {
    CheckAllAdReady();
}

void ADReadyBtnList::CheckAllAdReady() {
    Rebuild([this](ADName name) {
        const bool ready = qor::MyAD::IsVideoReady(
            NormalSingle<qor::EnumManager>::Instance().Enum2String(name), true);
        // Rebuild has already stored this key, so operator[] finds it and inserts nothing. A null
        // button is only logged and the walk goes on with the next entry.
        if (engine::GameObject* button = adBtnPrefabDict[name].get()) {
            button->SetActive(ready);
        } else {
            engine::Log::Error("ADReadyBtnList: the button for " +
                               std::string(engine::EnumNameOf(name)) + " is missing or destroyed");
        }
    });
}

void ADReadyBtnList::ShowDic() {
    Rebuild([](ADName) {});
}

void RegisterADReadyBtnList(engine::TypeRegistry& registry) {
    registry.Register<ADReadyBtnList>("ADReadyBtnList")
        .Field("adBtnPrefabs", &ADReadyBtnList::adBtnPrefabs)
        .Method("CheckAllAdReady", &ADReadyBtnList::CheckAllAdReady)
        .Method("ShowDic", &ADReadyBtnList::ShowDic);
}
