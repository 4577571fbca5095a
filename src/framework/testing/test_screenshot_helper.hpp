// Numbered screenshots of one test, in a folder of their own:
// "<persistent data>/TestScreenshots/<yyyy_MM_dd_HH_mm_ss>_<context>/<NN>-<identifier>.png", numbered
// from 01 with each new helper. The capture needs a screen source (`RuntimeScreenshotMaker`).
#pragma once

#include "engine/routines/routine.hpp"

#include <ctime>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace framework {

/// Waits until the frame's capture has been written: through its first poll, done at the second.
class ScreenshotOperation final : public engine::IPolledWait {
public:
    explicit ScreenshotOperation(std::string path)
        : Path(std::move(path)) {}
    bool KeepWaiting() const override { return ++_requests < 2; }

    /// The absolute path of the file.
    const std::string Path;

private:
    mutable int _requests = 0;
};

class TestScreenshotHelper {
public:
    /// "<persistent data folder>/TestScreenshots".
    static std::string ScreenshotsDirectoryRealPath();
    static constexpr const char* ScreenshotsDirectoryScreenCapture = "TestScreenshots";

    /// Runs `Init`. The world must outlive the helper.
    TestScreenshotHelper(std::string contextName, engine::World& world);

    /// Starts the folder of a test named `contextName` at the current local time (created when
    /// missing) and the count over at 0.
    void Init(const std::string& contextName);
    /// Counts one more and captures the screen at the end of this frame into the next file. Without a
    /// screen source `runtime::InvalidOperationException`.
    std::shared_ptr<ScreenshotOperation> CreateScreenshot(const std::string& identifier);
    /// Counts one more and returns the next file's absolute path, capturing nothing.
    std::string GetNextPath(const std::string& identifier);
    /// The current file, relative to the persistent data folder.
    std::string GetScreenCapturePath(const std::string& identifier) const;
    /// The current file, absolute.
    std::string GetRealFilePath(const std::string& identifier) const;
    /// Local time as "yyyy_MM_dd_HH_mm_ss".
    static std::string FormatDateTime(std::time_t time);

    int Counter() const { return _screenshotsCounterInCurrentTest; }

private:
    std::string FileName(const std::string& identifier) const;

    engine::World& _world;
    int _screenshotsCounterInCurrentTest = 0;
    std::string _imgDirectoryRealPath;
    std::string _imgDirectoryScreenCapture;
};

} // namespace framework
