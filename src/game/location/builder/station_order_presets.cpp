// The order presets of one station: one runtime preset per thing the station's group can do, with
// priorities 1, 2, 3, ... in the order they are made.
#include "game/economy/api/rewards.hpp"
#include "game/location/builder/mission_build.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace {

// Looks the name up in the current type registry; only the error texts below use it.
std::string FactoryTypeText(FactoryType type) {
    return EnumValueName(runtime::TypeRegistry::Current().Get<FactoryType>(), static_cast<int>(type));
}

} // namespace

// Walks the group's actions in their configured order and lets `ConvertActionMultiple` append to
// one list. An action can give no preset, one or several, so presets and actions need not match
// one to one. `timeout` is a second result: the first positive timeout among the actions, or empty
// when there is none.
std::vector<std::shared_ptr<IActionRuntimeModel>>
MissionBuild::GenerateOrders(const StationModel& station, std::optional<float>& timeout) {
    const StationGroupModel& group = *station.Group;
    // Cleared first, so that a value left over from the caller cannot pass for this station's
    // timeout.
    timeout.reset();
    // Only action models that implement `ITimeoutActionModel` count, and only with a timeout above
    // zero. For timeouts 0, 12 and 8 in that order, the loop stops at 12.
    for (const auto& action : group.Actions)
        if (const auto* timed = dynamic_cast<const ITimeoutActionModel*>(action.get());
            timed && timed->Timeout() > 0) {
            timeout = timed->Timeout();
            break;
        }

    // One context serves the whole station, so its priority counter runs on across actions: if the
    // first action makes three presets, they take 1 to 3 and the next action starts at 4.
    ActionBuildCtx ctx;
    ctx.Station = &station;
    ctx.Items = &_allItems;
    std::vector<std::shared_ptr<IActionRuntimeModel>> presets;
    for (const auto& action : group.Actions) {
        ctx.Action = action.get();
        ConvertActionMultiple(ctx, presets);
    }
    return presets;
}

// Picks the conversion by the dynamic type of the action; the first cast that succeeds wins. Each
// preset uses up one number through `ctx.Priority++`. Production is the one kind that may add
// several presets or none; the other known kinds add exactly one.
void MissionBuild::ConvertActionMultiple(ActionBuildCtx& ctx,
                                         std::vector<std::shared_ptr<IActionRuntimeModel>>& out) {
    const IActionModel* action = ctx.Action;
    if (const auto* production = dynamic_cast<const ItemProductionActionModel*>(action)) {
        ConvertProduction(ctx, *production, out);
    } else if (const auto* scrap = dynamic_cast<const PlantsScrappingActionModel*>(action)) {
        out.push_back(std::make_shared<ScrapPlantsActionRuntimeModel>(
            ctx.Priority++, scrap->_destroyItems, scrap->_waitForResult, scrap->_productionTime,
            scrap->_plantsGrowTimer));
    } else if (const auto* watering = dynamic_cast<const PlantsWateringActionModel*>(action)) {
        // The preset is given the address of this item, not an id, so the item must not move while
        // the preset uses it.
        const ItemRuntimeModel& can =
            RequireItem(app::DbEntityId(WateringPlantsActionRuntimeModel::WateringCanId));
        out.push_back(std::make_shared<WateringPlantsActionRuntimeModel>(
            ctx.Priority++, &can, watering->_destroyItems, watering->_waitForResult,
            watering->_productionTime));
    } else if (const auto* tray = dynamic_cast<const TrayActionModel*>(action)) {
        out.push_back(std::make_shared<TrayActionRuntimeModel>(ctx.Priority++, tray->_destroyItems,
                                                               tray->_waitForResult));
    } else if (const auto* trash = dynamic_cast<const TrashCanActionModel*>(action)) {
        out.push_back(std::make_shared<TrashcanActionRuntimeModel>(ctx.Priority++, trash->_destroyItems,
                                                                   trash->_waitForResult));
    } else if (const auto* counter = dynamic_cast<const CounterActionModel*>(action)) {
        // The time between customers is the mission's, whatever the counter configures.
        const MissionModel& mission = Mission();
        // The timeout and the extra time still come from the counter, while the tip amount is the
        // mission's, like the interval.
        out.push_back(std::make_shared<CustomerActionRuntimeModel>(
            ctx.Priority++, counter->_timeout, counter->_destroyItems,
            static_cast<float>(mission.CustomerArrivalInterval), counter->_extraTime, mission.TipAmount));
    } else {
        // A new kind of action model needs its own branch above; otherwise a station whose group
        // contains it ends the build here.
        throw runtime::ArgumentOutOfRangeException(
            "ctx", runtime::Format("Station {0}: an action of unknown kind", ctx.Station->Id().ToString()));
    }
}

// The station's factory type decides how many presets one production action gives. `Item` makes
// one from the station's own input and output. `Category` pairs the items of two categories
// through `_parentItemId`: one preset per source with `_consistentResult`, one per result without
// it.
void MissionBuild::ConvertProduction(ActionBuildCtx& ctx, const ItemProductionActionModel& action,
                                     std::vector<std::shared_ptr<IActionRuntimeModel>>& out) {
    const StationModel& station = *ctx.Station;
    switch (station._factoryType) {
    case FactoryType::Item: {
        // An empty input id means the station produces from nothing, which is passed on as a null
        // input.
        const ItemModel* input =
            station._inputId.IsEmpty() ? nullptr : &_in.Data->Get<ItemModel>(station._inputId);
        const ItemModel& output = _in.Data->Get<ItemModel>(station._outputId);
        out.push_back(GenerateSingleProduction(ctx, action, input, output));
        return;
    }
    case FactoryType::Category: {
        // A category station with neither id set adds no presets and uses up no priorities.
        if (station._inputId.IsEmpty() && station._outputId.IsEmpty())
            return;
        const auto& sources = _in.Data->Get<ItemCategoryModel>(station._inputId).Items;
        const auto& results = _in.Data->Get<ItemCategoryModel>(station._outputId).Items;
        if (action._consistentResult) {
            // Holds the choice made for the source before. Say source A has results A1 and A2, of
            // which A2 has the station's colour hash, and source B has only B1: A2 and B1 are
            // chosen. If source C then has two results and neither hash matches, C takes B1.
            const ItemModel* previous = nullptr;
            for (const ItemModel* source : sources) {
                std::vector<const ItemModel*> candidates;
                for (const ItemModel* result : results)
                    if (result->_parentItemId == source->Id())
                        candidates.push_back(result);
                const ItemModel* chosen = nullptr;
                // The colour hash is compared only when a source has two or more results; a single
                // result is taken whatever its hash.
                if (candidates.size() >= 2) {
                    for (const ItemModel* candidate : candidates)
                        if (candidate->_colorSplitHash == station._colorSplitHash) {
                            chosen = candidate;
                            break;
                        }
                    if (!chosen)
                        chosen = previous;
                } else if (!candidates.empty()) {
                    chosen = candidates.front();
                }
                // Reached when a source has no result at all, or when the first source has several
                // and none matches, because `previous` is still null then.
                if (!chosen)
                    throw runtime::InvalidOperationException(
                        runtime::Format("Station {0}: Cannot find result item for src item {1}",
                                        station.ToString(), source->ToString()));
                // Set on every pass, so the fallback is the choice of the source directly before,
                // even if that one fell back itself.
                previous = chosen;
                out.push_back(GenerateSingleProduction(ctx, action, source, *chosen));
            }
        } else {
            // Here the results lead: two results with the same parent give two presets with the
            // same input.
            for (const ItemModel* result : results) {
                // Stays null when the result's parent is not among the sources; the preset is then
                // made without inputs.
                const ItemModel* input = nullptr;
                for (const ItemModel* source : sources)
                    if (source->Id() == result->_parentItemId) {
                        input = source;
                        break;
                    }
                out.push_back(GenerateSingleProduction(ctx, action, input, *result));
            }
        }
        return;
    }
    case FactoryType::Special:
        throw runtime::InvalidOperationException(
            runtime::Format("Station {0} has ItemProduction but FactoryType is invalid: {1}",
                            station.ToString(), FactoryTypeText(station._factoryType)));
    }
    // Each case above returns or throws, so only a value outside the three cases gets here.
    throw runtime::ArgumentOutOfRangeException(
        "FactoryType", runtime::Format("Station {0}: unknown factory type {1}", station.ToString(),
                                       FactoryTypeText(station._factoryType)));
}

// Makes one preset with no input or a single one and takes the next priority. The configured
// models serve only to find the runtime items by id; it is those that the preset receives.
std::shared_ptr<ItemProductionActionRuntimeModel>
MissionBuild::GenerateSingleProduction(ActionBuildCtx& ctx, const ItemProductionActionModel& action,
                                       const ItemModel* input, const ItemModel& output) {
    runtime::Log::Info(runtime::Format("Trying to load an item {0}{1} ",
                                       input ? input->ToString() : std::string(), output.ToString()));
    std::vector<const ItemRuntimeModel*> inputs;
    if (input)
        inputs.push_back(&RequireItem(input->Id()));
    // Noted while `inputs` still has its content; the vector is moved into the preset below.
    const bool isEmpty = inputs.empty();
    const ItemRuntimeModel& made = RequireItem(output.Id());
    const ItemRuntimeModel* expired =
        ctx.Station->_expiredItem.IsEmpty() ? nullptr : ItemById(ctx.Station->_expiredItem);
    // A timer of zero or less leaves this empty, meaning no expiration; a timer of 30 is passed on
    // as 30.
    std::optional<float> expiration;
    if (action._expirationTimer > 0)
        expiration = action._expirationTimer;
    return std::make_shared<ItemProductionActionRuntimeModel>(
        ctx.Priority++, std::move(inputs), isEmpty, &made, action._productionTime, action._timeout,
        RewardOf(action), action._destroyItems, action._waitForResult, expiration, expired);
}

// Gives one reward object per action model, remembered in `_rewards` under the model's address. A
// category action that makes five presets asks five times and gets the same object each time, so
// one changed amount counts for all five.
std::shared_ptr<IReward> MissionBuild::RewardOf(const ItemProductionActionModel& action) {
    if (auto known = _rewards.find(&action); known != _rewards.end())
        return known->second;
    // Upgrades overwrite the amount of this copy; the configured reward keeps its value.
    std::shared_ptr<IReward> copy;
    // A null reward matches neither cast and is stored as null, so the lookup above answers for it
    // next time.
    const IReward* configured = action._productionReward.get();
    if (const auto* soft = dynamic_cast<const SoftCurrencyReward*>(configured))
        copy = std::make_shared<SoftCurrencyReward>(*soft);
    else if (const auto* missionSoft = dynamic_cast<const MissionSoftCurrencyReward*>(configured))
        copy = std::make_shared<MissionSoftCurrencyReward>(*missionSoft);
    else
        copy = action._productionReward; // never patched in place: not an amount that upgrades replace
    _rewards.emplace(&action, copy);
    return copy;
}

} // namespace game
