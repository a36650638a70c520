#pragma once
// qor::EnumManager: conversions between the game's enumeration values, their names and their
// numbers, reached as NormalSingle<qor::EnumManager>::Instance(). Works for every enumeration
// with an EnumNames table.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "game/framework/DDebug.h"
#include "game/framework/NormalSingle.h"

namespace qor {

class EnumManager : public NormalSingle<EnumManager> {
  public:
    // The enumerator name, or empty when the value has no enumerator.
    template <engine::NamedEnum T>
    std::string Enum2String(T name) const {
        return std::string(engine::EnumNameOf(name));
    }

    // The value with that number; a number without an enumerator still gives a value holding it.
    template <engine::NamedEnum T>
    T Int2Enum(int index) const {
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(index));
    }

    // Logs "String2Enum===SceneName==" + name, then gives the value named exactly so; an unknown
    // name throws std::invalid_argument.
    template <engine::NamedEnum T>
    T String2Enum(const std::string& name) const {
        DDebug::Log("String2Enum===SceneName==" + name, DDebug::LogLevel::Common,
                    DDebug::LogColor::green);
        if (const auto value = engine::EnumValueOf<T>(name)) {
            return *value;
        }
        throw std::invalid_argument("'" + name + "' is not an enumerator name");
    }
};

}  // namespace qor
