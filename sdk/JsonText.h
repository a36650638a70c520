#pragma once
// JSON text of a Value on one line, for the journal, analytics lines and error messages.
// Texts are escaped as JSON requires; valid UTF-8 passes through as it is, and a byte that is
// not part of valid UTF-8 becomes U+FFFD so every line stays readable JSON. Numbers use the
// shortest form that reads back the same; a non-finite number (not expressible) is null.
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace PublisherSdk {

std::string ToJsonText(const engine::Value& value);
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace PublisherSdk
