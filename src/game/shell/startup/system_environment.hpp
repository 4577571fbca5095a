// The process-wide settings that the entry state installs once: the build version is read and the log
// drops information lines (unless the command line asked for them).
#pragma once

namespace engine {
class IFileAccess;
}

namespace game {

class SystemEnvironment {
public:
    /// `content` must outlive the object.
    SystemEnvironment(const engine::IFileAccess& content, bool keepInfoLines)
        : _content(content)
        , _keepInfoLines(keepInfoLines) {}

    /// The first call reads the content's version (a missing or broken resource throws) and sets the log
    /// filter; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

private:
    const engine::IFileAccess& _content;
    bool _keepInfoLines;
    bool _initialized = false;
};

} // namespace game
