#pragma once
// The wall time the SDK's files carry: UTC, ISO 8601 with milliseconds, e.g.
// "2024-05-01T12:00:00.250Z" (24 characters; sorts as the times do).
#include <string>

namespace PublisherSdk {

std::string UtcTimestamp();

}  // namespace PublisherSdk
