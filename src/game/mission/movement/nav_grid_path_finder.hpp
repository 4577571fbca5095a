// The mission's path finder over the walkable grid of a location's scene. Requests are answered
// oldest first on the next frame's tick (the container's `Tick`), one callback each; a request made by
// a callback waits for the tick after. Cost: one grid search per request.
#pragma once

#include "engine/navigation/nav_grid.hpp"
#include "engine/navigation/path_finder.hpp"
#include "game/mission/api/path_finding.hpp"
#include "runtime/di/lifecycle.hpp"

#include <memory>

namespace game {

class NavGridPathFinder final : public IMissionPathFinder, public runtime::di::ITickable {
public:
    explicit NavGridPathFinder(engine::NavGrid grid);

    void RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) override;
    /// Answers every request queued before the call.
    void Tick() override;
    int PendingRequests() const { return _finder->PendingRequests(); }
    const engine::NavGrid& Grid() const { return *_grid; }

private:
    std::unique_ptr<engine::NavGrid> _grid; // stable address for the finder
    std::unique_ptr<engine::PathFinder> _finder;
};

} // namespace game
