#include "engine/render/window.hpp"

#include "engine/render/gl.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_target.hpp"
#include "runtime/errors.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw runtime::Exception("No OpenGL ES 3.0 context: " + what + ".");
}

// The first window keeps the video system and the GL driver loaded for the rest of the process:
// drivers leak and start slowly when they are unloaded and loaded again, as they would be between the
// windows of a test run. Later windows only take their own references.
void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

void KeepDriverLoaded() {
    static const bool kept = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return false;
        RequestGles3(); // the driver is chosen by the profile asked for
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        return true;
    }();
    (void)kept;
}

} // namespace

Window::Window(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    KeepDriverLoaded();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(std::string("the video system did not start (") + SDL_GetError() + ")");
    RequestGles3();

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!_window) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("the window could not be created (" + error + ")");
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail(error);
    }
    int major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("the driver offers version " + std::to_string(major));
    }
    // Adaptive sync first, then plain vertical sync.
    _vsync = options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!options.vsync)
        SDL_GL_SetSwapInterval(0);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _gpuName = renderer ? renderer : "unknown";
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int Window::SizeInPixels() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

Vector2Int Window::SizeInPoints() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

float Window::PixelScale() const {
    Vector2Int points = SizeInPoints();
    return points.x > 0 ? static_cast<float>(SizeInPixels().x) / static_cast<float>(points.x) : 1.0f;
}

void Window::SetSizeInPoints(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
}

void Window::Present() {
    // An off-screen surface swaps nothing, so the software rasteriser would keep every frame's queued
    // work, and the buffers it reads, without end (a megabyte a frame). Finishing the frame there
    // bounds it; a screen's swap hands the frame over by itself and must not wait.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "offscreen") == 0)
        glFinish();
    SDL_GL_SwapWindow(_window);
}

void Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(_window, _context) != 0)
        throw runtime::Exception(std::string("Cannot make the GL context current: ") + SDL_GetError());
}

Image Window::ReadPixels() const {
    Vector2Int size = SizeInPixels();
    return ReadFramebufferPixels(0, size.x, size.y);
}

} // namespace engine
