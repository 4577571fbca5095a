// A piece of work that finishes later (a scene load, a file read), seen from outside: a done flag and a
// progress from 0 to 1. Whoever does the work moves it on; a routine may yield it to wait for the end.
#pragma once

#include "runtime/event.hpp"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return _done; }
    float Progress() const { return _progress; }

    /// Clamped to [0, 1]; ignored once done.
    void SetProgress(float progress);
    /// Marks the work done (progress 1) and raises `Completed` once; later calls do nothing.
    void Finish();

    runtime::Event<> Completed;

private:
    bool _done = false;
    float _progress = 0;
};

} // namespace engine
