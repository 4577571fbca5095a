// Building blocks of the test tools' routines: a base for routines written as state machines, and a
// routine that runs other routines one after the other, each to its end. The chain makes the next one
// only when the previous has ended, and that one takes its first step in the same frame.
#pragma once

#include "runtime/tasks/step_routine.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace framework {

/// A routine written as a state machine: `MoveNext` sets `_current` to say when the next step comes.
/// It cannot start over.
class SteppedRoutine : public runtime::IStepRoutine {
public:
    const std::any& Current() const override { return _current; }
    void Reset() override { throw runtime::NotSupportedException(); }

protected:
    std::any _current;
};

class RoutineChain final : public runtime::IStepRoutine {
public:
    using Factory = std::function<std::unique_ptr<runtime::IStepRoutine>()>;

    explicit RoutineChain(std::vector<Factory> parts)
        : _parts(std::move(parts)) {}

    bool MoveNext() override {
        while (true) {
            if (!_current) {
                if (_next >= _parts.size())
                    return false;
                auto make = std::move(_parts[_next++]);
                _current = make();
                if (!_current)
                    continue;
            }
            if (_current->MoveNext())
                return true;
            _current.reset();
        }
    }
    const std::any& Current() const override { return _current ? _current->Current() : _none; }
    void Reset() override { throw runtime::NotSupportedException(); }

private:
    std::vector<Factory> _parts;
    std::size_t _next = 0;
    std::unique_ptr<runtime::IStepRoutine> _current;
    std::any _none;
};

} // namespace framework
