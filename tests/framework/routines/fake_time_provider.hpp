// A frame clock for tests: `Frame()` raises one frame with the deltas set on it.
#pragma once

#include "framework/routines/routine_processor.hpp"

namespace framework::testing {

class FakeTimeProvider final : public ITimeProvider {
public:
    float delta = 0.25f;
    float unscaledDelta = 0.25f;

    float deltaTime() const override { return delta; }
    float unscaledDeltaTime() const override { return unscaledDelta; }
    runtime::Event<>& OnUpdate() override { return _onUpdate; }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            _onUpdate.Raise();
    }

private:
    runtime::Event<> _onUpdate;
};

} // namespace framework::testing
