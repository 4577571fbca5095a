// The pointer input module for tests: when it wakes it puts a `TestInput` on its own object, reads
// that instead of the device input and forces itself active, so it wins over any other module of the
// event system even while nothing moves.
#pragma once

#include "engine/input/pointer/pointer_input_module.hpp"

namespace framework {

class TestInput;

class TestInputModule final : public engine::PointerInputModule {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };

    /// Always Mouse.
    InputMode CurrentInputMode() const { return InputMode::Mouse; }
    /// The same flag as `forceModuleActive`.
    bool AllowActivationOnMobileDevice() const { return forceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool value) { forceModuleActive = value; }
    /// The source it made when it woke; null before.
    TestInput* GetTestInput() const { return _input; }

protected:
    void Awake() override;

private:
    TestInput* _input = nullptr;
};

} // namespace framework
