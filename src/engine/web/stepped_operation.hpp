// An asynchronous operation that moves on only when asked: whoever waits on it calls `Advance` once a
// frame (a transfer polls its socket, a file read checks its reader thread). Keeps the work on the
// caller's thread and the number of frames it takes under the caller's control.
#pragma once

#include "engine/routines/async_operation.hpp"

namespace engine {

class SteppedOperation : public AsyncOperation {
public:
    /// Does what can be done now without blocking; finishes the operation when the work is over.
    /// Does nothing once done.
    virtual void Advance() = 0;
};

} // namespace engine
