/*
 * Stores each message as a timestamped record, trims the oldest records to the size budget, and
 * joins what remains into one text on request. CurrentSize must change with every record added or
 * removed, as trimming relies on it.
 */
#include "framework/logging/memory_log_handler.hpp"

#include "engine/device/device_clock.hpp"

namespace framework {

namespace {
const engine::IDeviceClock& DefaultClock() {
    static const engine::SystemDeviceClock clock;
    return clock;
}
} // namespace

MemoryLogHandler::MemoryLogHandler(std::string header, std::int32_t maxSize,
                                   const engine::IDeviceClock* clock)
    : _header(std::move(header))
    , _maxSize(maxSize)
    , _clock(clock ? *clock : DefaultClock()) {}

void MemoryLogHandler::Log(std::string_view tag, LogLevel level, std::string_view message) {
    auto& record = _records.emplace_back(_clock.LocalNow(), std::string(tag), level, std::string(message));
    CurrentSize += record.Size;
    // With a budget of 100 and records of 40, the third makes 120, so the first is dropped and 80
    // remain. The empty check protects front() when the budget is negative.
    while (CurrentSize > _maxSize && !_records.empty()) {
        CurrentSize -= _records.front().Size;
        _records.pop_front();
    }
}

std::string MemoryLogHandler::GetFullLogTxt() const {
    // The header is not counted in the budget.
    std::string text = _header + "\n";
    for (const auto& record : _records)
        text += record.ToString();
    return text;
}

std::vector<std::uint8_t> MemoryLogHandler::GetFullLog() const {
    const auto text = GetFullLogTxt();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace framework
