#pragma once
// GlProgram: a linked GLSL 3.30 program with its uniforms looked up by name. A shader that does
// not compile is a bug in the game, reported with the compiler's log as a WindowError.
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

class GlProgram {
  public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);

  private:
    int Location(const char* uniform);

    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
