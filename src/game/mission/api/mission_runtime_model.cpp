/*
 * Constructs the rows of a mission and gathers them into the tables that the mission data reads.
 * Constructors take their arguments by value and move them into place, so a caller that moves its
 * lists in avoids copying them. The model's constructor wraps four lists and four single objects,
 * the latter through a helper that also accepts null.
 */
#include "game/mission/api/mission_runtime_model.hpp"

#include "game/economy/api/finance_contracts.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/quasi_random.hpp"
#include "runtime/text/format.hpp"

namespace game {

namespace {

template <typename T>
std::shared_ptr<app::IDbCollection> OneRow(std::shared_ptr<T> row) {
    std::vector<std::shared_ptr<T>> rows;
    // A null pushed here would still count as a row. Skipping it leaves the table present but
    // empty, so `UniqueOrNull` returns null before it asks for a unique row.
    if (row)
        rows.push_back(std::move(row));
    return app::DbCollection::Of(std::move(rows));
}

} // namespace

// Of these values only the timeout can change later, through `PatchTimeout`. The presets and the
// price are shared pointers, so other holders see the same objects.
StationRuntimeModel::StationRuntimeModel(app::DbEntityId id,
                                         std::vector<std::shared_ptr<IActionRuntimeModel>> orderPresets,
                                         std::optional<float> timeout, app::DbEntityId groupId,
                                         int itemCapacity, std::shared_ptr<IReward> productPrice,
                                         std::optional<app::DbEntityId> baseId)
    : _id(std::move(id))
    , _orderPresets(std::move(orderPresets))
    , _timeout(timeout)
    , _groupId(std::move(groupId))
    , _itemCapacity(itemCapacity)
    , _productPrice(std::move(productPrice))
    , _baseId(std::move(baseId)) {}

std::string StationRuntimeModel::ToString() const {
    return runtime::Format("[{0} {1}]", _id.ToString(), _groupId.ToString());
}

GroupRuntimeModel::GroupRuntimeModel(app::DbEntityId id, std::optional<float> timeout,
                                     std::optional<float> secondaryTimer,
                                     std::optional<app::DbEntityId> baseId)
    : _id(std::move(id))
    , _timeout(timeout)
    , _secondaryTimer(secondaryTimer)
    , _baseId(std::move(baseId)) {}

// The row is not complete yet: price, view and production hierarchy come later through setters,
// and the content items exist only as ids until they are resolved to pointers.
ItemRuntimeModel::ItemRuntimeModel(app::DbEntityId id, bool canOrder, double orderWeight,
                                   app::DbEntityId categoryId, std::vector<app::DbEntityId> contentItemIds,
                                   std::string viewAssetName)
    : _id(std::move(id))
    , _contentItemIds(std::move(contentItemIds))
    , _canOrder(canOrder)
    , _orderWeight(orderWeight)
    , _categoryId(std::move(categoryId))
    , _viewAssetName(std::move(viewAssetName)) {}

std::string ItemRuntimeModel::ToString() const {
    // The price may be null, and then the text shows nothing between `price=` and ` weight=`.
    return runtime::Format("[{0} canOrder={1} price={2} weight={3}]", _id.ToString(), _canOrder,
                           _sellingPrice ? _sellingPrice->ToString() : std::string(), _orderWeight);
}

// Constructor and destructor are defined here because the header only forward-declares
// `IQuasiRandom` and `QuasiRandomHalton`; destroying the `unique_ptr` members needs the full
// types.
MissionItemsRandomModel::MissionItemsRandomModel() = default;
MissionItemsRandomModel::~MissionItemsRandomModel() = default;

// The order of this list is the order `Collections` returns. Each table holds a different row
// class, which matters because two tables of one class make the mission data fail to build. Null
// is accepted for any of the last four arguments and gives an empty table.
MissionRuntimeModel::MissionRuntimeModel(std::vector<std::shared_ptr<StationRuntimeModel>> stations,
                                         std::vector<std::shared_ptr<ItemRuntimeModel>> items,
                                         std::vector<std::shared_ptr<GroupRuntimeModel>> groups,
                                         std::vector<std::shared_ptr<IQuest>> quests,
                                         std::shared_ptr<MissionConfigModel> settings,
                                         std::shared_ptr<MissionItemsRandomModel> itemsRandom,
                                         std::shared_ptr<MissionTutorialOrdersModel> tutorialOrders,
                                         std::shared_ptr<MissionHardOrdersRuntimeModel> hardOrders)
    : _collections{app::DbCollection::Of(std::move(stations)),
                   app::DbCollection::Of(std::move(items)),
                   app::DbCollection::Of(std::move(groups)),
                   app::DbCollection::Of(std::move(quests)),
                   OneRow(std::move(settings)),
                   OneRow(std::move(itemsRandom)),
                   OneRow(std::move(tutorialOrders)),
                   OneRow(std::move(hardOrders))} {}

} // namespace game
