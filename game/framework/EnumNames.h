#pragma once
// EnumNames<E>: the enumerator names of one of the game's enumerations, as an explicit table
// that sits next to the enumeration. Values without an enumerator are legal (any number can be
// cast in); they have no name and print as their number.
//
//     template <>
//     struct EnumNames<qor::GameState> {
//         static constexpr std::array table{EnumName{qor::GameState::Ready, "Ready"}, ...};
//     };
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Text.h"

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

// The enumerator name of `value`, or empty when the value has no enumerator.
template <NamedEnum E>
std::string_view EnumNameOf(E value) {
    for (const auto& entry : EnumNames<E>::table) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// The value whose enumerator name equals `name` exactly (case-sensitive), if any.
template <NamedEnum E>
std::optional<E> EnumValueOf(std::string_view name) {
    for (const auto& entry : EnumNames<E>::table) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// How the value reads in a text: its enumerator name, or its number when it has none.
template <NamedEnum E>
std::string EnumText(E value) {
    const std::string_view name = EnumNameOf(value);
    if (!name.empty()) {
        return std::string(name);
    }
    return engine::ToText(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}
