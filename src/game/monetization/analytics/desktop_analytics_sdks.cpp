/*
 * Turns each analytics call into one tab-separated text line and appends it to the sink's own
 * capped file. Both sinks work alike: a public method builds the details, Write adds the time and
 * the kind of record through Line, and CappedEventFile stores the result. Nothing is buffered
 * here, so lines follow the order of the calls.
 */
#include "game/monetization/analytics/desktop_analytics_sdks.hpp"

#include "game/monetization/analytics/analytics_formats.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/time/date_time.hpp"

namespace game {

namespace {

// Without a clock the line still keeps its three columns, starting with 0.
std::string Line(const runtime::IClock* clock, const std::string& what, const std::string& details) {
    const std::int64_t ticks = clock ? clock->UtcNow().Ticks() : 0;
    return std::to_string(ticks) + "\t" + what + "\t" + details;
}

// The quotes keep text apart from numbers: the text 5 is written '5', the number 5 without quotes.
// A third alternative in MetricsValue would need its own branch, because std::get throws for any
// type but the one held.
std::string Text(const MetricsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return "'" + *text + "'";
    return std::to_string(std::get<long long>(value));
}

} // namespace

FileAttributionSdk::FileAttributionSdk(std::string path, const runtime::IClock* clock,
                                       std::uintmax_t maxBytes)
    : _file(std::move(path), maxBytes)
    , _clock(clock) {}

void FileAttributionSdk::Write(const std::string& what, const std::string& details) {
    _file.Append(Line(_clock, what, details));
}

void FileAttributionSdk::Initialize(const std::string& developerKey, const std::string& applicationId) {
    Write("init", developerKey + " " + applicationId);
}

void FileAttributionSdk::Start() {
    Write("start", "");
}

void FileAttributionSdk::SendEvent(const std::string& name, const AnalyticsParams& parameters) {
    std::string details = name;
    // Each parameter becomes a further tab-separated column in the caller's order, written as
    // EventParam formats it.
    for (const auto& [key, value] : parameters)
        details += "\t" + EventParam{key, value}.ToString();
    Write("event", details);
}

FileMetricsSdk::FileMetricsSdk(std::string path, const runtime::IClock* clock, std::uintmax_t maxBytes)
    : _file(std::move(path), maxBytes)
    , _clock(clock) {}

void FileMetricsSdk::Write(const std::string& what, const std::string& details) {
    _file.Append(Line(_clock, what, details));
}

void FileMetricsSdk::StartSession() {
    Write("session", "start");
}
void FileMetricsSdk::EndSession() {
    Write("session", "end");
}
void FileMetricsSdk::SetAppVersion(const std::string& version) {
    Write("version", version);
}

void FileMetricsSdk::SendEvent(const std::string& name, const MetricsParams& parameters) {
    std::string details = name;
    // An event "level" with the number n = 3 gives the details "level", a tab and "n=3".
    for (const auto& [key, value] : parameters)
        details += "\t" + key + "=" + Text(value);
    Write("event", details);
}

void FileMetricsSdk::ReportRealPayment(const std::string& transactionId, float amount,
                                       const std::string& productId, const std::string& currency) {
    // The column order is fixed: transaction, amount, product, currency.
    Write("payment",
          transactionId + "\t" + AnalyticsFormats::Amount(amount) + "\t" + productId + "\t" + currency);
}

void FileMetricsSdk::ReportTutorialStep(int step) {
    Write("tutorial", std::to_string(step));
}

void FileMetricsSdk::IncrementUserCounter(const std::string& name, int delta) {
    Write("counter", name + "\t" + std::to_string(delta));
}

} // namespace game
