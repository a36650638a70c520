#pragma once
// EnumNames<E>: the names of an enumeration's values, as an explicit table that sits next to
// the enumeration; the one way the engine, the SDK and the game name enumerators, read them
// from scene and settings files (NamedEnumField.h) and print them. Values without an entry are
// legal (any number can be cast in); they have no name and print as their number.
//
//     template <>
//     struct engine::EnumNames<qor::GameState> {
//         static constexpr std::array table{EnumName{qor::GameState::Ready, "Ready"}, ...};
//     };
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Text.h"

namespace engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::table;
};

// The name of `value`, or empty when the value has none.
template <NamedEnum E>
std::string_view EnumNameOf(E value) {
    for (const auto& entry : EnumNames<E>::table) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// The value named `name` exactly (case-sensitive), if any.
template <NamedEnum E>
std::optional<E> EnumValueOf(std::string_view name) {
    for (const auto& entry : EnumNames<E>::table) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// Every name in the table's order, joined by ", " (for messages that list what is allowed).
template <NamedEnum E>
std::string EnumNameList() {
    std::string list;
    for (const auto& entry : EnumNames<E>::table) {
        list += list.empty() ? "" : ", ";
        list += entry.name;
    }
    return list;
}

// How the value reads in a text: its name, or its number when it has none.
template <NamedEnum E>
std::string EnumText(E value) {
    const std::string_view name = EnumNameOf(value);
    if (!name.empty()) {
        return std::string(name);
    }
    return ToText(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace engine
