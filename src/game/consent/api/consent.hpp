// The consent screen and the platform's tracking-authorization request, as the load-location state
// uses them. `StandInConsent` shows nothing and never starts a request (the desktop has none) until
// the consent feature lands.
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

class StandInConsent final : public IGDPRController, public ITrackingAuthorization {
public:
    runtime::Task<> TryShowGDPRAsync() override { return runtime::Task<>::CompletedTask(); }
    bool TryRequestTracking() override { return false; }
    bool IsTrackingRequestPending() const override { return false; }
};

} // namespace game
