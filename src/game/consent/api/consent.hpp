// The consent screen and the platform's tracking-authorization request, as the load-location state
// uses them.
#pragma once

#include "runtime/tasks/task.hpp"

namespace game {

class IGDPRController {
public:
    virtual ~IGDPRController() = default;
    /// Shows the consent screen unless consent is stored; completes when it is closed.
    virtual runtime::Task<> TryShowGDPRAsync() = 0;
};

class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;
    /// Starts the request where the platform has one; true when it started.
    virtual bool TryRequestTracking() = 0;
    virtual bool IsTrackingRequestPending() const = 0;
};

} // namespace game
