#pragma once
// Value: a parsed document tree (null, boolean, number, text, array, object with ordered keys).
// Scene files, prefabs and configuration files are read into Values (JsonReader.h), and the
// rest of the code reads plain C++ types.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

class Value {
  public:
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Object = std::vector<Member>;
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int n) : data_(static_cast<double>(n)) {}
    Value(double n) : data_(n) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(Array a) : data_(std::move(a)) {}
    Value(Object o) : data_(std::move(o)) {}
    static Value MakeObject() { return Value(Object{}); }
    static Value MakeArray() { return Value(Array{}); }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Typed reads assert the kind; check it first (callers report bad data themselves).
    bool asBool() const { return std::get<bool>(data_); }
    double asNumber() const { return std::get<double>(data_); }
    const std::string& asString() const { return std::get<std::string>(data_); }
    const Array& asArray() const { return std::get<Array>(data_); }
    Array& asArray() { return std::get<Array>(data_); }
    const Object& asObject() const { return std::get<Object>(data_); }
    Object& asObject() { return std::get<Object>(data_); }

    // Object member lookup: nullptr when absent or when this is not an object.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    // Sets (or replaces) an object member; turns a null into an object first.
    Value& Set(std::string key, Value value);
    void Push(Value value);

    static std::string KindName(Kind kind);  // "null", "boolean", "number", "text", ...

    friend bool operator==(const Value&, const Value&) = default;

  private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data_;
};

template <>
struct EnumNames<Value::Kind> {
    using K = Value::Kind;
    static constexpr std::array table{
        EnumName<K>{K::Null, "null"},     EnumName<K>{K::Bool, "boolean"},
        EnumName<K>{K::Number, "number"}, EnumName<K>{K::String, "text"},
        EnumName<K>{K::Array, "array"},   EnumName<K>{K::Object, "object"},
    };
};

}  // namespace engine
