/*
 * Keeps loader events in one static ring buffer and turns a single event into a line of text. The
 * three event functions all go through Record, which stamps the current frame number and puts the
 * event in the buffer. Readers get a copy of the contents, so later events do not change a list
 * already handed out.
 */
#include "framework/resources/resource_diagnostics.hpp"

#include "framework/utils/ring_buffer.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <memory>

namespace framework {

std::string DiagnosticEvent::ToString() const {
    const std::string frame = std::to_string(Frame);
    switch (Type) {
    case DiagnosticType::Start:
        return frame + ": " + Owner + " starts loading " + Url;
    case DiagnosticType::LoadingPercent:
        return frame + ": " + Owner + " loading " + Url + " progress " + runtime::Format("{0}", Value);
    case DiagnosticType::Destroyed:
        return frame + ": " + Owner + " destroys " + Url;
    case DiagnosticType::None:
        break;
    }
    // Reached for None and for a number cast to the enum that matches no case.
    throw runtime::ArgumentOutOfRangeException("Type");
}

namespace ResourceManagerEventCollector {
namespace {

constexpr int Capacity = 8000;

struct State {
    std::unique_ptr<RingBuffer<DiagnosticEvent>> events;
    std::function<std::int32_t()> frame;
};

// The collector is process-wide by design: every loader of every storage reports here.
State& Collector() {
    static State state;
    // The buffer is made on first use, so reporting an event needs no setup call, whichever
    // function comes first.
    if (!state.events)
        state.events = std::make_unique<RingBuffer<DiagnosticEvent>>(Capacity, true);
    return state;
}

void Record(DiagnosticType type, const std::string& owner, const std::string& url, float value) {
    auto& state = Collector();
    // The frame is read when the event is recorded, not when it is printed; without a source it is
    // 0.
    state.events->Put(DiagnosticEvent{type, owner, url, state.frame ? state.frame() : 0, value});
}

} // namespace

void StartEvent(const std::string& loaderName, const std::string& url) {
    Record(DiagnosticType::Start, loaderName, url, 0);
}

void LoadingPercentEvent(const std::string& workerName, const std::string& url, float percent) {
    Record(DiagnosticType::LoadingPercent, workerName, url, percent);
}

void DestroyedEvent(const std::string& loaderName, const std::string& url) {
    Record(DiagnosticType::Destroyed, loaderName, url, 0);
}

std::vector<DiagnosticEvent> GetLastEvents() {
    auto& events = *Collector().events;
    return std::vector<DiagnosticEvent>(events.begin(), events.end());
}

void SetFrameSource(std::function<std::int32_t()> source) {
    Collector().frame = std::move(source);
}

void Reset() {
    auto& state = Collector();
    state.events = std::make_unique<RingBuffer<DiagnosticEvent>>(Capacity, true);
    // With the source cleared, events recorded from here on carry frame 0 until SetFrameSource is
    // called again.
    state.frame = nullptr;
}

} // namespace ResourceManagerEventCollector
} // namespace framework
