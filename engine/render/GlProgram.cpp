/*
 * Builds an OpenGL program from a vertex and a fragment source and sets its uniforms by name. The
 * constructor sends both sources through Compile, then links them; either step throws WindowError
 * with the driver's log when it fails. Call Use before Set, because glUniform calls write to the
 * program in use, while Location looks names up in this one.
 */
#include "engine/render/GlProgram.h"

#include "GlApi.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GameWindow.h"
#include "engine/render/GlPlatform.h"

namespace engine {
namespace {

GLuint Compile(const char* name, GLenum stage, const char* desktopSource) {
    const std::string text = gl_platform::Shader(desktopSource);
    // Points into `text`, which must live until glShaderSource has copied it.
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw WindowError(std::string("shader '") + name + "' does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // The shaders stay attached, so GL only marks them here and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        // The destructor does not run when the constructor throws, so the program is deleted here.
        glDeleteProgram(id_);
        throw WindowError(std::string("shader '") + name + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::Use() const {
    glUseProgram(id_);
}

// Asks GL once per name and remembers the answer, including -1 for a name the linked program does
// not use. GL silently ignores a uniform set at -1.
int GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it == locations_.end()) {
        it = locations_.emplace(uniform, glGetUniformLocation(id_, uniform)).first;
    }
    return it->second;
}

// Samplers are set through this overload too, with the number of their texture unit.
void GlProgram::Set(const char* u, int v) {
    glUniform1i(Location(u), v);
}
void GlProgram::Set(const char* u, float v) {
    glUniform1f(Location(u), v);
}
void GlProgram::Set(const char* u, const glm::vec2& v) {
    glUniform2fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::vec3& v) {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::vec4& v) {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::mat3& v) {
    // GL_FALSE means no transposing: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void GlProgram::Set(const char* u, const glm::mat4& v) {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace engine
