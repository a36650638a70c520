#pragma once
// DocumentLimits: what the document readers (JsonReader.h for JSON text, CborReader.h for the
// save record's bytes) hold a document to while they read it into Values, so that a deeply
// nested or oversized one can neither recurse nor allocate without bound. DocumentBudget keeps
// the count as a reader goes and throws a DocumentFailure, where and why, at the first limit a
// document passes; the readers throw the same for their own faults.
#include <cstddef>
#include <string>

namespace engine {

struct DocumentLimits {
    int maxDepth = 64;                  // arrays and objects open at once
    std::size_t maxString = 16u << 10;  // bytes of a text or a key, as read
    std::size_t maxValues = 1u << 20;   // values in all, containers included
};

struct DocumentFailure {
    std::size_t offset;  // byte offset into the document
    std::string message;
};

class DocumentBudget {
  public:
    explicit DocumentBudget(const DocumentLimits& limits) : limits_(limits) {}

    // One more value, starting at `offset`.
    void Value(std::size_t offset) {
        if (++values_ > limits_.maxValues) {
            throw DocumentFailure{offset,
                                  "more than " + std::to_string(limits_.maxValues) + " values"};
        }
    }
    // An array or object opened at `offset` inside `depth` others, with `elements` values in
    // it when the document says so up front (a count past the limit fails before it is read).
    void Open(std::size_t offset, int depth, std::size_t elements = 0) const {
        if (depth >= limits_.maxDepth) {
            throw DocumentFailure{
                offset, "nested deeper than " + std::to_string(limits_.maxDepth) + " levels"};
        }
        if (elements > limits_.maxValues - values_) {
            throw DocumentFailure{offset,
                                  "more than " + std::to_string(limits_.maxValues) + " values"};
        }
    }
    // A text or key of `bytes` bytes (so far), at `offset`.
    void Text(std::size_t offset, std::size_t bytes) const {
        if (bytes > limits_.maxString) {
            throw DocumentFailure{
                offset, "text longer than " + std::to_string(limits_.maxString) + " bytes"};
        }
    }

  private:
    DocumentLimits limits_;
    std::size_t values_ = 0;
};

}  // namespace engine
