#pragma once
// ValueSax: builds an engine::Value straight from a JSON or CBOR reader's events, checking
// limits as it goes. Refusing an event stops the reader at once, so a deeply nested or oversized
// document can neither recurse nor allocate without bound. Keys must be unique within an object
// (a repeated key is refused: it is always a mistake in a file we wrote or a hand edit).
//
// For .cpp files that already include <nlohmann/json.hpp>; it is not part of any public header.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace engine::detail {

struct SaxLimits {
    int maxDepth = 64;
    std::size_t maxString = std::numeric_limits<std::size_t>::max();
    std::size_t maxValues = 1u << 20;
};

struct SaxFailure {
    static constexpr std::size_t kNoOffset = std::numeric_limits<std::size_t>::max();
    std::size_t offset = kNoOffset;  // byte offset of a syntax error, when the reader knows it
    std::string message;
};

template <class Json>
class ValueSax : public nlohmann::json_sax<Json> {
    using Base = nlohmann::json_sax<Json>;

  public:
    explicit ValueSax(const SaxLimits& limits) : limits_(limits) {}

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

    SaxLimits limits_;
    Value root_;
    std::vector<Value*> stack_;
    std::vector<std::unordered_set<std::string>> keys_;  // per open container
    std::string pendingKey_;
    std::size_t count_ = 0;
    std::optional<SaxFailure> failure_;
};

}  // namespace engine::detail
