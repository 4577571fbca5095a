// The game window and its OpenGL ES 3.0 context. The window is sized in points; what is drawn is sized
// in pixels (more than points on a high-density screen). A hidden window still has a full context: with
// `SDL_VIDEODRIVER=offscreen` it renders with no display at all (tests, the off-screen driver).
// Creating a window when no GLES 3 context can be had throws `runtime::Exception` with one line saying
// so; the caller reports it and exits non-zero. One thread; the context stays current on it.
#pragma once

#include "engine/math/vector.hpp"

#include <string>

struct SDL_Window;

namespace engine {

struct Image;

struct WindowOptions {
    std::string title = "Petal Rush";
    int width = 1280; ///< points
    int height = 720; ///< points
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    bool hidden = false;
};

class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels: what render passes on the screen cover.
    Vector2Int SizeInPixels() const;
    /// The window's size in points, as the desktop measures it.
    Vector2Int SizeInPoints() const;
    /// Pixels per point (1 on ordinary screens, 2 on many high-density ones).
    float PixelScale() const;
    void SetSizeInPoints(int width, int height);

    /// Shows the frame drawn on the screen; waits for the display when vertical sync is on.
    void Present();
    /// Makes this window's context current (after another one was).
    void MakeCurrent();
    /// The screen's pixels as drawn so far this frame (read before `Present`); slow.
    Image ReadPixels() const;

    bool VSync() const { return _vsync; }
    /// The graphics device's name, as the driver reports it.
    const std::string& GpuName() const { return _gpuName; }
    /// For the input and frame-loop code, which also speak SDL.
    SDL_Window* Handle() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
    std::string _gpuName;
};

} // namespace engine
