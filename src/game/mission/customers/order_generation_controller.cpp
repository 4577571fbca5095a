/*
 * Chooses an order's items by falling through scripted, numbered and random sources, all tied to
 * one running order index. The random draw has two phases that fill the same list: the first
 * spends the fixed counts of the categories, the second tops the list up freely. Both take
 * categories from the same sequence, so each phase moves on the position the other sees. Sizes and
 * counts used up here are gone for later orders.
 */
#include "game/mission/customers/order_generation_controller.hpp"

#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/quasi_random.hpp"
#include "runtime/errors.hpp"

#include <algorithm>

namespace game {

namespace {

using Items = std::vector<const ItemRuntimeModel*>;

// Items are compared by pointer, so two orders' entries are the same kind only when they share one
// model object.
bool Holds(const Items& items, const ItemRuntimeModel* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool AnyFixedLeft(const runtime::OrderedMap<app::DbEntityId, float>& counts) {
    return std::any_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second > 0; });
}

IQuasiRandom& Source(const std::unique_ptr<IQuasiRandom>& random, const char* name) {
    if (!random)
        throw runtime::InvalidOperationException(std::string("The order randomness has no ") + name);
    return *random;
}

} // namespace

OrderGenerationController::OrderGenerationController(MissionContext& mission, IMissionData& missionData,
                                                     IGameData& gameData)
    : _mission(mission)
    , _missionData(missionData)
    , _gameData(gameData) {}

GeneratedOrder OrderGenerationController::GenerateItems() {
    GeneratedOrder order;
    // The index is raised before it is read: with the counter at 4, this call produces order 5 and
    // looks at `Orders[5]`.
    _mission.Change<COrderIndex>(1);
    const int n = _mission.GetInt<COrderIndex>();

    // Once the index passes the end of the scripted list, the later sources take over. Scripted
    // orders keep the default full patience.
    if (const auto* tutorial = _missionData.UniqueOrNull<MissionTutorialOrdersModel>();
        tutorial && n >= 0 && static_cast<std::size_t>(n) < tutorial->Orders.size()) {
        order.Items = tutorial->Orders[static_cast<std::size_t>(n)];
        return order;
    }
    if (const auto* hard = _missionData.UniqueOrNull<MissionHardOrdersRuntimeModel>()) {
        for (const HardOrderRunTimeModel& entry : hard->Orders) {
            if (entry.HardCustomerIndex == n) {
                order.PercentPatience = entry.PercentPatience;
                order.Items = entry.Items;
                return order;
            }
        }
    }
    // Without random data the order stays empty.
    if (auto* random = _missionData.UniqueOrNull<MissionItemsRandomModel>())
        CalculateRandomOrder(order.Items, *random, _gameData.Unique<LogicConfig>().MaxOrderRandCustomer,
                             true);
    return order;
}

void OrderGenerationController::CalculateRandomOrder(Items& items, MissionItemsRandomModel& randomData,
                                                     int maxOrder, bool includeRandom) {
    IQuasiRandom& sizes = Source(randomData.OrderSizeQuasiRandom, "order size sequence");
    std::size_t size = 0;
    // Each key is an order size and each value is how many orders of that size remain. With {2: 1,
    // 3: 2}, drawing 2 uses up its only order and erases the key, so later draws can only give 3.
    // Random sizes start when the map is empty.
    if (!randomData.CustomerOrderFixedSize.empty()) {
        std::vector<int> keys;
        keys.reserve(randomData.CustomerOrderFixedSize.size());
        for (const auto& [orderSize, left] : randomData.CustomerOrderFixedSize)
            keys.push_back(orderSize);
        const int key = sizes.GetNextItem(keys);
        // The key was taken from this map just above, so the search always finds an entry.
        auto entry =
            std::find_if(randomData.CustomerOrderFixedSize.begin(), randomData.CustomerOrderFixedSize.end(),
                         [key](const auto& e) { return e.first == key; });
        if (--entry->second <= 0)
            randomData.CustomerOrderFixedSize.erase(entry);
        // A negative size would wrap to a huge unsigned number and keep the loops below running,
        // so it becomes 0.
        size = key > 0 ? static_cast<std::size_t>(key) : 0;
    } else if (includeRandom) {
        const int drawn = sizes.GetNextInt(1, maxOrder);
        size = drawn > 0 ? static_cast<std::size_t>(drawn) : 0;
    }

    IQuasiRandom& categories = Source(randomData.CategoryQuasiRandom, "category sequence");
    auto& fixed = randomData.CategoryFixedCount;
    // A success sets this back to 0, so only an unbroken run of failed draws ends the phase.
    int failures = 0;
    while (items.size() < size && failures < MaxFailures) {
        const app::DbEntityId category = categories.GetNextItem(randomData.CategoriesList);
        float* left = fixed.Find(category);
        if (!left) {
            if (!AnyFixedLeft(fixed))
                break;
            // A free category while fixed ones still wait: no progress, so it counts as a failed draw
            // (otherwise a fixed category missing from the list would never end this phase).
            ++failures;
            continue;
        }
        if (*left <= 0) {
            ++failures;
            continue;
        }
        QuasiRandomHalton* sequence = randomData.ItemPerCategoryRandom.At(category).get();
        if (!sequence)
            throw runtime::InvalidOperationException("The category " + category.ToString() +
                                                     " has no item sequence");
        const ItemRuntimeModel* item = sequence->GetNextItem(randomData.ItemsByCategory.At(category));
        // A duplicate leaves the category's count unspent and gives the draw back to its sequence,
        // so a later order can still receive the item.
        if (Holds(items, item)) {
            sequence->RevertIndex();
            ++failures;
            continue;
        }
        *left -= 1;
        // `left` points into the map and must not be used after the erase. Counts are floats: 1.5
        // falls to 0.5 and then to -0.5, so it yields two items.
        if (*left <= 0)
            fixed.Erase(category);
        items.push_back(item);
        failures = 0;
        // Leaves before another category is drawn, so the shared sequence is not advanced for
        // nothing.
        if (!AnyFixedLeft(fixed))
            break;
    }

    // Without random filling, the order holds only what the fixed counts supplied, even when that
    // is below the drawn size.
    if (!includeRandom)
        return;
    IQuasiRandom& inside = Source(randomData.InsideCategoryQuasiRandom, "item sequence");
    // Here the count is not reset by a success. If a size of 3 meets only two distinct items, 300
    // repeats end the loop with an order of 2. Items added in this phase do not reduce the fixed
    // counts.
    failures = 0;
    while (items.size() < size) {
        const app::DbEntityId category = categories.GetNextItem(randomData.CategoriesList);
        const ItemRuntimeModel* item = inside.GetNextItem(randomData.ItemsByCategory.At(category));
        if (!Holds(items, item)) {
            items.push_back(item);
        } else if (++failures >= MaxFailures) {
            break;
        }
    }
}

} // namespace game
