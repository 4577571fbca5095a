// Writes log lines to a series of size-limited files "<FilesPath>/<FileName>_<start>_<n>.log", where
// <start> is the UTC start of the series as yyyy_MM_dd_HH_mm_ss and n counts from 1. Each file begins
// with the header; a file is closed after the write that takes it past `MaxFileSize` (16-bit units),
// so it may exceed the limit by one line. Writing the header never starts a further file, so a header
// longer than the limit gives files of the header and one line each.
//
// `Init` starts a new series and deletes the files of this name created on an earlier UTC day than the
// start (files created in the day before a start at exactly midnight stay). Every write is flushed.
#pragma once

#include "framework/logging/log_handler.hpp"
#include "runtime/time/date_time.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class IDeviceClock;
}

namespace framework {

class FileLogHandler final : public ILogHandler {
public:
    static constexpr int StoreDays = 1;

    struct Settings {
        Settings(std::string filesPath, std::string fileName, std::uint32_t maxFileSize)
            : FilesPath(std::move(filesPath))
            , FileName(std::move(fileName))
            , MaxFileSize(maxFileSize) {}
        std::string FilesPath;
        std::string FileName;
        std::uint32_t MaxFileSize;
    };

    /// When a file was created, as UTC. The default reads the file system's birth time and falls back
    /// to the last modification time where there is none.
    using CreationTimeReader = std::function<runtime::DateTime(const std::filesystem::path&)>;

    /// No settings is an `ArgumentNullException` ("settings"). `clock` defaults to the device's own
    /// and must outlive the handler.
    FileLogHandler(std::optional<Settings> settings, std::string header,
                   const engine::IDeviceClock* clock = nullptr);
    ~FileLogHandler() override;

    void SetCreationTimeReader(CreationTimeReader reader) { _creationTime = std::move(reader); }
    static runtime::DateTime ReadCreationTimeUtc(const std::filesystem::path& file);

    void Init() override;
    void Uninit() override;
    /// Before `Init` (or after `Uninit`) a `runtime::Exception`.
    void Log(std::string_view tag, LogLevel level, std::string_view message) override;

    /// The file being written; empty while not initialised.
    std::filesystem::path CurrentFile() const {
        return _index < 0 ? std::filesystem::path() : FilePath(_index);
    }

private:
    std::filesystem::path FilePath(int index) const;
    void RemoveOldFiles();
    void SwitchFile();
    void Write(std::string_view text, bool mayTriggerSwitch);
    void CloseWriter();

    Settings _settings;
    std::string _header;
    const engine::IDeviceClock& _clock;
    CreationTimeReader _creationTime;
    runtime::DateTime _startTime;
    int _index = -1;
    std::uint64_t _written = 0;
    std::unique_ptr<std::ofstream> _writer;
};

} // namespace framework
