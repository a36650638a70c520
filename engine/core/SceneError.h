#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A scene, prefab or other content file that cannot be used; the message names the file, the
// object and the field or name at fault.
class SceneError : public std::runtime_error {
  public:
    explicit SceneError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
