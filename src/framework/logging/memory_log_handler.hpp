// Keeps the most recent log records in memory within a budget of record sizes (see `LogRecord::Size`),
// for attaching to a report. When a new record takes the total past the budget, the oldest records go
// first; a record larger than the whole budget does not stay.
#pragma once

#include "framework/logging/log_handler.hpp"
#include "framework/logging/log_record.hpp"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {
class IDeviceClock;
}

namespace framework {

class MemoryLogHandler final : public ILogHandler {
public:
    /// `clock` defaults to the device's own and must outlive the handler.
    MemoryLogHandler(std::string header, std::int32_t maxSize, const engine::IDeviceClock* clock = nullptr);

    void Init() override {}
    void Uninit() override {}
    void Log(std::string_view tag, LogLevel level, std::string_view message) override;

    /// The header and a line break, then every record's log line, oldest first.
    std::string GetFullLogTxt() const;
    /// The UTF-8 bytes of `GetFullLogTxt()`.
    std::vector<std::uint8_t> GetFullLog() const;

    const std::deque<LogRecord>& Records() const { return _records; }

    /// The sum of the held records' sizes.
    std::int32_t CurrentSize = 0;

private:
    std::string _header;
    std::int32_t _maxSize;
    const engine::IDeviceClock& _clock;
    std::deque<LogRecord> _records;
};

} // namespace framework
