#pragma once
// qor::AttributeMap: the attributes of an analytics event, text keys to text values, kept and
// enumerated in the order the keys were first set.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qor {

class AttributeMap {
  public:
    using Entry = std::pair<std::string, std::string>;

    AttributeMap() = default;
    AttributeMap(std::initializer_list<Entry> entries);

    // The value of `key`; a new key is appended with the empty text.
    std::string& operator[](const std::string& key);
    // The value of `key`, or nullptr when the key is not set.
    const std::string* Find(const std::string& key) const;

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> Keys() const;

    friend bool operator==(const AttributeMap&, const AttributeMap&) = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace qor
