// What the next customer orders. Each call counts one more order (`COrderIndex`) and takes, in this
// order of preference: the scripted tutorial order of that number, the first hard order of that number
// (with its share of the normal patience), or a random order drawn from the mission's order randomness,
// which the draw consumes. A random order never names one item kind twice and may end up shorter than
// its drawn size when the categories cannot supply enough distinct items. An empty category list, or a
// category without items or sequence, is an error of the mission's configuration and throws.
#pragma once

#include "runtime/di/inject.hpp"

#include <vector>

namespace game {

class IGameData;
class IMissionData;
class ItemRuntimeModel;
class MissionContext;
struct MissionItemsRandomModel;

struct GeneratedOrder {
    std::vector<const ItemRuntimeModel*> Items;
    /// The share of the station's full patience the customer starts with.
    float PercentPatience = 1;
};

class IOrderGenerationController {
public:
    virtual ~IOrderGenerationController() = default;
    virtual GeneratedOrder GenerateItems() = 0;
};

class OrderGenerationController final : public IOrderGenerationController {
public:
    /// Draws that fail in a row (fixed categories) or in all (free filling) before a phase gives up.
    static constexpr int MaxFailures = 300;

    using Inject = runtime::di::Inject<MissionContext&, IMissionData&, IGameData&>;
    OrderGenerationController(MissionContext& mission, IMissionData& missionData, IGameData& gameData);

    GeneratedOrder GenerateItems() override;

private:
    static void CalculateRandomOrder(std::vector<const ItemRuntimeModel*>& items,
                                     MissionItemsRandomModel& randomData, int maxOrder, bool includeRandom);

    MissionContext& _mission;
    IMissionData& _missionData;
    IGameData& _gameData;
};

} // namespace game
