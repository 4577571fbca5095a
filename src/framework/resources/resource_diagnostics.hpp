// A process-wide record of the last 8000 loader events (start, progress, destruction), for looking at
// loads during development. `Reset` empties it and restores the frame source; tests call it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace framework {

enum class DiagnosticType { None = 0, Start = 1, LoadingPercent = 2, Destroyed = 3 };

struct DiagnosticEvent {
    DiagnosticType Type = DiagnosticType::None;
    std::string Owner; ///< the name of the loader or worker that reported
    std::string Url;
    std::int32_t Frame = 0;
    float Value = 0;

    /// "{frame}: {owner} starts loading {url}" and the like; `None` is `ArgumentOutOfRangeException`.
    std::string ToString() const;
};

namespace ResourceManagerEventCollector {
void StartEvent(const std::string& loaderName, const std::string& url);
void LoadingPercentEvent(const std::string& workerName, const std::string& url, float percent);
void DestroyedEvent(const std::string& loaderName, const std::string& url);
/// Oldest first.
std::vector<DiagnosticEvent> GetLastEvents();

/// Where the frame number comes from (0 by default).
void SetFrameSource(std::function<std::int32_t()> source);
void Reset();
} // namespace ResourceManagerEventCollector

} // namespace framework
