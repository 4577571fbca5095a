/*
 * Builds GL programs from source and turns GL failures into exceptions. BuildProgram compiles both
 * shaders through Compile, links them and hands the caller a program id to delete; on a compile or
 * link failure it releases the objects made so far before throwing. CheckError reports errors left
 * by earlier GL calls.
 */
#include "engine/render/gl.hpp"

#include "runtime/errors.hpp"

#include <cstdio>
#include <vector>

namespace engine::gl {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and may be 0. At least one zeroed byte keeps
    // data() valid and makes an absent log read as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log must be read before the shader is deleted.
        std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw runtime::Exception("Effect '" + std::string(name) + "': the " +
                                 (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

GLuint BuildProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // Only this function knows the vertex shader's id, so it must be freed before the
        // exception leaves.
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute bindings take effect at link time, so they must precede glLinkProgram. Names that
    // a shader does not declare are ignored.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    // An attached shader is only marked for deletion; GL frees it once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        glDeleteProgram(program);
        throw runtime::Exception("Effect '" + std::string(name) + "' does not link: " + text.data());
    }
    return program;
}

void CheckError(std::string_view what) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return;
    // GL can hold several error flags at once. Draining the rest keeps a later check from blaming
    // the wrong call; the exception reports the first one read.
    while (glGetError() != GL_NO_ERROR) {
    }
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(error));
    throw runtime::Exception("OpenGL error " + std::string(code) + " in " + std::string(what));
}

} // namespace engine::gl
