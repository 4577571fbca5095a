// A receiver of progress that takes its time: the reporter awaits each `ReportAsync` before it goes on,
// so a loading bar can animate between steps.
#pragma once

#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

namespace foundation {

template <typename T>
class IProgressAsync {
public:
    virtual ~IProgressAsync() = default;
    /// Takes `value`; the returned task ends when the reporter may continue. Ends cancelled when
    /// `cancellation` is cancelled first.
    virtual runtime::Task<> ReportAsync(T value, runtime::CancellationToken cancellation = {}) = 0;
};

} // namespace foundation
