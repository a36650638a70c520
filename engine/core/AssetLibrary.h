#pragma once
// AssetLibrary<T>: shared assets (sound clips, video clips...) registered under a name by the
// game at start-up. Scene files name an asset and the name is looked up here only, never turned
// into a file path. Process-wide; ProcessState::ResetAll empties every library.
//
// An asset type opts into scene fields by naming its kind for error lines:
//     struct AudioClip { static constexpr const char* kAssetKind = "audio clip"; ... };
// A field `std::shared_ptr<AudioClip> clip;` then reads a name (or null for none).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/core/ProcessState.h"

namespace engine {

template <class T>
class AssetLibrary {
  public:
    // Registers (or replaces) the asset of that name.
    static void Add(std::string name, std::shared_ptr<T> asset) {
        Items()[std::move(name)] = std::move(asset);
    }
    // The asset, or nullptr when none has that name.
    static std::shared_ptr<T> Find(std::string_view name) {
        auto& items = Items();
        auto it = items.find(name);
        return it == items.end() ? nullptr : it->second;
    }
    static void Clear() { Items().clear(); }

  private:
    struct Library {
        std::map<std::string, std::shared_ptr<T>, std::less<>> items;
    };
    static std::map<std::string, std::shared_ptr<T>, std::less<>>& Items() {
        return ProcessState::Get<Library>().items;
    }
};

template <class T>
concept NamedAsset = requires {
    T::kAssetKind;
};

template <NamedAsset T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Value& v, FieldContext& ctx, std::shared_ptr<T>& out) {
        if (v.isNull()) {
            out = nullptr;
            return;
        }
        ctx.Expect(v, Value::Kind::String);
        out = AssetLibrary<T>::Find(v.asString());
        if (!out) {
            ctx.Fail(std::string("unknown ") + T::kAssetKind + " '" + v.asString() + "'");
        }
    }
};

}  // namespace engine
