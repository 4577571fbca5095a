// The two analytics back ends as the reporters use them: an attribution service (named events with
// text parameters) and a metrics service (events with text or whole-number parameters, payments,
// tutorial steps, user counters, sessions). Desktop builds write both to local files.
#pragma once

#include "game/monetization/api/analytics_service.hpp"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Initialize(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void Start() = 0;
    virtual std::string Version() const = 0;
    /// Sends an event; the parameters keep their order.
    virtual void SendEvent(const std::string& name, const AnalyticsParams& parameters) = 0;
};

/// A metrics parameter: text or a whole number.
using MetricsValue = std::variant<std::string, long long>;
using MetricsParams = std::vector<std::pair<std::string, MetricsValue>>;

class IMetricsSdk {
public:
    virtual ~IMetricsSdk() = default;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void SetAppVersion(const std::string& version) = 0;
    virtual void SendEvent(const std::string& name, const MetricsParams& parameters) = 0;
    virtual void ReportRealPayment(const std::string& transactionId, float amount,
                                   const std::string& productId, const std::string& currency) = 0;
    virtual void ReportTutorialStep(int step) = 0;
    virtual void IncrementUserCounter(const std::string& name, int delta) = 0;
};

} // namespace game
