// The part of a store service that can deliver past purchases again on request. Not every store can;
// a seller asks for it and warns when it is missing.
#pragma once

#include <functional>
#include <string>

namespace game {

class IStoreRestore {
public:
    virtual ~IStoreRestore() = default;
    /// Delivers again, through the listener, every purchase that is not confirmed yet. `completed`
    /// tells whether the request itself went through.
    virtual void RestoreTransactions(std::function<void(bool)> completed) = 0;
    /// Whether the store holds the delivered, unconfirmed transaction where a restart finds it, so
    /// that it is delivered again. A store that cannot lose it keeps this answer.
    virtual bool KeepsPending(const std::string& transactionId) const {
        (void)transactionId;
        return true;
    }
};

} // namespace game
