/*
 * Builds numbered file paths for one test's screenshots and starts the captures. `Init` derives
 * two parallel folders from one name, an absolute one for writing and a relative one, and resets
 * the counter. `CreateScreenshot` and `GetNextPath` raise the counter before building a path; the
 * path getters only read it.
 */
#include "framework/testing/test_screenshot_helper.hpp"

#include "framework/debug/runtime_screenshot_maker.hpp"
#include "framework/testing/image_comparer.hpp"
#include "framework/testing/test_run.hpp"
#include "runtime/text/format.hpp"

#include <cstdio>
#include <filesystem>

namespace framework {

std::string TestScreenshotHelper::ScreenshotsDirectoryRealPath() {
    return TestFrameworkPathHelper::PersistentDataFolder() + "/TestScreenshots";
}

TestScreenshotHelper::TestScreenshotHelper(std::string contextName, engine::World& world)
    : _world(world) {
    Init(contextName);
}

void TestScreenshotHelper::Init(const std::string& contextName) {
    _screenshotsCounterInCurrentTest = 0;
    // Read once, so that both folder paths carry the same stamp even if the second changes
    // meanwhile.
    const std::string time = FormatDateTime(std::time(nullptr));
    _imgDirectoryRealPath = runtime::Format("{0}/{1}_{2}", ScreenshotsDirectoryRealPath(), time, contextName);
    _imgDirectoryScreenCapture =
        runtime::Format("{0}/{1}_{2}", ScreenshotsDirectoryScreenCapture, time, contextName);
    std::filesystem::create_directories(_imgDirectoryRealPath);
}

std::string TestScreenshotHelper::FileName(const std::string& identifier) const {
    return runtime::Format("{0:D2}-{1}.png", _screenshotsCounterInCurrentTest, identifier);
}

std::shared_ptr<ScreenshotOperation> TestScreenshotHelper::CreateScreenshot(const std::string& identifier) {
    // Counting first numbers the first file 01 and leaves the counter on this file, so
    // `GetScreenCapturePath` with the same identifier names it afterwards.
    ++_screenshotsCounterInCurrentTest;
    std::string path = GetRealFilePath(identifier);
    // The callback holds its own copy of the path, since it can run after this call has returned.
    RuntimeScreenshotMaker::CaptureScreenshot(
        _world, [path](engine::Image image) { ImageComparer::SaveImageToFile(image, path); });
    return std::make_shared<ScreenshotOperation>(std::move(path));
}

std::string TestScreenshotHelper::GetNextPath(const std::string& identifier) {
    ++_screenshotsCounterInCurrentTest;
    return GetRealFilePath(identifier);
}

std::string TestScreenshotHelper::GetScreenCapturePath(const std::string& identifier) const {
    return runtime::Format("{0}/{1}", _imgDirectoryScreenCapture, FileName(identifier));
}

std::string TestScreenshotHelper::GetRealFilePath(const std::string& identifier) const {
    return runtime::Format("{0}/{1}", _imgDirectoryRealPath, FileName(identifier));
}

std::string TestScreenshotHelper::FormatDateTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // `tm_year` counts from 1900 and `tm_mon` from 0, so a `tm_mon` of 2 prints as "03".
    std::snprintf(text, sizeof text, "%04d_%02d_%02d_%02d_%02d_%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace framework
