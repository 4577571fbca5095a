// Runs one scripted interface test at a time inside the running application. `StartTest` is a routine
// that application code starts (on any routine host); it puts the test input module on the event
// system, makes a fake cursor on the given canvas, runs the steps of "TestCases/<key>.json" (in the
// folder of raw shipped files) on the debug routine host, and ends when the test has stopped: after
// the last step, at the first error or exception in the engine's log, or at `StopTest`.
//
// The runner listens to the log and tracks the step routine before the first step runs, so a test
// that ends or fails at once stops at once as well.
//
// Process-wide state: the test, the world it runs in, the log it listens to and the fake cursor;
// `Reset` forgets them all (tests).
#pragma once

#include "engine/routines/routine.hpp"

#include <string>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace framework {

class FakeCursor;
class IEngineLog;

class ITestCanvas {
public:
    virtual ~ITestCanvas() = default;
    /// Where the fake cursor is made.
    virtual engine::Transform& GetCanvas() = 0;
};

namespace TestFrameworkPathHelper {

/// The folder of raw files shipped with the build; the working folder until set.
void SetRawFilesFolder(std::string folder);
const std::string& RawFilesFolder();
/// The persistent data folder; the working folder until set.
void SetPersistentDataFolder(std::string folder);
const std::string& PersistentDataFolder();
/// "<raw files>/TestCases".
std::string TestCases();
void Reset();

} // namespace TestFrameworkPathHelper

namespace TestRun {

/// See the top of the file. `canvas` must outlive the test.
engine::Routine StartTest(std::string key, ITestCanvas* canvas);
/// The steps of the test `key`, one after the other, each to its end; then `StopTest`. An unreadable
/// file is a `runtime::Exception`, a command name that is not a registered command a
/// `runtime::TypeLoadException`.
engine::Routine PlayTest(std::string key);
/// Stops the step routine and the log listening; the waiting `StartTest` ends on its next step.
void StopTest();
bool IsRunning();
/// The 0-based index of the running step.
int GetIndexCommand();

/// Makes a fake cursor (an image with `FakeCursor`) under `transform` and makes it the test's cursor.
void SetFakeCursor(engine::Transform& transform);
void SetFakeCursor(FakeCursor* cursor);
FakeCursor* GetFakeCursor();

/// The world the finders and commands look in; `runtime::InvalidOperationException` before one is set
/// (`StartTest` sets it from the canvas).
engine::World& World();
void SetWorld(engine::World* world);
/// The log whose errors stop the test; the process log until set.
void SetEngineLog(IEngineLog* log);

void Reset();

} // namespace TestRun

} // namespace framework
