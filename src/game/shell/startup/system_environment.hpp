// The process-wide settings that the entry state installs once: the build version is read, the log
// drops information lines (unless the command line asked for them), and the interface's tweens get
// room for a busy screen and have their warnings written as errors, since a warning of theirs means a
// screen misuses them.
#pragma once

namespace engine {
class IFileAccess;
class TweenManager;
} // namespace engine

namespace game {

class SystemEnvironment {
public:
    /// Tweens reserved up front, so that the first busy screens do not grow the list mid-frame.
    static constexpr int TweenCapacity = 200;

    /// `content` and `tweens` (when given) must outlive the object.
    SystemEnvironment(const engine::IFileAccess& content, bool keepInfoLines,
                      engine::TweenManager* tweens = nullptr)
        : _content(content)
        , _keepInfoLines(keepInfoLines)
        , _tweens(tweens) {}

    /// The first call reads the content's version (a missing or broken resource throws) and sets the log
    /// filter; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

private:
    const engine::IFileAccess& _content;
    bool _keepInfoLines;
    engine::TweenManager* _tweens;
    bool _initialized = false;
};

} // namespace game
