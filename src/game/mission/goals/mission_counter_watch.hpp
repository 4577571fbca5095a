// Feeds a goal trigger's value source from the mission context: for every counter the source names, it
// listens to the group of that counter's carrier and tells the source of each update (a replace or a
// commit), so the source reports the value read at that moment. Lives from the source's start to its
// disposal; destroying it stops the listening at once, even inside a report.
#pragma once

#include "game/mission/api/mission_counters.hpp"
#include "runtime/event.hpp"

namespace ecs {
class Group;
}

namespace game {

class MissionCounterWatch {
public:
    MissionCounterWatch(MissionContext& mission, IEcsTrigger& source);
    MissionCounterWatch(const MissionCounterWatch&) = delete;
    MissionCounterWatch& operator=(const MissionCounterWatch&) = delete;

    /// Starts the source over the counters (it reports once); call once.
    void Start();

    /// The group whose updates change what a counter reads.
    static ecs::Group& GroupOf(MissionContext& mission, MissionCounter counter);

private:
    MissionContext& _mission;
    IEcsTrigger& _source;
    MissionCounters _counters;
    runtime::ConnectionSet _connections;
};

} // namespace game
