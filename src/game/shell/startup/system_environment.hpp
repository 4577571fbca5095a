// The process-wide settings that the entry state installs once: the build version is read, a task
// failure that nobody observed is written as an error line with one more line per cause (a
// cancellation is an expected end and writes nothing), the log drops information lines (unless the
// command line asked for them), and the interface's tweens get room for a busy screen and have their
// warnings written as errors, since a warning of theirs means a screen misuses them.
#pragma once

#include <exception>
#include <memory>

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

    /// What the environment writes for an unobserved failure: "Unobserved task failure: <message>",
    /// then "Caused by: <message>" for each inner cause, outermost first; nothing for a cancellation.
    static void LogUnobservedFailure(const std::exception_ptr& error);

private:
    const engine::IFileAccess& _content;
    bool _keepInfoLines;
    engine::TweenManager* _tweens;
    bool _initialized = false;
    std::shared_ptr<void> _failureHandler; ///< the hook stays installed while the environment lives
};

} // namespace game
