#include "engine/core/SceneFile.h"

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using json = nlohmann::json;

constexpr std::size_t kNoOffset = std::numeric_limits<std::size_t>::max();

struct Failure {
    std::size_t offset;
    std::string message;
};

// Builds a Value straight from the parser's events, checking the limits as it goes.
class ValueBuilder : public nlohmann::json_sax<json> {
public:
    explicit ValueBuilder(const ReadLimits& limits) : limits_(limits) {}

    bool null() override { return Add(Value()); }
    bool boolean(bool v) override { return Add(Value(v)); }
    bool number_integer(number_integer_t v) override { return Add(Value(static_cast<double>(v))); }
    bool number_unsigned(number_unsigned_t v) override { return Add(Value(static_cast<double>(v))); }
    bool number_float(number_float_t v, const string_t&) override { return Add(Value(v)); }
    bool string(string_t& v) override {
        if (!CheckString(v)) {
            return false;
        }
        return Add(Value(std::move(v)));
    }
    bool binary(binary_t&) override { return Fail("binary values are not allowed"); }
    bool start_object(std::size_t) override { return Open(Value::MakeObject()); }
    bool key(string_t& k) override {
        if (!CheckString(k)) {
            return false;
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
        failure_ = Failure{position, what};
        return false;
    }

    const std::optional<Failure>& failure() const { return failure_; }
    Value Take() { return std::move(root_); }

private:
    bool Fail(std::string message) {
        if (!failure_) {
            failure_ = Failure{kNoOffset, std::move(message)};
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
        // Duplicate keys: the later one wins, as in most JSON readers.
        return &parent->Set(std::move(pendingKey_), std::move(v));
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
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    const ReadLimits& limits_;
    Value root_;
    std::vector<Value*> stack_;
    std::string pendingKey_;
    std::size_t count_ = 0;
    std::optional<Failure> failure_;
};

std::string Where(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

Value ParseJson(std::string_view text, std::string_view source, const ReadLimits& limits) {
    const std::string name(source);
    if (text.size() > limits.maxBytes) {
        throw SceneError(name + ": file larger than " + std::to_string(limits.maxBytes) + " bytes");
    }
    ValueBuilder builder(limits);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true);
    } catch (const json::exception& e) {
        throw SceneError(name + ": " + e.what());
    }
    if (!ok || builder.failure()) {
        const Failure f = builder.failure().value_or(Failure{0, "not a JSON document"});
        const std::string at = f.offset == kNoOffset ? "" : Where(text, f.offset) + ": ";
        throw SceneError(name + ": " + at + f.message);
    }
    return builder.Take();
}

Value ReadJsonFile(const std::string& path, const ReadLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SceneError(path + ": cannot open the file");
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {
        throw SceneError(path + ": cannot read the file");
    }
    if (static_cast<std::size_t>(size) > limits.maxBytes) {
        throw SceneError(path + ": file larger than " + std::to_string(limits.maxBytes) + " bytes");
    }
    in.seekg(0);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    return ParseJson(text, path, limits);
}

}  // namespace engine
