/*
 * Keeps the done flag and progress, both set before `Completed` is raised so that its handlers see
 * finished work.
 */
#include "engine/routines/async_operation.hpp"

#include <algorithm>

namespace engine {

void AsyncOperation::SetProgress(float progress) {
    if (!_done)
        _progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Finish() {
    if (_done)
        return;
    _done = true;
    _progress = 1;
    Completed.Raise();
}

} // namespace engine
