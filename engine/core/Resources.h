#pragma once
// Resources: prefabs by name, and Instantiate.
//
// A name is looked up in the index of registered prefabs only (never turned into a path): the
// game registers its content folder's prefab files at start-up.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

namespace engine {

class Prefab {
  public:
    Prefab() = default;
    Prefab(std::string name, std::shared_ptr<const Value> entry)
        : name_(std::move(name)), entry_(std::move(entry)) {}
    explicit operator bool() const { return entry_ != nullptr; }
    const std::string& name() const { return name_; }
    const Value& entry() const { return *entry_; }

  private:
    std::string name_;
    std::shared_ptr<const Value> entry_;
};

class Resources {
  public:
    // Registers a prefab document under a name (replacing an earlier one).
    static void Add(std::string name, Value entry);
    // Registers every "*.json" file of a folder under its file name without extension. Throws
    // SceneError for a file that does not parse.
    static void AddFolder(const std::string& folder);
    // The prefab, or an empty Prefab (logged as a warning) when there is none of that name.
    static Prefab Load(std::string_view name);
    static void Clear();
};

// A copy of the prefab in the current world, named after the prefab with "(Clone)" appended.
// Its Awake and OnEnable run before this returns. Throws SceneError for a broken prefab.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
