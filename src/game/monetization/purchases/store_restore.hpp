// The part of a store service that can deliver past purchases again on request. Not every store can;
// a seller asks for it and warns when it is missing.
#pragma once

#include <functional>

namespace game {

class IStoreRestore {
public:
    virtual ~IStoreRestore() = default;
    /// Delivers again, through the listener, every purchase that is not confirmed yet. `completed`
    /// tells whether the request itself went through.
    virtual void RestoreTransactions(std::function<void(bool)> completed) = 0;
};

} // namespace game
