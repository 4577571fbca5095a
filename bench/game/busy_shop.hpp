// The real game off screen, over its own content and a data folder of its own, brought into the
// busiest mission: the last mission of the first location with every station open and every upgrade at
// its top level. Taps go by scene path; the host's clock is stepped, so nothing waits for real time.
// Benchmarks of the mission frame and of memory over many missions share it.
#pragma once

#include "engine/app/headless_host.hpp"
#include "runtime/types/type_registry.hpp"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {
class GameStartup;
class MissionContext;
} // namespace game

namespace petal::bench {

class BusyShop {
public:
    explicit BusyShop(bool drawing);
    ~BusyShop();
    BusyShop(const BusyShop&) = delete;
    BusyShop& operator=(const BusyShop&) = delete;

    engine::HeadlessHost& Host() { return *_host; }
    game::MissionContext& Mission();
    const std::filesystem::path& DataFolder() const { return _data; }

    /// From a new profile into the busiest mission with every upgrade at its top and lives without end;
    /// the failure's text otherwise.
    std::optional<std::string> Enter();
    /// Gives the running mission up through the pause window and goes back to the hub, closing what
    /// opens on the way; the failure's text otherwise.
    std::optional<std::string> Leave();
    /// From the hub into the busiest mission again; the failure's text otherwise.
    std::optional<std::string> EnterAgain();

    /// One tap of the round that keeps every station and counter at work (two frames).
    void TapNext();
    /// A customer at every counter, something in the florist's hands and a station at work.
    bool Busy();
    /// Taps until the shop is busy; false when it never gets there.
    bool MakeBusy();
    /// A fingerprint of what starts and ends: customers served, left or come, items made.
    std::array<int, 4> Events();

private:
    bool Until(const std::function<bool()>& done, int frames);
    bool Active(const std::string& path);
    bool TapWhenThere(const std::string& path, int frames = 600);
    std::optional<std::string> IntoMission();

    runtime::TypeRegistry _registry;
    std::filesystem::path _data;
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<game::GameStartup> _startup;
    std::size_t _next = 0;
};

/// The value at `fraction` (0 to 1) of the sorted values; 0 for none.
double Percentile(std::vector<double> values, double fraction);

/// The process's resident memory now and at its peak, in megabytes (from /proc/self/status).
struct ResidentMemory {
    double now = 0;
    double peak = 0;
};
ResidentMemory ReadResidentMemory();

} // namespace petal::bench
