/*
 * Keeps the entries in a vector and searches it from the front on each lookup, which preserves the
 * order in which keys were first set.
 */
#include "game/analytics/AttributeMap.h"

namespace qor {

// A repeated key keeps its first position and takes the last value: {a,1},{b,2},{a,3} gives a=3,
// b=2.
AttributeMap::AttributeMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        (*this)[entry.first] = entry.second;
    }
}

std::string& AttributeMap::operator[](const std::string& key) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    // Appending may reallocate the vector, so references and pointers obtained earlier are then
    // invalid.
    return entries_.emplace_back(key, std::string()).second;
}

const std::string* AttributeMap::Find(const std::string& key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::vector<std::string> AttributeMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace qor
