// The built game content against the rules the game relies on but cannot check when it reads a table:
// unknown keys are skipped silently and a missing term or sprite only shows up on a screen. Each rule
// is a small named check that lists the faults it finds.
#include "app/assets/asset_label.hpp"
#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_context.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/device/preferences.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/api/view_filter_ctx.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/monetization/api/offer_models.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_texts.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/station_models.hpp"
#include "main/catalogue.hpp"
#include "runtime/json/text.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace game {
namespace {

using Faults = std::vector<std::string>;

/// The shipped content, loaded the way the game loads it.
struct Shipped {
    // The members are references, so the objects behind them must outlive the struct; the test
    // keeps them as locals declared before it.
    const app::IDbContext& db;
    // Not const because PlayerTuning loads and releases a raw table through it.
    engine::AssetSystem& assets;
    // Not const because HasTerm takes no language: Terms and Goals switch the current language on
    // this shared object before they ask. Neither restores it, so a check that depends on the
    // language must set it itself.
    engine::Localization& texts;
    const app::AtlasInfoConfig& atlas;
};

/// A reward and every reward inside it, each with the place it was found.
void Walk(const std::shared_ptr<IReward>& reward, const std::string& where,
          const std::function<void(const IReward&, const std::string&)>& visit) {
    // A missing reward is skipped here, so callers can pass optional fields and visitors never
    // receive a null. Whether a reward is required is left to the individual checks.
    if (!reward)
        return;
    // The container is visited before its parts, so a visitor sees the pack or chest itself as
    // well. The place grows on the way down: the first part of a pack in item X is reported as
    // "bank item X part 0".
    visit(*reward, where);
    if (const auto* pack = dynamic_cast<const PackReward*>(reward.get()))
        for (std::size_t i = 0; i < pack->Rewards.size(); ++i)
            Walk(pack->Rewards[i], where + " part " + std::to_string(i), visit);
    // Chest parts carry no index, unlike pack parts, so two faulty parts of one chest are reported
    // under the same place.
    if (const auto* chest = dynamic_cast<const ChestReward*>(reward.get()))
        for (const auto& extra : chest->AdditionalRewards)
            Walk(extra, where + " chest part", visit);
}

/// Every reward of every table, with its row.
void EachReward(const Shipped& c, const std::function<void(const IReward&, const std::string&)>& visit) {
    // Three sources are walked: bank items, the passive income of locations and the production
    // rewards of station groups. Rewards of mission goals are not among them; Goals and
    // MissionEnds look at those directly.
    for (const auto* item : c.db.All<BankItemModel>().Items())
        Walk(item->_reward, "bank item " + item->_id.ToString(), visit);
    for (const auto* location : c.db.All<LocationModel>().Items())
        Walk(location->PassiveIncome, "location " + location->_id.ToString(), visit);
    // Production rewards hang on the group's actions, not on stations, so a group shared by
    // several stations is visited once. Actions of another type are passed over by the cast.
    for (const auto* group : c.db.All<StationGroupModel>().Items())
        for (const auto& action : group->Actions)
            if (const auto* production = dynamic_cast<const ItemProductionActionModel*>(action.get()))
                Walk(production->_productionReward, "station group " + group->_id.ToString(), visit);
}

/// (row, term) of every term a row shows; an empty term where one is needed is listed too.
std::vector<std::pair<std::string, std::string>> UsedTerms(const Shipped& c) {
    // A list rather than a set: a term used by two rows appears twice, so that a missing text is
    // reported for each row that needs it.
    std::vector<std::pair<std::string, std::string>> terms;
    // For fields that may be left out: an empty term is dropped. Required terms go straight into
    // the list instead, even when empty, and Terms turns the empty ones into faults.
    const auto optional = [&](const std::string& where, const std::string& term) {
        if (!term.empty())
            terms.emplace_back(where, term);
    };
    for (const auto* row : c.db.All<LocationModel>().Items()) {
        const std::string where = "location " + row->_id.ToString();
        // Name and unlock text are required for a location, while the description below may be
        // empty.
        terms.emplace_back(where, row->NameTerm);
        terms.emplace_back(where, row->UnlockTerm);
        optional(where, row->DescriptionTerm);
    }
    for (const auto* row : c.db.All<MissionModel>().Items())
        optional("mission " + row->_id.ToString(), row->NameTerm);
    for (const auto* row : c.db.All<UpgradeModel>().Items()) {
        terms.emplace_back("upgrade " + row->_id.ToString(), row->_nameTerm);
        terms.emplace_back("upgrade " + row->_id.ToString(), row->_descTerm);
    }
    for (const auto* row : c.db.All<BoosterModel>().Items()) {
        terms.emplace_back("booster " + row->_id.ToString(), row->_nameTerm);
        terms.emplace_back("booster " + row->_id.ToString(), row->_descTerm);
    }
    for (const auto* row : c.db.All<BankItemModel>().Items())
        terms.emplace_back("bank item " + row->_id.ToString(), row->_titleTerm);
    EachReward(c, [&](const IReward& reward, const std::string& where) {
        if (const auto* chest = dynamic_cast<const ChestReward*>(&reward))
            optional(where, chest->Term);
        // These two terms are constants of the reward type, not data of a row, so each such reward
        // found adds the same pair under its own place.
        if (dynamic_cast<const PlayerInfinityLivesReward*>(&reward)) {
            terms.emplace_back(where, std::string(PlayerInfinityLivesReward::NameTerm));
            terms.emplace_back(where, std::string(PlayerInfinityLivesReward::DescTerm));
        }
    });
    return terms;
}

/// (row, sprite) of every sprite a row names.
std::vector<std::pair<std::string, std::string>> UsedSprites(const Shipped& c) {
    // Follows the same scheme as UsedTerms: names are added even when empty where a sprite is
    // required, and Sprites reports the empty ones.
    std::vector<std::pair<std::string, std::string>> sprites;
    // Adds each name of a list, empty ones included. An empty list adds nothing and so raises no
    // fault.
    const auto all = [&](const std::string& where, const std::vector<std::string>& names) {
        for (const auto& name : names)
            sprites.emplace_back(where, name);
    };
    for (const auto* row : c.db.All<LocationModel>().Items())
        sprites.emplace_back("location " + row->_id.ToString(), row->IconName);
    for (const auto* row : c.db.All<BoosterModel>().Items()) {
        sprites.emplace_back("booster " + row->_id.ToString(), row->_iconName);
        sprites.emplace_back("booster " + row->_id.ToString(), row->_iconBigName);
    }
    // An upgrade level may go without an icon, so only levels that name one are added.
    for (const auto* row : c.db.All<UpgradeModel>().Items())
        for (const auto& level : row->_levels)
            if (!level._icon.empty())
                sprites.emplace_back("upgrade " + row->_id.ToString(), level._icon);
    for (const auto* row : c.db.All<StationGroupModel>().Items())
        all("station group " + row->_id.ToString(), row->_upgradeViews);
    for (const auto* row : c.db.All<StationModel>().Items()) {
        all("station " + row->_id.ToString(), row->_upgradeViews);
        // The key of the extra visual becomes part of the place, which tells its pictures apart
        // from the station's own upgrade views.
        for (const auto& extra : row->_extraVisuals)
            all("station " + row->_id.ToString() + " " + extra._key, extra._views);
    }
    for (const auto* row : c.db.All<ItemModel>().Items())
        all("item " + row->_id.ToString(), row->_upgradeViews);
    // Rewards without a view id are left out because RewardViews already lists them; adding them
    // here would report the same gap twice.
    EachReward(c, [&](const IReward& reward, const std::string& where) {
        if (!reward.ViewId().empty())
            sprites.emplace_back(where, reward.ViewId());
    });
    return sprites;
}

// Tells whether a filter of the given type is in the list. The cast also matches derived types, so
// an interface such as IViewFilterHasDuration finds each filter that implements it; an empty list
// or a null entry gives no match.
template <typename Filter>
bool Has(const std::vector<std::shared_ptr<IViewFilter>>& filters) {
    return std::any_of(filters.begin(), filters.end(), [](const auto& filter) {
        return dynamic_cast<const Filter*>(filter.get()) != nullptr;
    });
}

// Checks one value on the parsed player row, then goes back to the JSON text of logic_config to
// see which keys were really written.
Faults PlayerTuning(const Shipped& c) {
    Faults faults;
    const auto& player = c.db.Unique<PlayerModel>();
    if (!(player.LivesRestoreTimeSec > 0))
        faults.push_back("LivesRestoreTimeSec must be above 0");
    // The parsed row cannot tell an absent list from an empty one: read the table itself.
    auto table = c.assets.Load<engine::TextAsset>("tables/logic_config");
    // Parsing reads the text owned by the loaded asset, so it has to come before the handle is
    // released.
    const runtime::json::Value root = runtime::json::Parse(table.asset->text);
    c.assets.Release(table.handle);
    const auto* rows = root.Find("$value");
    // Returning here protects the access to row 0 below, which needs an existing, non-empty
    // "$value".
    if (!rows || rows->Size() != 1)
        return {"logic_config must hold one row"};
    // Only the presence of the key counts: a row with an empty list passes, a row without the key
    // is a fault.
    for (const char* key : {"RecommendedUpgrades", "MissionsNotSpendingLives"})
        if (!(*rows)[0].Find(key))
            faults.push_back(std::string("logic_config lacks \"") + key + "\"");
    return faults;
}

// Compares each mission with what its location lets customers order, and looks for order sizes
// listed twice.
Faults MissionOrders(const Shipped& c) {
    Faults faults;
    for (const auto* location : c.db.All<LocationModel>().Items()) {
        // Collects categories, not items: two orderable items of one category give a single entry,
        // so a mission lacking that category is reported once.
        std::set<std::string> orderable;
        for (const auto* item : location->Items)
            if (item->_canOrder)
                orderable.insert(item->_itemCategoryId.ToString());
        for (const auto* mission : location->Missions) {
            const std::string where = "mission " + mission->_id.ToString();
            // The mission needs an entry for each orderable category; the count in that entry is
            // not looked at. With orderable categories A and B, a mission that lists only A gets
            // one fault, for B.
            for (const auto& category : orderable)
                if (std::none_of(
                        mission->ItemsCategoryCount.begin(), mission->ItemsCategoryCount.end(),
                        [&](const ItemCategoryCountModel& m) { return m.Category.ToString() == category; }))
                    faults.push_back(where + " does not list the orderable category " + category);
            // The insert reports false for a size already present, so the sizes 1, 2, 2 give one
            // fault, for the second 2.
            std::set<int> sizes;
            for (const auto& size : mission->OrderSizes)
                if (!sizes.insert(size.OrderSize).second)
                    faults.push_back(where + " repeats the order size " + std::to_string(size.OrderSize));
        }
    }
    return faults;
}

// Three rules on production: its reward is soft currency if it has one, special stations do not
// produce, and no upgrade level uses SplitProduction.
Faults Production(const Shipped& c) {
    Faults faults;
    // A production without a reward is accepted; only a reward of a different type is a fault.
    for (const auto* group : c.db.All<StationGroupModel>().Items())
        for (const auto& action : group->Actions)
            if (const auto* production = dynamic_cast<const ItemProductionActionModel*>(action.get()))
                if (production->_productionReward &&
                    !dynamic_cast<const SoftCurrencyReward*>(production->_productionReward.get()))
                    faults.push_back("station group " + group->_id.ToString() +
                                     " produces a reward that is not soft currency");
    // The actions belong to the group, so a special station that shares a group with a producing
    // one is reported too. A station without a group has no actions to check.
    for (const auto* station : c.db.All<StationModel>().Items())
        if (station->_factoryType == FactoryType::Special && station->Group)
            for (const auto& action : station->Group->Actions)
                if (dynamic_cast<const ItemProductionActionModel*>(action.get()))
                    faults.push_back("special station " + station->_id.ToString() +
                                     " has a production action");
    for (const auto* upgrade : c.db.All<UpgradeModel>().Items())
        for (const auto& level : upgrade->_levels)
            for (const auto& parameter : level._parameters)
                if (parameter._propertyName == UpgradePropertyName::SplitProduction)
                    faults.push_back("upgrade " + upgrade->_id.ToString() + " uses SplitProduction");
    return faults;
}

// Checks each booster's filters and price, then that the shop named in LogicConfig as having its
// booster disabled exists and has no plants to water.
Faults Boosters(const Shipped& c) {
    Faults faults;
    for (const auto* booster : c.db.All<BoosterModel>().Items()) {
        const std::string where = "booster " + booster->_id.ToString();
        const auto& filters = booster->_viewFilters;
        if (filters.empty())
            faults.push_back(where + " has no view filter");
        // An empty list matches none of these types, so a booster without filters gets only the
        // fault above. However many forbidden filters a booster has, this adds one fault.
        if (Has<LocationViewFilter>(filters) || Has<MissionViewFilter>(filters) ||
            Has<IViewFilterHasDuration>(filters))
            faults.push_back(where + " has a location, mission or timed filter");
        if (!booster->_price)
            faults.push_back(where + " has no price");
    }
    // The plant booster is switched off in a shop that grows nothing, never in one with pots.
    const std::string noPlants = c.db.Unique<LogicConfig>().LocationIdBoosterDisabled.ToString();
    // The id comes from a config value, so a misspelt one would match no station and the loop
    // below would find nothing to report. Looking the row up first makes that visible.
    if (!c.db.All<LocationModel>().TryFind(app::DbEntityId(noPlants)))
        faults.push_back("the plant booster is switched off in " + noPlants + ", which is no shop");
    // A shop counts as growing plants when a station in it has a group with a watering action. A
    // fault is added per such action, so one shop can be listed several times.
    for (const auto* station : c.db.All<StationModel>().Items())
        if (station->LocationId().ToString() == noPlants && station->Group)
            for (const auto& action : station->Group->Actions)
                if (dynamic_cast<const PlantsWateringActionModel*>(action.get()))
                    faults.push_back("the plant booster is switched off in " + noPlants +
                                     ", which grows plants");
    return faults;
}

/// The length of an id without its trailing digits.
std::size_t PrefixLength(const std::string& id) {
    // Walks back from the end while the characters are digits: "pack_012" has length 8 and gives
    // 5, the length of "pack_". An id of digits alone gives 0, an id that does not end in a digit
    // gives its full length.
    std::size_t length = id.size();
    // The cast is needed because isdigit has undefined behaviour for negative values, which a
    // plain char can hold.
    while (length > 0 && std::isdigit(static_cast<unsigned char>(id[length - 1])))
        --length;
    return length;
}

// Checks what each bank item grants, how its price and offer fit together, and that the ids sort
// in numeric order.
Faults BankItems(const Shipped& c) {
    Faults faults;
    // Maps an id without its trailing digits to the number of digits in the first id seen with
    // that prefix. Later ids are measured against that width.
    std::map<std::string, std::size_t> digitsByPrefix;
    for (const auto* item : c.db.All<BankItemModel>().Items()) {
        const std::string id = item->_id.ToString();
        const std::string where = "bank item " + id;
        const auto* pack = dynamic_cast<const PackReward*>(item->_reward.get());
        // After this test pack may only be used in the else branch. There all_of is also true for
        // a pack without parts, so an empty pack is reported just like one that holds nothing but
        // unlimited lives.
        if (!pack)
            faults.push_back(where + " does not grant a PackReward");
        else if (std::all_of(pack->Rewards.begin(), pack->Rewards.end(), [](const auto& part) {
                     return dynamic_cast<const PlayerInfinityLivesReward*>(part.get()) != nullptr;
                 }))
            faults.push_back(where + " has no part other than unlimited lives");
        // Walking the whole reward finds chests nested in packs or in other chests, not just one
        // at the top, and names the place of each.
        Walk(item->_reward, where, [&](const IReward& reward, const std::string& at) {
            if (dynamic_cast<const ChestReward*>(&reward))
                faults.push_back(at + " is a chest");
        });
        // A missing price fails the cast as well, so a non-zero multiplier without any price is a
        // fault too.
        if (item->_fakePriceMult != 0 && !dynamic_cast<const InappPrice*>(item->_price.get()))
            faults.push_back(where + " has a crossed-out price beside a price that is not a store price");
        if (item->_offer && item->_offer->Action() == OfferActionType::Popup && !item->_offerWindow)
            faults.push_back(where + " is a popup offer without an offer window");
        // The bank sorts ids as text: numbers under one prefix must have the same width.
        const std::size_t prefix = PrefixLength(id);
        // emplace leaves an existing entry untouched, so the first id sets the width. After
        // "pack_01" stores 2 for "pack_", "pack_10" passes and "pack_100" is a fault, because as
        // text it would sort before "pack_11". An id without digits stores width 0 under its full
        // text.
        const auto [known, added] = digitsByPrefix.emplace(id.substr(0, prefix), id.size() - prefix);
        if (!added && known->second != id.size() - prefix)
            faults.push_back(where + " is not zero-padded like the other ids of its prefix");
    }
    return faults;
}

// Applies to containers and their parts alike, because EachReward visits both: a pack without a
// view id is a fault even if all its parts have one.
Faults RewardViews(const Shipped& c) {
    Faults faults;
    EachReward(c, [&](const IReward& reward, const std::string& where) {
        if (reward.ViewId().empty())
            faults.push_back(where + " has no view id");
    });
    return faults;
}

// Looks up each term from UsedTerms in each language, so a text missing in two languages gives two
// faults.
Faults Terms(const Shipped& c) {
    Faults faults;
    for (const auto& language : c.texts.Languages()) {
        // Must come before the HasTerm calls, which name no language themselves. An empty term
        // does not depend on the language and is reported again for each one.
        c.texts.SetCurrentLanguage(language);
        for (const auto& [where, term] : UsedTerms(c))
            if (term.empty())
                faults.push_back(where + " has an empty term");
            else if (!c.texts.HasTerm(term))
                faults.push_back(where + ": no " + language + " text for \"" + term + "\"");
    }
    return faults;
}

// Looks up each name from UsedSprites in the parsed atlas table. It tests the names only and loads
// no picture.
Faults Sprites(const Shipped& c) {
    Faults faults;
    for (const auto& [where, sprite] : UsedSprites(c))
        if (sprite.empty())
            faults.push_back(where + " names an empty sprite");
        else if (!c.atlas.TryGetAtlas(sprite))
            faults.push_back(where + ": no sprite \"" + sprite + "\" in any atlas");
    return faults;
}

// Checks rows that are looked up by a literal id, plus that the bank is not empty. Renaming one of
// these rows in the content has to go together with a change to the strings here.
Faults FixedRows(const Shipped& c) {
    Faults faults;
    if (!c.db.All<LocationModel>().TryFind(app::DbEntityId("Location01")))
        faults.push_back("no location Location01");
    std::set<std::string> effects;
    for (const auto* booster : c.db.All<BoosterModel>().Items())
        effects.insert(booster->_id.ToString());
    // The comparison is exact, including upper and lower case. Boosters beyond this list are
    // allowed.
    for (const char* effect : {"ResetCustomerTimers", "CloseAllOrders", "MovementSpeedUp", "AutoWatering",
                               "MissionIncomeBoost", "InstantMissionTimers"})
        if (!effects.contains(effect))
            faults.push_back(std::string("no booster ") + effect);
    if (c.db.All<BankItemModel>().Items().empty())
        faults.push_back("no bank items");
    return faults;
}

/// Counters serve one customer each and production outside the pots never spoils; every station's
/// input and output name rows of its own location, and every item's parent chain ends.
Faults Stations(const Shipped& c) {
    Faults faults;
    const auto allStations = c.db.All<StationModel>().Items(); // a copy: begin and end must match
    for (const auto* group : c.db.All<StationGroupModel>().Items()) {
        const std::string where = "station group " + group->_id.ToString();
        // Worked out before the actions are gone through, since the watering action that marks a
        // group as pots may come after the production it excuses.
        const bool plants = std::any_of(group->Actions.begin(), group->Actions.end(), [](const auto& action) {
            return dynamic_cast<const PlantsWateringActionModel*>(action.get()) != nullptr;
        });
        int counters = 0;
        for (const auto& action : group->Actions) {
            if (const auto* counter = dynamic_cast<const CounterActionModel*>(action.get())) {
                ++counters;
                // A counter must destroy the items it takes and have a timeout above 0; breaking
                // either rule, or both, gives one fault for that action.
                if (!counter->_destroyItems || !(counter->_timeout > 0))
                    faults.push_back(where + " has a counter that keeps items or has no patience");
            }
            // A timeout of 0 means the product does not spoil. Groups with a watering action may
            // set another value.
            if (const auto* production = dynamic_cast<const ItemProductionActionModel*>(action.get()))
                if (!plants && production->_timeout != 0)
                    faults.push_back(where + " times out a production outside the pots");
        }
        // Groups are compared by address, which works because the station rows point at the same
        // group objects that the table lists.
        const auto stations = std::count_if(allStations.begin(), allStations.end(),
                                            [&](const StationModel* s) { return s->Group == group; });
        // Groups without a counter are exempt. With one, the group must hold that single action
        // and belong to one station: a counter used by two stations fails, and so does a counter
        // that shares its group with a production.
        if (counters > 0 && (counters != 1 || group->Actions.size() != 1 || stations != 1))
            faults.push_back(where + " is a counter without exactly one station and one customer action");
    }
    for (const auto* station : c.db.All<StationModel>().Items()) {
        const std::string where = "station " + station->_id.ToString();
        // Decides whether an input or output id is usable. An empty id is fine, as a station may
        // lack either side.
        const auto known = [&](const app::DbEntityId& id) {
            if (id.IsEmpty())
                return true;
            // Stations of this type name an item category, the others name an item. Only items are
            // also tested for belonging to the station's location.
            if (station->_factoryType == FactoryType::Category)
                return c.db.All<ItemCategoryModel>().TryFind(id) != nullptr;
            const auto* item = c.db.All<ItemModel>().TryFind(id);
            return item && item->_locationId == station->_locationId;
        };
        if (!known(station->_inputId) || !known(station->_outputId))
            faults.push_back(where + " names an unknown input or output");
    }
    for (const auto* item : c.db.All<ItemModel>().Items()) {
        // Holds the ids met while climbing from this item to its parents. If A has parent B and B
        // has parent A, the climb inserts A, then B, and the second A is refused, which proves the
        // loop.
        std::set<std::string> seen;
        for (const ItemModel* at = item; at && !at->_parentItemId.IsEmpty();
             at = c.db.All<ItemModel>().TryFind(at->_parentItemId))
            if (!seen.insert(at->_id.ToString()).second) {
                faults.push_back("item " + item->_id.ToString() + " has a parent chain that loops");
                // Without leaving here the climb would go round for ever. A chain also ends at an
                // item with no parent or at a parent id that matches no row.
                break;
            }
        // An item view draws only its content items' pictures, one layer per category.
        const bool drawn =
            std::any_of(item->_contentItemIds.begin(), item->_contentItemIds.end(), [&](const auto& id) {
                // Content ids that match no row are passed over. An item with no content, or only
                // content of other categories, ends up as not drawn.
                const auto* content = c.db.All<ItemModel>().TryFind(id);
                return content && content->_itemCategoryId == item->_itemCategoryId;
            });
        if (!drawn)
            faults.push_back("item " + item->_id.ToString() +
                             " has no content item of its own category to draw");
    }
    return faults;
}

/// Levels are numbered from 1, level 1 holds the base values and is free and immediate for a group
/// that is there from the start, and no level loses a parameter or a split view.
Faults Upgrades(const Shipped& c) {
    Faults faults;
    const auto allStations = c.db.All<StationModel>().Items(); // a copy: begin and end must match
    for (const auto* upgrade : c.db.All<UpgradeModel>().Items()) {
        const std::string where = "upgrade " + upgrade->_id.ToString();
        // Skipping the rest is needed because front() below requires at least one level.
        if (upgrade->_levels.empty()) {
            faults.push_back(where + " has no levels");
            continue;
        }
        for (std::size_t i = 0; i < upgrade->_levels.size(); ++i) {
            const auto& level = upgrade->_levels[i];
            // The levels are stored in order, so index 0 must carry number 1 and index 2 number 3.
            // A gap or swap shows up at each level that is out of place.
            if (level._level != static_cast<int>(i) + 1)
                faults.push_back(where + " level " + std::to_string(i + 1) + " is numbered " +
                                 std::to_string(level._level));
            // The first level has nothing below it to compare with. Parameters are compared by
            // count, so going from 2 to 1 is a fault, and once a level splits the view the next
            // one must split it too.
            if (i > 0 && (level._parameters.size() < upgrade->_levels[i - 1]._parameters.size() ||
                          (upgrade->_levels[i - 1]._isViewSplit && !level._isViewSplit)))
                faults.push_back(where + " level " + std::to_string(i + 1) +
                                 " drops what the level below had");
        }
        const auto& first = upgrade->_levels.front();
        const auto* group = c.db.All<StationGroupModel>().TryFind(upgrade->_groupId);
        const bool fromStart =
            upgrade->_unlockConditions.empty() && group &&
            std::any_of(
                c.db.All<StationModel>().Items().begin(), c.db.All<StationModel>().Items().end(),
                [&](const StationModel* s) { return s->Group == group && s->_unlockConditions.empty(); });
        // all_of is true for an empty list, so a level without any price counts as free, as does
        // one with only FreePrice entries.
        const bool free = std::all_of(first._prices.begin(), first._prices.end(), [](const auto& price) {
            return dynamic_cast<const FreePrice*>(price.get()) != nullptr;
        });
        if (fromStart && (!free || first._deliveryTime > 0))
            faults.push_back(where +
                             " belongs to a starting station but its first level is not free and immediate");
        // Without a group there are no actions to take base values from, so the comparison below
        // is skipped.
        if (!group)
            continue;
        // Each parameter of level 1 is compared with each production in the group, so in a group
        // with several productions all must share the same base value.
        for (const auto& parameter : first._parameters)
            for (const auto& action : group->Actions)
                if (const auto* production = dynamic_cast<const ItemProductionActionModel*>(action.get())) {
                    // Null when the production has no reward or one of another type; the choice of
                    // the base value below handles that case.
                    const auto* reward =
                        dynamic_cast<const SoftCurrencyReward*>(production->_productionReward.get());
                    // Picks the production's own number for this parameter: its time, its timeout,
                    // or for other names the soft currency amount. Without such a reward the
                    // parameter is compared with itself and so passes.
                    const double base = parameter._propertyName == UpgradePropertyName::ProductionTime
                                            ? production->_productionTime
                                        : parameter._propertyName == UpgradePropertyName::Timeout
                                            ? production->_timeout
                                        : reward ? reward->Amount
                                                 : parameter._value;
                    // Both sides are narrowed to float first. A value such as 0.1 differs between
                    // float and double, so comparing at the higher precision could report equal
                    // content as different.
                    if (static_cast<float>(base) != static_cast<float>(parameter._value))
                        faults.push_back(where + " level 1 does not hold the base value of " +
                                         parameter.ToString());
                }
    }
    // The shop shows the first pick it sells that is still below its level: a shop named by no pick
    // never shows one.
    const auto& picks = c.db.Unique<LogicConfig>().RecommendedUpgrades;
    // A pick whose id matches no upgrade could never be shown, so it is listed by its id.
    for (const auto& pick : picks)
        if (!c.db.All<UpgradeModel>().TryFind(pick.UpgradeId))
            faults.push_back("the recommended " + pick.UpgradeId.ToString() + " is no upgrade");
    // A location without upgrades needs no pick. For the others it is enough that one pick names
    // one of their upgrades; the order of the picks is not checked.
    for (const auto* location : c.db.All<LocationModel>().Items())
        if (!location->Upgrades.empty() &&
            std::none_of(picks.begin(), picks.end(), [&](const UpgradeRecommendation& pick) {
                return std::any_of(location->Upgrades.begin(), location->Upgrades.end(),
                                   [&](const UpgradeModel* u) { return u->_id == pick.UpgradeId; });
            }))
            faults.push_back("no recommended upgrade is sold in " + location->Id().ToString());
    return faults;
}

/// The numbers the mission rules assume: five mood steps, two places per tap, continuations that add
/// something, delivery speed-ups in rising order, locations whose ids sort in progression order.
Faults Tuning(const Shipped& c) {
    Faults faults;
    const auto& logic = c.db.Unique<LogicConfig>();
    if (logic.CustomerWaitingSteps != 5)
        faults.push_back("CustomerWaitingSteps must be 5");
    if (!(logic.MissionContinueAddCustomers > 0) || !(logic.MissionContinueAddTimeSec > 0))
        faults.push_back("a continuation must add customers and time");
    // Neighbouring values may be equal: 30, 60, 60 passes, while 60, 30, 90 fails at the second
    // comparison and 0, 60, 90 at the first.
    if (!(logic.DeliveryVideoSpeedUpFreeSec > 0) ||
        !(logic.DeliveryVideoSpeedUpFreeSec <= logic.DeliveryVideoSpeedUpTimesChange) ||
        !(logic.DeliveryVideoSpeedUpTimesChange <= logic.DeliveryVideoSpeedUpTimeThreshold))
        faults.push_back("the delivery speed-up times must be positive and rising");
    const int queue = c.db.Unique<PlayerModel>().ActionsQueueSize;
    // The remainder alone would let 0 through, hence the separate test: 4 passes, 3 and 0 fail.
    if (queue <= 0 || queue % 2 != 0)
        faults.push_back("ActionsQueueSize must be even: a tap takes two places");
    // Starts empty, which sorts before any non-empty id, so the first location passes.
    std::string previous;
    for (const auto* location : c.db.All<LocationModel>().Items()) {
        // Compares as text, in the order in which the table lists its rows. Numbers therefore need
        // leading zeros: "Location10" after "Location9" would be a fault, "Location10" after
        // "Location09" is not.
        if (location->_id.ToString() <= previous)
            faults.push_back("location " + location->_id.ToString() + " sorts before the one it follows");
        previous = location->_id.ToString();
    }
    return faults;
}

/// Every mission can end; goal targets and countdowns are usable; every goal shows in every language.
Faults Goals(const Shipped& c) {
    Faults faults;
    for (const MissionModel* mission : c.db.All<MissionModel>().Items()) {
        const std::string where = "mission " + mission->Id().ToString();
        // Collected over all goals of the mission and judged after the loop, since any one of them
        // may carry the ending reward.
        bool ends = false;
        for (const QuestModel* goal : mission->Quests) {
            const std::string at = where + " goal " + goal->Id().ToString();
            // May be null; the casts below then all fail and the goal is reported as having no
            // mission reward.
            const IReward* reward = goal->Reward().get();
            ends = ends || dynamic_cast<const MissionEndReward*>(reward);
            if (!dynamic_cast<const MissionEndReward*>(reward) &&
                !dynamic_cast<const MissionFailedReward*>(reward) &&
                !dynamic_cast<const MissionCompleteReward*>(reward))
                faults.push_back(at + " has no mission reward");
            // A goal's trigger either counts up to a target or counts down to zero, and each kind
            // has its own rules. A missing trigger and one of any other type both fall through to
            // the last branch.
            if (const auto* up = dynamic_cast<const TargetValueQuestTrigger*>(goal->Trigger())) {
                if (up->target < 1)
                    faults.push_back(at + " has a target below 1");
                if (!up->ecsTrigger)
                    faults.push_back(at + " has no value source");
            } else if (const auto* down =
                           dynamic_cast<const TargetValueToZeroQuestTrigger*>(goal->Trigger())) {
                if (down->initialValue < 1)
                    faults.push_back(at + " has a time below 1");
                // A countdown has to start from its own initial value, which is why that value is
                // tested above and this flag must be off.
                if (down->fromCurrentPlayerValue)
                    faults.push_back(at + " counts down from the current value: it completes at once");
                if (dynamic_cast<const MissionFailedReward*>(reward))
                    faults.push_back(at + " fails the mission on a countdown");
            } else {
                faults.push_back(at + " has no trigger");
            }
            for (const auto& language : c.texts.Languages()) {
                // The term lookups below answer for the current language, so it is switched first.
                c.texts.SetCurrentLanguage(language);
                // Either form is enough: a plain text is found under the term itself, one that
                // varies with a number under the term with "/other" added.
                for (const auto& term : {goal->TitleTerm(), goal->DescriptionTerm()})
                    if (!c.texts.HasTerm(term) && !c.texts.HasTerm(term + "/other")) // a counted text
                        faults.push_back(at + ": no " + language + " text for \"" + term + "\"");
            }
        }
        // Only MissionEndReward counts here. A mission whose goals merely complete or fail is
        // still reported.
        if (!ends)
            faults.push_back(where + " has no goal that ends it");
    }
    return faults;
}

/// What the goals panel shows is what ends a mission, and what a continuation sells can still win:
/// every mission runs against a clock that ends it (the panel's clock also counts the customers still
/// to come, and a paid continuation always adds time); a customer limit is at least the customers to
/// serve; and where the continuation's extra customers could not make up the shortfall, the mission
/// is lost as soon as so many have walked out that its own customers can no longer win it.
Faults MissionEnds(const Shipped& c) {
    Faults faults;
    // The customers a paid continuation adds; below it decides which missions need a goal on
    // walk-outs at all.
    const int extra = c.db.Unique<LogicConfig>().MissionContinueAddCustomers;
    // Gives the number a goal counts up to, or 0 if its trigger is of another kind. The goal
    // itself must not be null, so callers test that first.
    const auto target = [](const QuestModel* goal) {
        const auto* up = dynamic_cast<const TargetValueQuestTrigger*>(goal->Trigger());
        return up ? static_cast<int>(up->target) : 0;
    };
    for (const MissionModel* mission : c.db.All<MissionModel>().Items()) {
        const std::string where = "mission " + mission->Id().ToString();
        // The goals are sorted by how the panel shows them. Each pointer stays null if the mission
        // has no suitable goal, and the rules below apply only where the goals they need are
        // present.
        const QuestModel *clock = nullptr, *limit = nullptr, *served = nullptr, *walkouts = nullptr;
        for (const QuestModel* goal : mission->Quests) {
            const bool ends = dynamic_cast<const MissionEndReward*>(goal->Reward().get()) != nullptr;
            const bool fails = dynamic_cast<const MissionFailedReward*>(goal->Reward().get()) != nullptr;
            switch (goal->QuestView()) {
            case QuestViewType::TimeLimit:
                // A time limit counts as the clock only if its reward ends the mission; any other
                // leaves the clock found so far in place.
                clock = ends ? goal : clock;
                break;
            case QuestViewType::CustomersLimit:
                limit = goal;
                break;
            case QuestViewType::CustomersServed:
                served = goal;
                break;
            case QuestViewType::CustomersAbandoned:
                // Tested before the assignment below, so it sees the earlier goal. A walk-out goal
                // that does not fail the mission is neither kept nor counted as a second one.
                if (walkouts && fails)
                    faults.push_back(where + " has two goals on customers who walk out");
                walkouts = fails ? goal : walkouts;
                break;
            default:
                break;
            }
        }
        if (!clock)
            faults.push_back(where + " has no closing time that ends it");
        // The panel gives every goal but the customer limit a widget; a fifth one runs under the pause
        // button on a 4:3 screen.
        const auto shown =
            std::count_if(mission->Quests.begin(), mission->Quests.end(), [](const QuestModel* g) {
                return g->QuestView() != QuestViewType::CustomersLimit;
            });
        // Four widgets still fit. A mission with five goals, one of them the customer limit, shows
        // four and passes.
        if (shown > 4)
            faults.push_back(where + " shows " + std::to_string(shown) + " goals, more than the panel holds");
        // The 0 stands for a goal that is absent, so the comparisons below also test the pointers
        // before they use these numbers.
        const int customers = limit ? target(limit) : 0;
        const int toServe = served ? target(served) : 0;
        if (limit && served && toServe > customers)
            faults.push_back(where + " asks for more customers than come");
        // With 5 extra customers and 4 to serve, the continuation alone could win the mission, so
        // neither a walk-out goal nor its target is checked. A mission without a goal on served
        // customers goes on to the rules below.
        if (served && toServe <= extra)
            continue; // a continuation's customers can always make up the rest
        if (!walkouts) {
            faults.push_back(where + " has no goal that loses it when customers walk out");
            // The remaining rules read the target of the walk-out goal, which needs it to exist.
            continue;
        }
        // With 20 customers coming and 15 to serve, 5 may walk out and the mission can still be
        // won; the sixth makes it impossible. The target must therefore be 20 - 15 + 1 = 6: lower
        // loses a winnable mission, higher keeps a lost one running.
        if (limit && served && target(walkouts) != customers - toServe + 1)
            faults.push_back(where + " is lost after " + std::to_string(target(walkouts)) +
                             " walk-outs, not when it can no longer be won (" +
                             std::to_string(customers - toServe + 1) + ")");
        // This also covers missions without a goal on served customers, which the rule above
        // skips: with 10 customers coming, a target of 11 walk-outs is out of reach.
        if (limit && target(walkouts) > customers)
            faults.push_back(where + " can never lose by walk-outs");
    }
    return faults;
}

// Returns the whole file as text. A file that cannot be opened gives an empty string rather than
// an error, so it is the parser that has to deal with it.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the content once and runs each check on it. The steps build on one another: types are
// registered before the tables are built, and the assets exist before the provider, the builder
// and the texts that read through them.
TEST(ShippedContent, ObeysTheRulesThatLoadingCannotCheck) {
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    const std::filesystem::path content = PETAL_GAME_CONTENT;
    engine::FolderFileAccess files(content.string());
    engine::AssetSystem assets(files, "manifest.json");
    app::LabeledAssetProvider provider(assets);
    app::JsonCtxBuilder builder(provider);
    // Kept in a local because the checks reach the tables only through the reference in Shipped.
    const auto db = builder.BuildAsync(nullptr).Result();
    engine::Localization texts;
    engine::MemoryPreferences preferences;
    GameTexts::Load(texts, assets, preferences, {});
    // Stops the test at once if the count is off. With no languages the loops in Terms and Goals
    // would run zero times and pass without having looked at a single text.
    ASSERT_EQ(texts.Languages().size(), 2u);
    const auto atlas = app::AtlasInfoConfig::Parse(ReadFile(content / "atlas_info.json"), "atlas_info.json");
    const Shipped shipped{*db, assets, texts, atlas};

    // Pairs a title for the failure message with a function. A new check takes a Shipped, returns
    // its faults and must be added here to run.
    const std::vector<std::pair<const char*, Faults (*)(const Shipped&)>> checks{
        {"the rows the game asks for by id", FixedRows},
        {"player tuning and logic config", PlayerTuning},
        {"mission orders", MissionOrders},
        {"production", Production},
        {"boosters", Boosters},
        {"bank items", BankItems},
        {"reward views", RewardViews},
        {"terms in every language", Terms},
        {"sprites in the atlases", Sprites},
        {"mission goals", Goals},
        {"how missions end", MissionEnds},
        {"stations and items", Stations},
        {"upgrade levels", Upgrades},
        {"tuning", Tuning},
    };
    for (const auto& [name, check] : checks) {
        const Faults faults = check(shipped);
        std::string listed;
        for (const auto& fault : faults)
            listed += "\n  " + fault;
        // EXPECT rather than ASSERT, so a failing check does not keep the later ones from running,
        // and one run lists the faults of them all.
        EXPECT_TRUE(faults.empty()) << name << ":" << listed;
    }
}

} // namespace
} // namespace game
