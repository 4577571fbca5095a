/*
 * Describes the economy's data to the type registry: ids, enums, prices, rewards, the bank item
 * model, the components and the saved finance record. `RegisterEconomyTypes` is the entry point
 * and runs the local helpers one after another on the same module builder. Two templates carry the
 * repeated work, `Id` for string ids and `Data` for fields marked as data members. The registered
 * strings are separate from the C++ names, so renaming a class or member in code doesn't change
 * its registered name.
 */
#include "game/economy/api/register_economy_types.hpp"

#include "app/configdb/db_marks.hpp"
#include "app/persistence/profile_type_keys.hpp"
#include "ecs/context_info.hpp"
#include "foundation/json/abstract_converter.hpp"
#include "foundation/json/generic_id_converter.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_global_data.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/reward_nodes.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank/bank_modules.hpp"
#include "game/economy/economy_modules.hpp"
#include "game/monetization/api/offer_models.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace {

using app::DataMember;

// Registers a string id type with a JSON converter made for exactly that type, so each id type
// gets its own `GenericIdConverter`. `T` must have an accessible string member `_id`.
template <typename T>
void Id(runtime::ModuleBuilder& m, std::string name) {
    m.Struct<T>(std::move(name))
        .template Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::GenericIdConverter<T>>())
        .Field("_id", static_cast<std::string T::*>(&T::_id));
}

// Adds one field under `key` and marks it with `DataMember`. `T` is deduced from both the builder
// and the member pointer, and the two must agree, so the field has to be declared in the class
// itself; a member inherited from a base would not compile here without a cast like the one in
// `Id`.
template <typename T, typename M>
void Data(runtime::ClassBuilder<T>& b, std::string key, M T::* field) {
    b.Field(std::move(key), field).template With<DataMember>();
}

// Enums are listed value by value, so a new enumerator has to be added here by hand to be
// registered. Those marked with `Flags` hold combinable values, while the others hold one value at
// a time.
void RegisterIdsAndEnums(runtime::ModuleBuilder& m) {
    Id<GameResourceId>(m, "Game.Finance.GameResourceId");
    Id<DisplayTag>(m, "Game.Finance.DisplayTag");
    Id<BankCategory>(m, "Game.Finance.BankCategory");
    m.Enum<LabelOptions>("Game.Finance.LabelOptions")
        .Flags()
        .Value("Default", LabelOptions::Default)
        .Value("NonRich", LabelOptions::NonRich);
    m.Enum<RewardViewOptions>("Game.Finance.RewardViewOptions")
        .Flags()
        .Value("Default", RewardViewOptions::Default)
        .Value("DisableNotify", RewardViewOptions::DisableNotify);
    m.Enum<PurchaseAnalyticsType>("Game.Finance.PurchaseAnalyticsType")
        .Value("Default", PurchaseAnalyticsType::Default)
        .Value("Offers", PurchaseAnalyticsType::Offers);
    m.Enum<ShopType>("Game.Finance.ShopType")
        .Value("Default", ShopType::Default)
        .Value("Offers", ShopType::Offers)
        .Value("Packs", ShopType::Packs);
    m.Enum<TimerStatus>("Game.Finance.TimerStatus")
        .Value("None", TimerStatus::None)
        .Value("JustCompleted", TimerStatus::JustCompleted)
        .Value("Active", TimerStatus::Active);
    // As flags, one label value can carry several presets at once, for example `BestOffer`
    // together with `Cat`.
    m.Enum<LabelPresetType>("Game.Finance.Bank.LabelPresetType")
        .Flags()
        .Value("None", LabelPresetType::None)
        .Value("BestOffer", LabelPresetType::BestOffer)
        .Value("BuyersChoice", LabelPresetType::BuyersChoice)
        .Value("ExtraHearts", LabelPresetType::ExtraHearts)
        .Value("Cat", LabelPresetType::Cat);
    m.Enum<ChestReward::Options>("Game.Finance.Reward.ChestReward.Options")
        .Flags()
        .Value("None", ChestReward::Options::None)
        .Value("DisableCloseWindow", ChestReward::Options::DisableCloseWindow);
}

// Registers each price under `IPrice` and each reward under `IReward`, the interfaces through
// which other code holds them. A new kind needs its own entry with the interface and its data
// fields.
void RegisterPricesAndRewards(runtime::ModuleBuilder& m) {
    // Has no data fields, so the whole registration fits in one chain.
    m.Class<FreePrice>("Game.Finance.Price.FreePrice").Implements<IPrice>();
    {
        // The builder is kept in a named variable because `Data` takes it by non-const reference,
        // which can't bind to a temporary. The braces let every class reuse the name `b`.
        auto b = m.Class<SoftCurrencyPrice>("Game.Finance.Price.SoftCurrencyPrice");
        b.Implements<IPrice>();
        Data(b, "_amount", &SoftCurrencyPrice::_amount);
    }
    {
        auto b = m.Class<HardCurrencyPrice>("Game.Finance.Price.HardCurrencyPrice");
        b.Implements<IPrice>();
        Data(b, "_amount", &HardCurrencyPrice::_amount);
    }
    {
        auto b = m.Class<GameResourcePrice>("Game.Finance.Price.GameResourcePrice");
        b.Implements<IPrice>();
        // A resource price needs both fields: which resource is paid and how much of it.
        Data(b, "_id", &GameResourcePrice::_id);
        Data(b, "_amount", &GameResourcePrice::_amount);
    }
    m.Class<EmptyReward>("Game.Finance.Reward.EmptyReward").Implements<IReward>();
    {
        auto b = m.Class<SoftCurrencyReward>("Game.Finance.Reward.SoftCurrencyReward");
        b.Implements<IReward>();
        // The keys of rewards differ from those of prices: a price's amount is registered as
        // "_amount" with the underscore, a reward's as "Amount".
        Data(b, "Amount", &SoftCurrencyReward::Amount);
        // Key and member differ here: the member `_viewId` is registered as "ViewId". Data that
        // uses the key depends on the string, not on the member's name.
        Data(b, "ViewId", &SoftCurrencyReward::_viewId);
    }
    {
        auto b = m.Class<HardCurrencyReward>("Game.Finance.Reward.HardCurrencyReward");
        b.Implements<IReward>();
        Data(b, "Amount", &HardCurrencyReward::Amount);
        Data(b, "ViewId", &HardCurrencyReward::_viewId);
        Data(b, "AnalyticsId", &HardCurrencyReward::_analyticsId);
    }
    {
        auto b = m.Class<GameResourceReward>("Game.Finance.Reward.GameResourceReward");
        b.Implements<IReward>();
        Data(b, "Id", &GameResourceReward::Id);
        Data(b, "Amount", &GameResourceReward::Amount);
        Data(b, "ViewId", &GameResourceReward::_viewId);
    }
    {
        // A pack has no amount of its own; what it gives is in `Rewards`.
        auto b = m.Class<PackReward>("Game.Finance.Reward.PackReward");
        b.Implements<IReward>();
        Data(b, "ViewId", &PackReward::_viewId);
        Data(b, "AnalyticsId", &PackReward::_analyticsId);
        Data(b, "Rewards", &PackReward::Rewards);
    }
    {
        auto b = m.Class<ChestReward>("Game.Finance.Reward.ChestReward");
        b.Implements<IReward>();
        Data(b, "Term", &ChestReward::Term);
        Data(b, "ViewId", &ChestReward::_viewId);
        Data(b, "Conditionals", &ChestReward::Conditionals);
        Data(b, "FakePriceMult", &ChestReward::FakePriceMult);
        Data(b, "PercentOff", &ChestReward::PercentOff);
    }
}

// Registers the bank item as a database entity. Its keys repeat the member names with the leading
// underscore, unlike the reward keys above, so a field added here should follow that form to match
// its neighbours.
void RegisterBankItem(runtime::ModuleBuilder& m) {
    using B = BankItemModel;
    auto b = m.Class<B>("Game.Configs.Models.BankItemModel");
    b.Implements<app::IDbEntity>();
    Data(b, "_id", &B::_id);
    Data(b, "_viewFilters", &B::_viewFilters);
    Data(b, "_viewId", &B::_viewId);
    // Price and reward are fields of the item, so their concrete classes are registered separately
    // in `RegisterPricesAndRewards`.
    Data(b, "_price", &B::_price);
    Data(b, "_reward", &B::_reward);
    Data(b, "_offer", &B::_offer);
    Data(b, "_offerWindow", &B::_offerWindow);
    Data(b, "_purchaseAnalyticsType", &B::_purchaseAnalyticsType);
    Data(b, "_shopType", &B::_shopType);
    Data(b, "_categoryId", &B::_categoryId);
    Data(b, "_titleTerm", &B::_titleTerm);
    Data(b, "_description", &B::_description);
    Data(b, "_fakePriceMult", &B::_fakePriceMult);
    Data(b, "_label", &B::_label);
}

// Declares the components, each tagged with `GameCtx`, then the entry structs and the profile
// record. A new component of this context needs the same tag.
void RegisterComponentsAndRecord(runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<CGameResources>(m, "Game.Finance.CGameResources").Attr<GameCtx>();
    ecs::DeclareComponent<CDisplayTagsEnabled>(m, "Game.Finance.CDisplayTagsEnabled").Attr<GameCtx>();
    ecs::DeclareComponent<CActiveBankItems>(m, "Game.Finance.CActiveBankItems").Attr<GameCtx>();
    ecs::DeclareComponent<CBankItemOfferTime>(m, "Game.Finance.CBankItemOfferTime").Attr<GameCtx>();
    ecs::DeclareComponent<CLastPurchaseTime>(m, "Game.Finance.CLastPurchaseTime").Attr<GameCtx>();
    ecs::DeclareComponent<CLastTimeoutTime>(m, "Game.Finance.CLastTimeoutTime").Attr<GameCtx>();
    ecs::DeclareComponent<CBankItemsUpdateRequest>(m, "Game.Finance.CBankItemsUpdateRequest").Attr<GameCtx>();

    // Uses plain `Field` calls, as do `TimeItem` and the record below, so these fields don't get
    // the `DataMember` mark that `Data` adds.
    m.Struct<ResourceItem>("Game.Finance.ResourceItem")
        .Field("Key", &ResourceItem::Key)
        .Field("Value", &ResourceItem::Value);
    m.Struct<TimeItem>("Game.Finance.TimeItem").Field("Key", &TimeItem::Key).Field("Value", &TimeItem::Value);
    using D = FinanceGlobalData;
    // Registered through the profile's own function and under a "Serialization." name, not
    // "Game.Finance." like the types around it. A new member of the record must be listed here to
    // be registered with it.
    app::RegisterProfileRecord<D>(m, "Serialization.FinanceGlobalData")
        .Field("Resources", &D::Resources)
        .Field("PurchaseTime", &D::PurchaseTime)
        .Field("DisplayTime", &D::DisplayTime)
        .Field("DisplayTags", &D::DisplayTags)
        .Field("TimeoutTime", &D::TimeoutTime)
        .Field("ActiveItems", &D::ActiveItems);
}

} // namespace

// Runs from the offer contracts through ids, prices and rewards to the bank item that refers to
// them, then the components, and ends with the bank module's own types.
void RegisterEconomyTypes(runtime::ModuleBuilder& module) {
    RegisterOfferContracts(module);
    RegisterIdsAndEnums(module);
    RegisterPricesAndRewards(module);
    RegisterBankItem(module);
    RegisterComponentsAndRecord(module);
    RegisterBankTypes(module);
}

} // namespace game
