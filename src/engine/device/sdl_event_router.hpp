// Hands SDL events to the input and the application lifecycle; the frame loop calls `Route` for each
// event it polls, then `Input::BeginFrame`. Window positions become pixels with y up; the left mouse
// button becomes finger 0 (only while pressed, so nothing hovers), touch-screen fingers get ids from 1
// up; Escape and the system back button are the back key. Closing the window or the system ending
// the app pauses and then asks to quit; minimising pauses and cancels the fingers that are down;
// restoring resumes.
#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

class Input;
class AppLifecycle;

class SdlEventRouter {
public:
    SdlEventRouter(Input& input, AppLifecycle& lifecycle);

    /// True when the event concerned input or the lifecycle.
    bool Route(const SDL_Event& event);

private:
    int FingerFor(std::int64_t touchFinger, bool create);
    void ReleaseFinger(std::int64_t touchFinger);
    void RefreshMetrics(std::uint32_t windowId);

    Input& _input;
    AppLifecycle& _lifecycle;
    struct Finger {
        std::int64_t touchFinger;
        int id;
    };
    std::vector<Finger> _fingers;
};

} // namespace engine
