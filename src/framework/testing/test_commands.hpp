// The commands of scripted test steps. Each runs as an engine routine nested in the test's routine;
// a failure is one of the test-framework exceptions and ends the step (and so the test). A command
// given an argument record of the wrong class fails with `runtime::InvalidCastException`.
//
// The wait commands measure their time-out on the scaled clock of the target's world, read at the
// start and at every check; the condition is checked before the time, so a time-out of 0 fails at
// the first check unless the condition already holds.
#pragma once

#include "engine/routines/routine.hpp"

#include <memory>

namespace runtime {
class IStepRoutine;
}

namespace framework {

struct BaseArgs;

class ITestCommand {
public:
    virtual ~ITestCommand() = default;
    virtual engine::Routine Run(std::shared_ptr<BaseArgs> args) = 0;
};

/// `ClickArgs`: glides the test's fake cursor to the target in 0.5 s and clicks it. With `Camera`
/// set, the target is seen through the camera of the active object of that name.
class ClickObjectTestCommand final : public ITestCommand {
public:
    engine::Routine Run(std::shared_ptr<BaseArgs> args) override;
};

/// `WaitActiveArgs`: finds the target once, waits until it is active in the hierarchy, then one
/// frame more.
class WaitActiveObjectTestCommand final : public ITestCommand {
public:
    engine::Routine Run(std::shared_ptr<BaseArgs> args) override;
};

/// `WaitActiveArgs`: as above, until the target is inactive in the hierarchy (or destroyed).
class WaitInActiveObjectTestCommand final : public ITestCommand {
public:
    engine::Routine Run(std::shared_ptr<BaseArgs> args) override;
};

/// `WaitActiveArgs`: looks the target up every frame and ends in the frame it is found.
class WaitCreateObjectTestCommand final : public ITestCommand {
public:
    engine::Routine Run(std::shared_ptr<BaseArgs> args) override;
};

/// `WaitFrameArgs`: waits that many frames.
class WaitForEndOfFramesTestCommand final : public ITestCommand {
public:
    engine::Routine Run(std::shared_ptr<BaseArgs> args) override;
};

/// `WaitTimeArgs`: waits that many seconds of scaled time.
class WaitForSecondsTestCommand final : public ITestCommand {
public:
    engine::Routine Run(std::shared_ptr<BaseArgs> args) override;
};

/// Runs a frame-stepped routine of the test tools (a fake cursor's click, a tap) as an engine
/// routine: its scaled and real waits become the engine's, anything else the next frame.
engine::Routine AsRoutine(std::shared_ptr<runtime::IStepRoutine> routine);

} // namespace framework
