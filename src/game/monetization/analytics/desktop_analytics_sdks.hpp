// The desktop stand-ins of the two analytics back ends: each writes what it is sent as lines of its
// own size-capped file, "<UTC ticks>\t<what>\t<details>". Nothing leaves the machine.
#pragma once

#include "game/monetization/analytics/analytics_sdk.hpp"
#include "game/monetization/analytics/capped_event_file.hpp"

#include <memory>

namespace runtime {
class IClock;
}

namespace game {

/// 256 KiB per back end.
inline constexpr std::uintmax_t AnalyticsFileCap = 256 * 1024;

class FileAttributionSdk final : public IAttributionSdk {
public:
    /// The clock (may be null: ticks 0) must outlive the sink.
    FileAttributionSdk(std::string path, const runtime::IClock* clock,
                       std::uintmax_t maxBytes = AnalyticsFileCap);
    void Initialize(const std::string& developerKey, const std::string& applicationId) override;
    void Start() override;
    std::string Version() const override { return "desktop-file-1"; }
    void SendEvent(const std::string& name, const AnalyticsParams& parameters) override;

    const CappedEventFile& File() const { return _file; }

private:
    void Write(const std::string& what, const std::string& details);

    CappedEventFile _file;
    const runtime::IClock* _clock;
};

class FileMetricsSdk final : public IMetricsSdk {
public:
    FileMetricsSdk(std::string path, const runtime::IClock* clock,
                   std::uintmax_t maxBytes = AnalyticsFileCap);
    void StartSession() override;
    void EndSession() override;
    void SetAppVersion(const std::string& version) override;
    void SendEvent(const std::string& name, const MetricsParams& parameters) override;
    void ReportRealPayment(const std::string& transactionId, float amount, const std::string& productId,
                           const std::string& currency) override;
    void ReportTutorialStep(int step) override;
    void IncrementUserCounter(const std::string& name, int delta) override;

    const CappedEventFile& File() const { return _file; }

private:
    void Write(const std::string& what, const std::string& details);

    CappedEventFile _file;
    const runtime::IClock* _clock;
};

} // namespace game
