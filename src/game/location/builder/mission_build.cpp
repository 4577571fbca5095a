/*
 * Turns the mission configuration and a snapshot of the player's upgrades into one
 * MissionRuntimeModel. Run drives it in a fixed order: items, then stations whose presets point at
 * those items, then groups, upgrade patches, selling prices, the item table and finally the order
 * data. The steps share _allItems and _stations, and pass items around as raw pointers into
 * _allItems. At the end Run moves both lists into the result and ties the rows that hold such
 * pointers to the items' lifetime.
 */
#include "game/location/builder/mission_build.hpp"

#include "foundation/random/global_random.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/quasi_random.hpp"
#include "game/shell/api/station_models.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace game {

namespace {

// The row, sharing ownership with `keep`: every pointer into the location's items that the row holds
// stays valid as long as the row does.
template <typename T>
std::shared_ptr<T> Tied(std::shared_ptr<T> row, const std::shared_ptr<const void>& keep) {
    // A null row, such as absent tutorial orders, stays a plain null and does not hold on to the
    // items.
    if (!row)
        return row;
    // Taken before the move below empties `row`.
    T* raw = row.get();
    // The returned pointer addresses the row but counts references on this pair, so the row and
    // `keep` are both held until the last copy is gone.
    auto both =
        std::make_shared<std::pair<std::shared_ptr<T>, std::shared_ptr<const void>>>(std::move(row), keep);
    return std::shared_ptr<T>(std::move(both), raw);
}

template <typename T>
std::vector<std::shared_ptr<T>> Tied(std::vector<std::shared_ptr<T>> rows,
                                     const std::shared_ptr<const void>& keep) {
    for (auto& row : rows)
        row = Tied(std::move(row), keep);
    return rows;
}

const ItemProductionActionRuntimeModel* AsProduction(const std::shared_ptr<IActionRuntimeModel>& preset) {
    return dynamic_cast<const ItemProductionActionRuntimeModel*>(preset.get());
}

bool HasProduction(const StationRuntimeModel& station) {
    return std::any_of(station.OrderPresets().begin(), station.OrderPresets().end(),
                       [](const auto& preset) { return AsProduction(preset) != nullptr; });
}

// Exchanges pairs from both ends, then the first with the middle, so neighbours in the configuration
// are drawn apart. Lists of fewer than four items stay as they are.
void ReorderCategory(std::vector<const ItemRuntimeModel*>& items) {
    // With six items a b c d e f, the loop swaps positions 0 and 5, then 2 and 3, giving f b d c e
    // a; the last swap exchanges positions 0 and 3, giving c b d f e a. With four items the loop
    // alone reverses the list.
    const std::size_t n = items.size();
    if (n < 4)
        return;
    for (std::size_t i = 0; i <= n / 2; i += 2)
        std::swap(items[i], items[n - 1 - i]);
    if (n >= 5)
        std::swap(items[0], items[n / 2]);
}

// A start index in [0, count − 1]; 0 when there is nothing to draw from.
int StartIndex(foundation::GlobalRandom& random, int count) {
    // An empty list consumes no random number, so which lists are empty affects the numbers the
    // later draws receive.
    return count > 0 ? random.Range(0, count) : 0;
}

} // namespace

std::string EnumValueName(const runtime::TypeInfo& type, std::int64_t value) {
    if (const runtime::EnumInfo* info = type.AsEnum())
        for (const auto& member : info->members)
            if (member.value == value)
                return member.name;
    // Reached for an unregistered value and also for a type that is not an enumeration.
    return std::to_string(value);
}

MissionBuild::MissionBuild(MissionBuildInput input)
    : _in(std::move(input)) {}

MissionBuild::~MissionBuild() = default;

// A missing mission is reported on use and not in the constructor; GenerateItem can do without one
// and tests _in.Mission itself.
const MissionModel& MissionBuild::Mission() const {
    if (!_in.Mission)
        throw runtime::InvalidOperationException(
            runtime::Format("Location {0} has no current mission to build", _in.Location->Id().ToString()));
    return *_in.Mission;
}

// Locked upgrades are found too, so a caller that must ignore them has to test Locked itself.
// Every snapshot needs a non-null Model.
const UpgradeSnapshot* MissionBuild::FindUpgrade(const app::DbEntityId& id) const {
    for (const auto& upgrade : _in.Upgrades)
        if (upgrade.Model->Id() == id)
            return &upgrade;
    return nullptr;
}

// Searches the records made so far, so it gives useful answers only after Run has filled _allItems
// and before Run moves that list away.
const ItemRuntimeModel* MissionBuild::ItemById(const app::DbEntityId& id) const {
    for (const auto& item : _allItems)
        if (item->Id() == id)
            return item.get();
    return nullptr;
}

const ItemRuntimeModel& MissionBuild::RequireItem(const app::DbEntityId& id) const {
    if (const auto* item = ItemById(id))
        return *item;
    throw runtime::InvalidOperationException(
        runtime::Format("Location {0} has no item {1}: Sequence contains no matching element",
                        _in.Location->Id().ToString(), id.ToString()));
}

std::shared_ptr<MissionRuntimeModel> MissionBuild::Run(const std::vector<std::string>& useBoosters) {
    const LocationModel& location = *_in.Location;

    // Items come first: GenerateStation looks up its output among them, and presets keep raw
    // pointers to them. The list holds shared pointers, so its growth does not move the item
    // objects.
    for (const ItemModel* item : location.Items)
        _allItems.push_back(GenerateItem(*item));

    for (const StationModel* station : _in.Stations)
        _stations.push_back(GenerateStation(*station));

    // One entry for each production preset, so an item made by two stations appears twice here;
    // addOnce drops the repeat later.
    std::vector<const ItemRuntimeModel*> produced;
    for (const auto& station : _stations)
        for (const auto& preset : station->OrderPresets())
            if (const auto* production = AsProduction(preset))
                produced.push_back(production->Output());

    // The order matters. Groups read the station timeouts as generated, then the upgrades patch
    // the stations, and only after that does the loop below add up prices, so a ProductionPrice
    // parameter is counted in what an item sells for.
    auto groups = GenerateGroups();
    PatchStationRuntimeData();

    for (const ItemModel* item : location.Items) {
        // The result needs no check for the end of the list, because the first loop of this method
        // made a record for each of these same items.
        auto runtime = std::find_if(_allItems.begin(), _allItems.end(),
                                    [&](const auto& made) { return made->Id() == item->Id(); });
        // Also fills the production hierarchy that the chain test below reads, so it has to run
        // for all items before the table is put together.
        RecursiveCalcReward(*item, **runtime);
    }

    // The item table: what the unlocked stations make, when every step of its chain is made too, then
    // the items no customer orders. Each item object once, at its first place.
    std::vector<std::shared_ptr<ItemRuntimeModel>> missionItems;
    // Compares addresses and not ids. It looks up the owning pointer in _allItems because
    // `produced` carries only raw pointers, while the table must share ownership.
    auto addOnce = [&](const ItemRuntimeModel* item) {
        for (const auto& present : missionItems)
            if (present.get() == item)
                return;
        for (const auto& owned : _allItems)
            if (owned.get() == item) {
                missionItems.push_back(owned);
                return;
            }
    };
    for (const ItemRuntimeModel* item : produced) {
        const auto& chain = item->ProductionHierarchy();
        // If c is made from b and b from a, the chain of c is b, a, and c enters the table only
        // when stations produce both. An item without a parent has an empty chain, for which
        // all_of is true.
        const bool chainMade = std::all_of(chain.begin(), chain.end(), [&](const app::DbEntityId& id) {
            return std::any_of(produced.begin(), produced.end(),
                               [&](const ItemRuntimeModel* made) { return made->Id() == id; });
        });
        if (chainMade)
            addOnce(item);
    }
    for (const auto& item : _allItems)
        if (!item->CanOrder())
            addOnce(item.get());

    // Only items of the table get a view; the others stay as GenerateItem made them.
    for (const auto& item : missionItems)
        PatchItemRuntimeData(*item);

    const MissionModel& mission = Mission();
    auto settings = std::make_shared<MissionConfigModel>();
    settings->CustomersCapacity = mission.CustomersCapacity;
    for (const auto& id : useBoosters)
        settings->UseBoosters.push_back(&_in.Data->Get<BoosterModel>(app::DbEntityId(id)));

    // All three must run before _allItems is moved into `keep`, since the hard and tutorial orders
    // look their items up there. The random data also needs the finished item table.
    auto random = CalculateRandomData(missionItems);
    auto hardOrders = CalculateHardOrdersData();
    auto tutorialOrders = CreateTutorialOrdersData();

    // The goals are the configured objects themselves: the goal system starts them anew each mission.
    std::vector<std::shared_ptr<IQuest>> quests;
    const auto questRows = _in.Data->All<QuestModel>().Untyped().GetItems();
    for (QuestModel* quest : mission.Quests) {
        auto row = std::find_if(questRows.begin(), questRows.end(),
                                [&](const auto& entity) { return entity.get() == quest; });
        // A quest found among the rows shares ownership with its row. One that is not found gets a
        // pointer with no owner: it is usable and not null, but does not keep the quest alive, so
        // the configuration must outlive it.
        quests.push_back(row == questRows.end() ? std::shared_ptr<IQuest>(std::shared_ptr<IQuest>(), quest)
                                                : std::shared_ptr<IQuest>(*row, quest));
    }

    // Presets, hard and tutorial orders may point at items outside the mission's item table (what a
    // locked station makes): the rows that hold item pointers keep every item of the location alive.
    const std::shared_ptr<const void> keep =
        std::make_shared<const std::vector<std::shared_ptr<ItemRuntimeModel>>>(std::move(_allItems));
    // `keep` holds the original item pointers and not the tied ones, so the items do not own
    // themselves through it and no ownership cycle arises.
    return std::make_shared<MissionRuntimeModel>(
        Tied(std::move(_stations), keep), Tied(std::move(missionItems), keep), std::move(groups),
        std::move(quests), std::move(settings), Tied(std::move(random), keep),
        Tied(std::move(tutorialOrders), keep), Tied(std::move(hardOrders), keep));
}

// The weight is the count configured for the item's category in the mission. It stays 0 without a
// mission or without an entry for the category; if a category is listed twice, the first entry
// counts.
std::shared_ptr<ItemRuntimeModel> MissionBuild::GenerateItem(const ItemModel& item) const {
    double weight = 0;
    if (_in.Mission) {
        const auto& counts = _in.Mission->ItemsCategoryCount;
        auto entry = std::find_if(counts.begin(), counts.end(),
                                  [&](const auto& count) { return count.Category == item.ItemCategoryId(); });
        if (entry != counts.end())
            weight = entry->Count;
    }
    return std::make_shared<ItemRuntimeModel>(item.Id(), item._canOrder, weight, item.ItemCategoryId(),
                                              item._contentItemIds, item._prefabName);
}

std::shared_ptr<StationRuntimeModel> MissionBuild::GenerateStation(const StationModel& station) {
    // Only stations of factory type Item need their output among the location's items; other types
    // pass without this check.
    if (station._factoryType == FactoryType::Item && !ItemById(station._outputId))
        throw runtime::InvalidOperationException(runtime::Format(
            "invalid config: have no unlocked items for unlocked station {0}", station.Id().ToString()));
    if (!station.Group)
        throw runtime::NullReferenceException(
            runtime::Format("Station {0} has no group", station.Id().ToString()));
    const StationGroupModel& group = *station.Group;

    std::optional<float> timeout;
    // Fills `timeout` as well as returning the presets, so it must run before the station model is
    // made from both.
    auto presets = GenerateOrders(station, timeout);

    app::DbEntityId groupId = group.Id();
    if (const auto* upgrade = group.UpgradeViewRef.IsEmpty() ? nullptr : FindUpgrade(group.UpgradeViewRef)) {
        // A split level gives each station a group of its own: stations s1 and s2 of group g
        // become g_s1 and g_s2, and GenerateGroups then makes two groups where it would have made
        // one. The unsplit id is still passed on as the last constructor argument.
        if (upgrade->Model->GetLevel(upgrade->Level)._isGroupSplit)
            groupId =
                app::DbEntityId(runtime::Format("{0}_{1}", group.Id().ToString(), station.Id().ToString()));
    }

    // The station's price is the reward of its first production preset, and stays null for a
    // station that produces nothing. The reward object is shared with the preset, so a later
    // Replace on it shows in the station's price too.
    std::shared_ptr<IReward> productPrice;
    for (const auto& preset : presets)
        if (const auto* production = AsProduction(preset)) {
            productPrice = production->ResultReward();
            break;
        }

    return std::make_shared<StationRuntimeModel>(station.Id(), std::move(presets), timeout,
                                                 std::move(groupId), group.ItemCapacity,
                                                 std::move(productPrice), group.Id());
}

// Makes one group for each distinct runtime group id, in the order of first appearance, with the
// figures of the first station that has it. For stations s1 in g, s2 in h and s3 in g, the result
// is g from s1 and h from s2; s3 adds nothing.
std::vector<std::shared_ptr<GroupRuntimeModel>> MissionBuild::GenerateGroups() const {
    std::vector<const StationRuntimeModel*> firsts;
    for (const auto& station : _stations) {
        const bool seen = std::any_of(firsts.begin(), firsts.end(), [&](const StationRuntimeModel* first) {
            return first->GroupId() == station->GroupId();
        });
        if (!seen)
            firsts.push_back(station.get());
    }
    std::vector<std::shared_ptr<GroupRuntimeModel>> groups;
    for (const StationRuntimeModel* first : firsts) {
        std::optional<float> secondary;
        // The second time is the cooldown of a customer action, and only when that action is the
        // station's first preset; otherwise it stays empty.
        if (!first->OrderPresets().empty())
            if (const auto* customer =
                    dynamic_cast<const CustomerActionRuntimeModel*>(first->OrderPresets().front().get()))
                secondary = customer->Cooldown();
        groups.push_back(std::make_shared<GroupRuntimeModel>(first->GroupId(), first->Timeout(), secondary,
                                                             first->BaseId()));
    }
    return groups;
}

void MissionBuild::PatchStationRuntimeData() {
    const auto configured = _in.Data->All<StationModel>().Items();
    for (const UpgradeSnapshot& upgrade : _in.Upgrades) {
        // Stations of a locked upgrade keep the values they were generated with.
        if (upgrade.Locked)
            continue;
        const UpgradeModel& model = *upgrade.Model;
        const UpgradeLevelModel& level = model.GetLevel(upgrade.Level);

        // Membership is taken from the configured group and not from the runtime GroupId, because
        // a split station carries an id such as g_s1 that no longer equals the upgrade's group id.
        std::set<app::DbEntityId> ids; // membership only
        for (const StationModel* station : configured)
            if (station->Group && station->Group->Id() == model.GroupId())
                ids.insert(station->Id());
        std::vector<StationRuntimeModel*> stations;
        for (const auto& station : _stations)
            if (ids.contains(station->Id()))
                stations.push_back(station.get());

        // Runs even when no station matched, so an unsupported parameter is still reported.
        for (const UpgradeParameterModel& parameter : level._parameters)
            PatchItemProduction(stations, parameter);
    }
}

// Writes one upgrade parameter into the matching stations and their production presets. The value
// replaces what was there and is not added to it. An unsupported action or property throws with
// just its name as the message.
void MissionBuild::PatchItemProduction(const std::vector<StationRuntimeModel*>& stations,
                                       const UpgradeParameterModel& parameter) const {
    if (parameter._action != UpgradeActionName::ItemProduction)
        throw runtime::InvalidOperationException(EnumValueName(
            runtime::TypeRegistry::Current().Get<UpgradeActionName>(), static_cast<int>(parameter._action)));

    std::vector<ItemProductionActionRuntimeModel*> productions;
    for (StationRuntimeModel* station : stations)
        for (const auto& preset : station->OrderPresets())
            if (auto* production = dynamic_cast<ItemProductionActionRuntimeModel*>(preset.get()))
                productions.push_back(production);

    const double value = parameter._value;
    switch (parameter._propertyName) {
    case UpgradePropertyName::Timeout:
        for (auto* production : productions)
            production->ProductionTimeout(static_cast<float>(value));
        // The timeout is held by the station as well as by its production presets, so both are set
        // to keep them equal.
        for (StationRuntimeModel* station : stations)
            station->PatchTimeout(static_cast<float>(value));
        return;
    case UpgradePropertyName::ProductionPrice:
        // A missing reward, or one that cannot be replaced, is skipped. The reward is this build's
        // own copy, so the configured price stays as it is for the next build.
        for (auto* production : productions)
            if (auto* replaceable = dynamic_cast<IReplaceable*>(production->ResultReward().get()))
                replaceable->Replace(value);
        return;
    case UpgradePropertyName::ProductionTime:
        for (auto* production : productions)
            production->ProductionTime(static_cast<float>(value));
        return;
    // Splitting is settled earlier, in GenerateStation, through the level's _isGroupSplit; as a
    // parameter it ends in the exception below.
    case UpgradePropertyName::SplitProduction:
        break;
    }
    throw runtime::InvalidOperationException(
        EnumValueName(runtime::TypeRegistry::Current().Get<UpgradePropertyName>(),
                      static_cast<int>(parameter._propertyName)));
}

// Gives the product price of the first station that makes the item, or 0 when none does, so an
// unproduced ingredient adds nothing to a chain's sum.
double MissionBuild::FindStationPriceForItem(const app::DbEntityId& itemId) const {
    for (const auto& station : _stations) {
        if (!HasProduction(*station))
            continue;
        const bool makesIt = std::any_of(
            station->OrderPresets().begin(), station->OrderPresets().end(), [&](const auto& preset) {
                const auto* production = AsProduction(preset);
                return production && production->Output() && production->Output()->Id() == itemId;
            });
        if (!makesIt)
            continue;
        // A price that is absent or of another kind stops the build, since counting it as 0 would
        // quietly lower the selling price.
        const auto* price = dynamic_cast<const SoftCurrencyReward*>(station->ProductPrice().get());
        if (!price)
            throw runtime::InvalidCastException(runtime::Format(
                "Station {0}: the product price {1} is not a SoftCurrencyReward", station->Id().ToString(),
                station->ProductPrice() ? station->ProductPrice()->ToString() : std::string("(none)")));
        return price->Amount;
    }
    return 0;
}

// Follows the parent links in a loop, adding each step's station price and noting each parent,
// nearest first, without the item itself. If c sells for 10 at its station, its parent b for 4,
// and b's parent a is made nowhere, the sum is 14 and the hierarchy is b, a.
void MissionBuild::RecursiveCalcReward(const ItemModel& item, ItemRuntimeModel& runtime) const {
    // A chain longer than the item table must loop back on itself.
    const std::size_t limit = _in.Data->All<ItemModel>().Count();
    double sum = 0;
    std::vector<app::DbEntityId> hierarchy;
    const ItemModel* current = &item;
    while (true) {
        sum += FindStationPriceForItem(current->Id());
        if (current->_parentItemId.IsEmpty())
            break;
        current = &_in.Data->Get<ItemModel>(current->_parentItemId);
        hierarchy.push_back(current->Id());
        // With three items configured, a proper chain has at most two parents; a loop reaches a
        // fourth entry and is stopped here instead of running on forever.
        if (hierarchy.size() > limit)
            throw runtime::InvalidOperationException(
                runtime::Format("Item {0}: its parent chain loops", item.Id().ToString()));
    }
    // An item whose chain has no price gets no reward object at all, not a reward of zero, so
    // readers of the selling price must expect null.
    if (sum > 0)
        runtime.SellingPrice(std::make_shared<MissionSoftCurrencyReward>(sum));
    else
        runtime.SellingPrice(nullptr);
    runtime.SetProductionHierarchy(std::move(hierarchy));
}

void MissionBuild::PatchItemRuntimeData(ItemRuntimeModel& item) const {
    const auto& items = _in.Location->Items;
    auto found = std::find_if(items.begin(), items.end(),
                              [&](const ItemModel* model) { return model->Id() == item.Id(); });
    if (found == items.end())
        throw runtime::InvalidOperationException(
            runtime::Format("Failed to patch runtime item with id: {0}", item.Id().ToString()));
    const ItemModel& model = **found;
    // Items without view levels leave here with their view and their visuals flag untouched.
    if (model.MaxViewLevel() == 0)
        return;

    const UpgradeSnapshot* viewUpgrade =
        model._upgradeViewRef.IsEmpty() ? nullptr : FindUpgrade(model._upgradeViewRef);
    // Without an upgrade that governs the view, the item shows level 1.
    item.SetView(model.GetLevelView(viewUpgrade ? viewUpgrade->Level : 1));

    const UpgradeSnapshot* gate =
        model._visualUnlockUpgradeRef.IsEmpty() ? nullptr : FindUpgrade(model._visualUnlockUpgradeRef);
    // No gate means the visuals are open. With a gate and a required level of 3, upgrade level 2
    // gives false and level 3 gives true. A required level below 1 leaves the flag as it was.
    if (!gate)
        item.SetVisualsUnlocked(true);
    else if (model._visualUnlockUpgradeLevel >= 1)
        item.SetVisualsUnlocked(gate->Level >= model._visualUnlockUpgradeLevel);
}

// Groups the orderable items by category and sets up the quasi-random sequences that pick order
// sizes, categories and items. All start indices come from the one shared generator, so adding,
// removing or moving a draw changes every draw after it.
std::shared_ptr<MissionItemsRandomModel>
MissionBuild::CalculateRandomData(const std::vector<std::shared_ptr<ItemRuntimeModel>>& missionItems) const {
    const MissionModel& mission = Mission();
    foundation::GlobalRandom& random = *_in.Random;
    auto model = std::make_shared<MissionItemsRandomModel>();

    for (const auto& item : missionItems) {
        if (!item->CanOrder())
            continue;
        const app::DbEntityId& category = item->CategoryId();
        // The configured count is looked up only when a category first appears; its later items
        // join the existing list.
        if (!model->ItemsByCategory.Contains(category)) {
            const auto& counts = mission.ItemsCategoryCount;
            auto entry = std::find_if(counts.begin(), counts.end(),
                                      [&](const auto& count) { return count.Category == category; });
            if (entry == counts.end())
                throw runtime::InvalidOperationException(
                    runtime::Format("Items of category {0} are not supposed to be available for order! "
                                    "Double-check item data "
                                    "configs or add item to predisposed mission category weight list!",
                                    category.ToString()));
            // A category with a count of 0 keeps its item list but gets no fixed count, and so
            // appears neither in CategoriesList nor among the weights.
            if (entry->Count > 0)
                model->CategoryFixedCount.Set(category, entry->Count);
        }
        model->ItemsByCategory[category].push_back(item.get());
    }

    for (const OrderSizeModel& size : mission.OrderSizes) {
        // Sizes with a count of 0 are dropped before the duplicate test, so such a row may repeat
        // another row's size without an error.
        if (size.OrderSizeCount == 0)
            continue;
        for (const auto& [known, count] : model->CustomerOrderFixedSize)
            if (known == size.OrderSize)
                throw runtime::ArgumentException(
                    runtime::Format("Mission {0}: order size {1} is configured twice",
                                    mission.Id().ToString(), size.OrderSize));
        model->CustomerOrderFixedSize.emplace_back(size.OrderSize, size.OrderSizeCount);
    }
    // The start indices are drawn one after another, in this order.
    const int sizeStart = StartIndex(random, static_cast<int>(model->CustomerOrderFixedSize.size()));
    model->OrderSizeQuasiRandom =
        std::make_unique<QuasiRandomHalton>(_in.MaxOrderRandCustomer + 1, sizeStart, 0);

    // Must follow the item loop, which fills CategoryFixedCount; the list's length bounds the draw
    // below.
    for (const auto& entry : model->CategoryFixedCount)
        model->CategoriesList.push_back(entry.first);
    const int categoryStart = StartIndex(random, static_cast<int>(model->CategoriesList.size()));
    model->CategoryQuasiRandom = std::make_unique<QuasiRandomHalton>(4, categoryStart, 0);
    const int insideStart = StartIndex(random, 3);
    model->InsideCategoryQuasiRandom = std::make_unique<QuasiRandomHalton>(4, insideStart, 0);

    // Draws once for each category that has items, including those with a count of 0, so the order
    // of this map decides which category gets which start. A category of four items passes 4, a
    // start from 0 to 5, and 7.
    for (auto& [category, items] : model->ItemsByCategory) {
        const int n = static_cast<int>(items.size());
        const int start = StartIndex(random, 6);
        model->ItemPerCategoryRandom.Set(category, std::make_unique<QuasiRandomHalton>(n, start, n + 3));
        ReorderCategory(items);
    }

    // Caps the weight at 1: a count of 5 gives 1, while 0.4 stays 0.4. Only positive counts were
    // stored, so no weight is 0 here.
    for (const auto& [category, count] : model->CategoryFixedCount)
        model->CategoryRandomWeights.Set(category, std::clamp(count, 0.f, 1.f));
    return model;
}

// Makes one order for each configured hard customer. An id without an item is logged and left out,
// and the order is kept with the items that were found, even if there are none.
std::shared_ptr<MissionHardOrdersRuntimeModel> MissionBuild::CalculateHardOrdersData() const {
    auto model = std::make_shared<MissionHardOrdersRuntimeModel>();
    for (const HardCustomerConfig& config : Mission().HardCustomerConfigs) {
        HardOrderRunTimeModel order;
        order.HardCustomerIndex = config.HardCustomerIndex;
        order.PercentPatience = config.PercentPatience;
        const auto& wanted = config.HardCustomersOrders;
        // In the location's order: the configured order and repeats do not matter.
        for (const auto& item : _allItems)
            if (std::find(wanted.begin(), wanted.end(), item->Id()) != wanted.end())
                order.Items.push_back(item.get());
        for (const auto& id : wanted)
            if (!ItemById(id))
                runtime::Log::Error(
                    runtime::Format("{0} is in hard order list, but is missed on scene", id.ToString()));
        model->Orders.push_back(std::move(order));
    }
    return model;
}

// Works all or nothing: one unknown item logs an error and discards the orders already made, since
// null is returned for the whole set. Null therefore stands both for no configured tutorial orders
// and for an aborted set. Unlike in the hard orders, the configured order and repeats of items are
// kept.
std::shared_ptr<MissionTutorialOrdersModel> MissionBuild::CreateTutorialOrdersData() const {
    const MissionModel& mission = Mission();
    if (mission.TutorialOrders.empty())
        return nullptr;
    auto model = std::make_shared<MissionTutorialOrdersModel>();
    for (const auto& ids : mission.TutorialOrders) {
        std::vector<const ItemRuntimeModel*> order;
        for (const auto& id : ids) {
            const ItemRuntimeModel* item = ItemById(id);
            if (!item) {
                runtime::Log::Error("Error: tutorial item " + id.ToString() +
                                    " is not unlocked, but is set for mission " + mission.Id().ToString());
                runtime::Log::Error("tutorial items generation aborted");
                return nullptr;
            }
            order.push_back(item);
        }
        model->Orders.push_back(std::move(order));
    }
    return model;
}

} // namespace game
