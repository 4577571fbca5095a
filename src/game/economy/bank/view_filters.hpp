// The bank's view filters: small configured rules of when an item may be shown and bought. Type keys
// "ViewFilters.<class>"; each reads at most one configured member. The booster screens evaluate the
// same classes on a context of their own, without a locations service or configuration: the rules
// that need one answer false there.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "app/tableimport/import_class_fwd.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/view_filter_ctx.hpp"

#include <string>
#include <utility>

namespace runtime {
class ModuleBuilder;
}

namespace game {

class AlwaysDisplayViewFilter final : public IViewFilter {
public:
    static app::ImportClass<AlwaysDisplayViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx&) const override { return true; }
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
};

class OnApplicationEnterViewFilter final : public IViewFilter {
public:
    static app::ImportClass<OnApplicationEnterViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx&) const override { return true; }
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
};

/// Shown until the cat is unlocked.
class CatViewFilter final : public IViewFilter {
public:
    static app::ImportClass<CatViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
};

/// Shown and bought until the item's first purchase.
class OneTimePurchaseViewFilter final : public IViewFilter {
public:
    static app::ImportClass<OneTimePurchaseViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx& ctx) const override { return CanDisplay(ctx); }
};

/// Shown once obtained (a resource entry of the item's id, a purchase of it, or a bought pack that
/// holds it); never bought.
class EverPurchasedViewFilter final : public IViewFilter {
public:
    static app::ImportClass<EverPurchasedViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx&) const override { return false; }
};

/// Shown while its display tag is enabled.
class OnlyWhenEnabledViewFilter final : public IViewFilter {
public:
    OnlyWhenEnabledViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit OnlyWhenEnabledViewFilter(std::string value)
        : _tag(std::move(value)) {}
    static app::ImportClass<OnlyWhenEnabledViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx& ctx) const override { return CanDisplay(ctx); }
    DisplayTag _tag; ///< "_tag"
};

/// Shown while the player has no lives.
class OutOfLivesViewFilter final : public IViewFilter {
public:
    static app::ImportClass<OutOfLivesViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx& ctx) const override { return CanDisplay(ctx); }
};

/// Shown once the current mission was replayed more than `ReplayCountExclusive` times.
class ReplayMissionOfferConditionViewFilter final : public IViewFilter {
public:
    ReplayMissionOfferConditionViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit ReplayMissionOfferConditionViewFilter(double value)
        : ReplayCountExclusive(value) {}
    static app::ImportClass<ReplayMissionOfferConditionViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx& ctx) const override { return CanDisplay(ctx); }
    double ReplayCountExclusive = 0; ///< "ReplayCountExclusive"
};

/// Shown in one location; false without a locations service.
class LocationViewFilter final : public IViewFilter {
public:
    LocationViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit LocationViewFilter(std::string value)
        : LocationId(std::move(value)) {}
    static app::ImportClass<LocationViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
    app::DbEntityId LocationId; ///< "LocationId"
};

/// Shown during one mission; false without a locations service or a current mission.
class MissionViewFilter final : public IViewFilter {
public:
    MissionViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit MissionViewFilter(std::string value)
        : MissionId(std::move(value)) {}
    static app::ImportClass<MissionViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
    app::DbEntityId MissionId; ///< "MissionId"
};

/// Shown on the first location entry of a run when the last save is older than the threshold.
class AbsenteeOfferConditionViewFilter final : public IViewFilter {
public:
    AbsenteeOfferConditionViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit AbsenteeOfferConditionViewFilter(double value)
        : AbstentionSpanMin(value) {}
    static app::ImportClass<AbsenteeOfferConditionViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
    double AbstentionSpanMin = 0; ///< "AbstentionSpanMin"
};

/// Shown on the first location entry of a run when the player has paid nothing for longer than the
/// threshold (counted from the last paid purchase, else from the earliest offer). Needs the
/// configuration.
class NonPayingCustomerConditionViewFilter final : public IViewFilter {
public:
    NonPayingCustomerConditionViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit NonPayingCustomerConditionViewFilter(double value)
        : NoPurchasesTimerMin(value) {}
    static app::ImportClass<NonPayingCustomerConditionViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
    double NoPurchasesTimerMin = 0; ///< "NoPurchasesTimerMin"
};

/// A countdown from the item's offer time; once over, the active item is neither shown as available
/// nor bought.
class LimitedTimeOfferViewFilter final : public IViewFilter, public IViewFilterHasDuration {
public:
    LimitedTimeOfferViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit LimitedTimeOfferViewFilter(float value)
        : _durationSec(value) {}
    static app::ImportClass<LimitedTimeOfferViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx& ctx) const override { return CanDisplay(ctx); }
    float DurationSec() const override { return _durationSec; }
    /// The full duration before the first offer.
    float GetRemainingSec(const ViewFilterCtx& ctx) const override;
    float _durationSec = 0; ///< "_durationSec"
};

/// A cooldown from the later of the item's purchase and timeout times.
class TimeoutAfterBuyViewFilter final : public IViewFilter, public IViewFilterHasDuration {
public:
    TimeoutAfterBuyViewFilter() = default;
    /// The configured member, as an import reads it from the column "value".
    explicit TimeoutAfterBuyViewFilter(float value)
        : _durationSec(value) {}
    static app::ImportClass<TimeoutAfterBuyViewFilter> DescribeImport();
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
    bool CanPurchase(const ViewFilterCtx& ctx) const override { return CanDisplay(ctx); }
    float DurationSec() const override { return _durationSec; }
    /// 0 when never bought nor timed out.
    float GetRemainingSec(const ViewFilterCtx& ctx) const override;
    float _durationSec = 0; ///< "_durationSec"
};

/// Registers every filter class ("Game.Finance.Bank.ViewFilters.<class>") with its member.
void RegisterViewFilters(runtime::ModuleBuilder& module);

} // namespace game
