#pragma once
// MemberKeys: tells a document reader whether a key is already a member of the object it is
// filling. Small objects are scanned; once an object outgrows kScanned its keys go into a hash
// set, so a hostile object of a million keys does not take a million squared steps.
#include <cstddef>
#include <span>
#include <string>
#include <unordered_set>

#include "engine/core/Value.h"

namespace engine {

class MemberKeys {
  public:
    static constexpr std::size_t kScanned = 32;

    // True when `key` is among `members`: the members so far of the one object this MemberKeys
    // is used for, which only grows between calls.
    bool Repeated(std::span<const Value::Member> members, const std::string& key) {
        if (members.size() < kScanned) {
            for (const Value::Member& m : members) {
                if (m.first == key) {
                    return true;
                }
            }
            return false;
        }
        if (keys_.empty()) {
            for (const Value::Member& m : members) {
                keys_.insert(m.first);
            }
        }
        return !keys_.insert(key).second;
    }

  private:
    std::unordered_set<std::string> keys_;  // filled only once the object outgrows kScanned
};

}  // namespace engine
