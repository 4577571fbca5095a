/*
 * Answers each query afresh from SDL, system files, POSIX calls or the current GL context, caching
 * nothing. The graphics queries go through `HasContext` first, so they can be asked before a
 * window exists, and facts that cannot be found mostly come back as an empty string or 0.
 */
#include "engine/device/system_info.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace engine {

namespace {

// A file that cannot be opened gives an empty line, which `DeviceModel` takes as its cue to fall
// back.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// Both conditions are needed: video must be running and a context must be current on this thread,
// as GL calls without one are undefined.
bool HasContext() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr;
}

std::string GlString(GLenum name) {
    if (!HasContext())
        return {};
    const auto* text = glGetString(name);
    // `glGetString` returns null on an error, and a string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : std::string{};
}

int GlInteger(GLenum name) {
    if (!HasContext())
        return 0;
    // Starts at 0 because a failed query leaves the variable untouched.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

std::string SdlSystemInfo::DeviceModel() const {
    // The DMI entry exists on Linux machines whose firmware provides it; elsewhere the platform
    // name stands in.
    auto model = FirstLine("/sys/class/dmi/id/product_name");
    return model.empty() ? std::string(SDL_GetPlatform()) : model;
}

std::string SdlSystemInfo::DeviceName() const {
    char name[256] = {};
    // One byte is held back so that the zeroed buffer stays terminated even when a long name is
    // cut.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string SdlSystemInfo::OperatingSystem() const {
    std::string text = SDL_GetPlatform();
    utsname system{};
    if (uname(&system) == 0)
        text += std::string(" ") + system.release;
    return text;
}

std::string SdlSystemInfo::ProcessorType() const {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // Takes the first processor's entry: "model name : Foo CPU" gives "Foo CPU". Processors
        // whose entries lack this field give an empty string.
        if (line.rfind("model name", 0) != 0)
            continue;
        auto colon = line.find(':');
        if (colon == std::string::npos)
            break;
        auto start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string{} : line.substr(start);
    }
    return {};
}

int SdlSystemInfo::ProcessorCount() const {
    return SDL_GetCPUCount();
}

int SdlSystemInfo::SystemMemorySize() const {
    return SDL_GetSystemRAM();
}

std::string SdlSystemInfo::GraphicsDeviceType() const {
    return HasContext() ? "OpenGLES3" : "Null";
}

std::string SdlSystemInfo::GraphicsDeviceName() const {
    return GlString(GL_RENDERER);
}

std::string SdlSystemInfo::GraphicsDeviceVendor() const {
    return GlString(GL_VENDOR);
}

std::string SdlSystemInfo::GraphicsDeviceVersion() const {
    return GlString(GL_VERSION);
}

int SdlSystemInfo::MaxCubemapSize() const {
    return GlInteger(GL_MAX_CUBE_MAP_TEXTURE_SIZE);
}

int SdlSystemInfo::MaxTextureSize() const {
    return GlInteger(GL_MAX_TEXTURE_SIZE);
}

} // namespace engine
