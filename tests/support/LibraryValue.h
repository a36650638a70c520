#pragma once
// The JSON library's reading and writing of Values: the reference the engine's own JSON reader
// and CBOR reader and writer are held to (the game itself does not use the library). ValueSax
// builds an engine::Value from the library's reader events with the engine readers' limits and
// refuses a key repeated within one object, as they do; LibraryCbor is the save record's payload
// as the game wrote it with the library.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DocumentLimits.h"
#include "engine/core/Value.h"

namespace testing_support {

using engine::Value;

struct SaxFailure {
    static constexpr std::size_t kNoOffset = std::numeric_limits<std::size_t>::max();
    std::size_t offset = kNoOffset;  // byte offset of a syntax error, when the reader knows it
    std::string message;
};

template <class Json>
class ValueSax : public nlohmann::json_sax<Json> {
    using Base = nlohmann::json_sax<Json>;

  public:
    explicit ValueSax(const engine::DocumentLimits& limits) : limits_(limits) {}

    bool null() override { return Add(Value()); }
    bool boolean(bool v) override { return Add(Value(v)); }
    bool number_integer(typename Base::number_integer_t v) override {
        return Add(Value(static_cast<double>(v)));
    }
    bool number_unsigned(typename Base::number_unsigned_t v) override {
        return Add(Value(static_cast<double>(v)));
    }
    bool number_float(typename Base::number_float_t v, const typename Base::string_t&) override {
        return Add(Value(static_cast<double>(v)));
    }
    bool string(typename Base::string_t& v) override {
        return CheckString(v) && Add(Value(std::move(v)));
    }
    bool binary(typename Base::binary_t&) override {
        return Fail("binary strings are not allowed");
    }
    bool start_object(std::size_t) override { return Open(Value::MakeObject()); }
    bool key(typename Base::string_t& k) override {
        if (!CheckString(k)) {
            return false;
        }
        if (!keys_.back().insert(k).second) {
            return Fail("key '" + k + "' appears twice in one object");
        }
        pendingKey_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        std::string what = ex.what();
        // nlohmann prefixes its own id and position; keep the reason only.
        if (const std::size_t colon = what.rfind(": "); colon != std::string::npos) {
            what = what.substr(colon + 2);
        }
        if (!failure_) {
            failure_ = SaxFailure{position, what};
        }
        return false;
    }

    const std::optional<SaxFailure>& failure() const { return failure_; }
    Value Take() { return std::move(root_); }

  private:
    bool Fail(std::string message) {
        if (!failure_) {
            failure_ = SaxFailure{SaxFailure::kNoOffset, std::move(message)};
        }
        return false;
    }
    bool CheckString(const std::string& s) {
        if (s.size() > limits_.maxString) {
            return Fail("text longer than " + std::to_string(limits_.maxString) + " bytes");
        }
        return true;
    }
    Value* Place(Value v) {
        if (++count_ > limits_.maxValues) {
            Fail("more than " + std::to_string(limits_.maxValues) + " values");
            return nullptr;
        }
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Value* parent = stack_.back();
        if (parent->isArray()) {
            parent->asArray().push_back(std::move(v));
            return &parent->asArray().back();
        }
        // Keys are unique (checked in key()), so appending keeps the order without a search.
        parent->asObject().emplace_back(std::move(pendingKey_), std::move(v));
        return &parent->asObject().back().second;
    }
    bool Add(Value v) { return Place(std::move(v)) != nullptr; }
    bool Open(Value v) {
        if (static_cast<int>(stack_.size()) >= limits_.maxDepth) {
            return Fail("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
        }
        Value* placed = Place(std::move(v));
        if (!placed) {
            return false;
        }
        stack_.push_back(placed);
        keys_.emplace_back();
        return true;
    }
    bool Close() {
        stack_.pop_back();
        keys_.pop_back();
        return true;
    }

    engine::DocumentLimits limits_;
    Value root_;
    std::vector<Value*> stack_;
    std::vector<std::unordered_set<std::string>> keys_;  // per open container
    std::string pendingKey_;
    std::size_t count_ = 0;
    std::optional<SaxFailure> failure_;
};

// The JSON library's reading of JSON text or CBOR bytes, with these limits; nullopt when it
// refuses them.
inline std::optional<Value> LibraryRead(std::string_view input,
                                        nlohmann::json::input_format_t format,
                                        const engine::DocumentLimits& limits) {
    ValueSax<nlohmann::json> sax(limits);
    try {
        const bool ok =
            format == nlohmann::json::input_format_t::json
                ? nlohmann::json::sax_parse(input, &sax)
                : nlohmann::json::sax_parse(input.begin(), input.end(), &sax, format, true);
        if (!ok || sax.failure()) {
            return std::nullopt;
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return sax.Take();
}

// Two faults of the library's CBOR reading, both in forms no record holds (the writer writes
// integers below 2^62 and counts of its values): it wraps a negative integer below -2^63 round
// to zero or a positive one (0x3B with the top bit of its argument set), and it takes a count of
// 2^64 - 1 for a length left open (an eight-byte head of all ones on a text, array or map). The
// engine reads the first as the negative number it is and refuses the second, as it refuses a
// length left open; bytes that may hold either are not held to the library's reading.
inline bool LibraryMisreads(std::string_view cbor) {
    for (std::size_t i = 0; i + 1 < cbor.size(); ++i) {
        const auto initial = static_cast<unsigned char>(cbor[i]);
        if (initial == 0x3B && (static_cast<unsigned char>(cbor[i + 1]) & 0x80)) {
            return true;
        }
        if ((initial == 0x5B || initial == 0x7B || initial == 0x9B || initial == 0xBB) &&
            cbor.substr(i + 1, 8) == std::string_view("\xff\xff\xff\xff\xff\xff\xff\xff", 8)) {
            return true;
        }
    }
    return false;
}

// A Value as the library's ordered JSON, whole numbers of magnitude below 2^62 as integers, as
// the save record's writer gave it to the library.
inline nlohmann::ordered_json LibraryJson(const Value& value) {
    using json = nlohmann::ordered_json;
    switch (value.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return value.asBool();
        case Value::Kind::Number: {
            const double n = value.asNumber();
            const bool whole = std::isfinite(n) && n == std::trunc(n) && std::abs(n) < 0x1p62 &&
                               !(n == 0.0 && std::signbit(n));
            return whole ? json(static_cast<std::int64_t>(n)) : json(n);
        }
        case Value::Kind::String:
            return value.asString();
        case Value::Kind::Array: {
            json array = json::array();
            for (const Value& item : value.asArray()) {
                array.push_back(LibraryJson(item));
            }
            return array;
        }
        case Value::Kind::Object: {
            json object = json::object();
            for (const Value::Member& member : value.asObject()) {
                object[member.first] = LibraryJson(member.second);
            }
            return object;
        }
    }
    return nullptr;
}

inline std::string LibraryCbor(const Value& value) {
    const std::vector<std::uint8_t> bytes = nlohmann::ordered_json::to_cbor(LibraryJson(value));
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testing_support
