/*
 * Looks up and edits the members of a document tree; objects are searched linearly, so members
 * keep the order in which they were added.
 */
#include "engine/core/Value.h"

namespace engine {

const Value* Value::Find(std::string_view key) const {
    if (!isObject()) {
        return nullptr;
    }
    for (const Member& m : asObject()) {
        if (m.first == key) {
            return &m.second;
        }
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(static_cast<const Value*>(this)->Find(key));
}

Value& Value::Set(std::string key, Value value) {
    if (isNull()) {
        data_ = Object{};
    }
    // A replaced member keeps its place; a new one goes to the end, which may move the others and
    // end earlier references to them.
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    asObject().emplace_back(std::move(key), std::move(value));
    return asObject().back().second;
}

void Value::Push(Value value) {
    if (isNull()) {
        data_ = Array{};
    }
    asArray().push_back(std::move(value));
}

std::string Value::KindName(Kind kind) {
    return std::string(EnumNameOf(kind));
}

}  // namespace engine
