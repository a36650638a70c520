#pragma once
// qor::DictionaryExtension<K, V>: a dictionary whose Add keeps the first value of a key.
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace qor {

template <class K, class V>
class DictionaryExtension {
  public:
    DictionaryExtension() { engine::Log::Info("New DictionaryExtension"); }

    // Adds the pair when the key is new; a repeated key changes nothing and is no error.
    void Add(const K& key, V value) { dist.try_emplace(key, std::move(value)); }
    // The dictionary itself: changes through it change this object.
    std::map<K, V>& GetDictionary() { return dist; }

  private:
    std::map<K, V> dist;
};

}  // namespace qor
