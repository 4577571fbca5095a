/*
 * Writes a numbered series of log files and moves to the next one when the current is over its
 * limit. `Init` fixes the start time, clears out old files and opens file 1; after that `Log`
 * formats a line and `Write` appends it, counts it and calls `SwitchFile` when needed. `_index` is
 * -1 while uninitialised, and `_writer` is null whenever no file is open.
 */
#include "framework/logging/file_log_handler.hpp"

#include "engine/device/device_clock.hpp"
#include "framework/logging/log_record.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace framework {

namespace {

const engine::IDeviceClock& DefaultClock() {
    static const engine::SystemDeviceClock clock;
    return clock;
}

runtime::DateTime FromUnix(std::int64_t seconds, std::int64_t nanoseconds) {
    constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;
    // Ticks are 100 nanoseconds long and the rest is cut off: 250 ns adds 2 ticks.
    return runtime::DateTime(unixEpochTicks + seconds * runtime::TimeSpan::TicksPerSecond + nanoseconds / 100,
                             runtime::DateTimeKind::Utc);
}

} // namespace

FileLogHandler::FileLogHandler(std::optional<Settings> settings, std::string header,
                               const engine::IDeviceClock* clock)
    : _settings(settings ? std::move(*settings) : throw runtime::ArgumentNullException("settings"))
    , _header(std::move(header))
    , _clock(clock ? *clock : DefaultClock())
    , _creationTime(&FileLogHandler::ReadCreationTimeUtc) {}

FileLogHandler::~FileLogHandler() {
    CloseWriter();
}

runtime::DateTime FileLogHandler::ReadCreationTimeUtc(const std::filesystem::path& file) {
    struct statx info{};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
        // A successful call does not mean that every requested field was filled; the mask tells
        // which ones were.
        if (info.stx_mask & STATX_BTIME)
            return FromUnix(info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
        if (info.stx_mask & STATX_MTIME)
            return FromUnix(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
    }
    throw runtime::Exception("Cannot read the creation time of '" + file.string() + "'");
}

std::filesystem::path FileLogHandler::FilePath(int index) const {
    return runtime::Format("{0}/{1}_{2}_{3}.log", _settings.FilesPath, _settings.FileName,
                           _startTime.ToString("yyyy_MM_dd_HH_mm_ss"), index);
}

void FileLogHandler::Init() {
    // Comes first because both the age check and the file names depend on it.
    _startTime = _clock.UtcNow();
    _index = 0;
    RemoveOldFiles();
    SwitchFile();
}

void FileLogHandler::Uninit() {
    _written = 0;
    CloseWriter();
    _index = -1;
}

void FileLogHandler::Log(std::string_view tag, LogLevel level, std::string_view message) {
    // The index alone is not enough: if opening a file fails, it keeps its old value while the
    // writer is already gone.
    if (_index < 0 || !_writer)
        throw runtime::Exception("Uninited logHandler used. Call Init() before log anything");
    // Lines carry local time, while the file name carries UTC.
    Write(LogRecord::ToLogLine(_clock.LocalNow(), tag, level, message), true);
}

void FileLogHandler::RemoveOldFiles() {
    std::error_code error;
    const std::filesystem::path folder(_settings.FilesPath);
    if (!std::filesystem::is_directory(folder, error))
        return;
    const std::string prefix = _settings.FileName + "_";
    const std::string suffix = ".log";
    std::vector<std::filesystem::path> old;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto name = entry.path().filename().string();
        // The length test keeps prefix and suffix from overlapping and the subtraction below from
        // wrapping around on short names.
        if (!entry.is_regular_file(error) || name.size() < prefix.size() + suffix.size() ||
            name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::optional<runtime::DateTime> created;
        try {
            created = _creationTime(entry.path());
        } catch (const std::exception&) {
            continue; // gone or unreadable meanwhile: not ours to judge
        }
        // Age counts from midnight of the creation day: created 23:50 and started 00:10 the next
        // day gives 24 h 10 min, so the file goes; created 00:05 and started 23:00 the same day
        // gives 23 h, so it stays.
        if (_startTime - created->Date() > runtime::TimeSpan::FromDays(StoreDays))
            old.push_back(entry.path());
    }
    // Deleted only after the listing is complete, so the iteration does not run over a changing
    // folder.
    for (const auto& file : old)
        std::filesystem::remove(file, error);
}

void FileLogHandler::SwitchFile() {
    CloseWriter();
    const int next = _index + 1;
    std::error_code error;
    // The error is not examined here; a missing folder shows up as a failed open just below.
    std::filesystem::create_directories(_settings.FilesPath, error);
    auto writer = std::make_unique<std::ofstream>(FilePath(next), std::ios::app | std::ios::binary);
    if (!*writer)
        throw runtime::Exception("Cannot open the log file '" + FilePath(next).string() + "'");
    _writer = std::move(writer);
    // Reset before the header is written, because the header counts towards the limit.
    _written = 0;
    _index = next;
    Write(_header, false);
}

void FileLogHandler::Write(std::string_view text, bool mayTriggerSwitch) {
    *_writer << text;
    _writer->flush();
    _written += Utf16Length(text);
    // With a limit of 100, a count of exactly 100 stays in this file and 101 opens the next.
    // Headers pass false, otherwise one longer than the limit would make the two methods call each
    // other without end.
    if (mayTriggerSwitch && _written > _settings.MaxFileSize)
        SwitchFile();
}

// Does nothing without a writer, so the destructor may follow `Uninit`.
void FileLogHandler::CloseWriter() {
    if (!_writer)
        return;
    _writer->flush();
    _writer->close();
    _writer.reset();
}

} // namespace framework
