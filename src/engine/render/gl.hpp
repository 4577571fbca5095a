// The OpenGL ES 3.0 API for the files of this folder, and the checks they share. Nothing outside
// engine/render includes this.
#pragma once

#include <GLES3/gl3.h>
#include <string>
#include <string_view>

namespace engine::gl {

/// Compiles and links a program from two sources; `runtime::Exception` with the driver's log on failure.
GLuint BuildProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

/// Throws a `runtime::Exception` naming `what` when the GL error flag is set (it is cleared).
void CheckError(std::string_view what);

} // namespace engine::gl
