// The polymorphic bases of the economy: what can be paid (`IPrice`), what can be granted (`IReward`),
// the bank's visibility rules (`IViewFilter`), the optional capabilities of prices and rewards, and how
// a grant is presented (`RewardViewData`). Configuration rows and saved records hold prices and
// rewards as shared objects read from the {"t", "v"} envelope; a price or reward is identified by the
// object, never by value, so keep the `shared_ptr` you were given.
#pragma once

#include "game/economy/api/finance_enums.hpp"

#include <memory>
#include <optional>
#include <string>

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// Anything that can be paid.
class IPrice {
public:
    virtual ~IPrice() = default;
    /// The text form (shown in configuration texts and logs); a class without one writes "".
    virtual std::string ToString() const { return {}; }
};

/// Anything that can be granted.
class IReward {
public:
    virtual ~IReward() = default;
    /// The name of the icon or view that shows the reward; "" for none.
    virtual std::string ViewId() const { return {}; }
    virtual std::string ToString() const { return {}; }
};

class ViewFilterCtx;

/// A configured rule of visibility and purchasability, evaluated on a `ViewFilterCtx`; the filter
/// classes are the bank's ("ViewFilters.<class>").
class IViewFilter {
public:
    virtual ~IViewFilter() = default;
    virtual bool CanDisplay(const ViewFilterCtx& ctx) const = 0;
    virtual bool CanPurchase(const ViewFilterCtx& ctx) const = 0;
};

/// The id an analytics event reports for a price or reward.
class IAnalyticsItem {
public:
    virtual ~IAnalyticsItem() = default;
    virtual std::string AnalyticsId() const = 0;
};

/// A reward that can be summed with another of its kind.
class IAddable {
public:
    virtual ~IAddable() = default;
    /// A new reward, the sum; both operands stay unchanged. Another pairing (class, resource, null) is
    /// an `InvalidOperationException` "Types: '<a>' and '<b>' cannot be added up! ...".
    virtual std::shared_ptr<IReward> GetAddition(const IReward* other) const = 0;
};

/// A price or reward that can be scaled into a new object of its class.
template <typename T>
class IMultiplicable {
public:
    virtual ~IMultiplicable() = default;
    virtual std::shared_ptr<T> GetMultiplied(double factor) const = 0;
};

/// The class-independent face of a multipliable price (what `PriceExtensions::GetMultiplied` uses).
class IMultiplicablePrice {
public:
    virtual ~IMultiplicablePrice() = default;
    virtual std::shared_ptr<IPrice> GetMultipliedPrice(double factor) const = 0;
};

/// A reward whose amount can be overwritten in place.
class IReplaceable {
public:
    virtual ~IReplaceable() = default;
    virtual void Replace(double amount) = 0;
};

/// A reward class (or a base of reward classes) whose grants never raise a reward popup: mission
/// results, mission income and upgrades implement it. The popup queue tests it with `dynamic_cast`, so
/// derived classes count too.
class INoNoticeReward {
public:
    virtual ~INoNoticeReward() = default;
};

/// How a grant is presented: the popup's title text (none for no title) and the options.
class IRewardViewData {
public:
    virtual ~IRewardViewData() = default;
    virtual const std::optional<std::string>& Info() const = 0;
    virtual RewardViewOptions Options() const = 0;
};

/// The value form of the view data; the default is no info and `RewardViewOptions::Default`.
class RewardViewData final : public IRewardViewData {
public:
    RewardViewData() = default;
    explicit RewardViewData(std::string info)
        : _info(std::move(info)) {}
    explicit RewardViewData(RewardViewOptions options)
        : _options(options) {}
    RewardViewData(std::optional<std::string> info, RewardViewOptions options)
        : _info(std::move(info))
        , _options(options) {}

    const std::optional<std::string>& Info() const override { return _info; }
    RewardViewOptions Options() const override { return _options; }
    bool NotifyDisabled() const { return HasFlag(_options, RewardViewOptions::DisableNotify); }

private:
    std::optional<std::string> _info;
    RewardViewOptions _options = RewardViewOptions::Default;
};

/// Registers the three bases with the envelope converter ("Game.Finance.Models.IPrice",
/// "Game.Finance.Models.IReward", "Game.Finance.Bank.IViewFilter").
void RegisterFinanceContracts(runtime::ModuleBuilder& module);

} // namespace game
