// Value operations and text forms of the economy's prices, rewards, reward nodes and bank rows.
#include "foundation/random/global_random.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/price_processor.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/reward_nodes.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"

#include <charconv>

namespace game {

namespace {

// Orders two prices of one type by amount, so 5 against 8 gives -1 and 8 against 5 gives 1. The
// same object gives 0 without a look at the amount, and a null price sorts below every real one.
template <typename P>
int CompareAmounts(const P& self, const P* other) {
    if (other == &self)
        return 0;
    if (!other)
        return 1;
    return self._amount < other->_amount ? -1 : (self._amount > other->_amount ? 1 : 0);
}

// Compares with a price known only by its interface. Null is answered before the cast, so it gives
// 1 as in CompareAmounts instead of throwing. Amounts of different currencies have no common
// order, so a price of another type throws, and a list of mixed prices can't be sorted with this.
template <typename P>
int CompareAny(const P& self, const IPrice* other) {
    if (!other)
        return 1;
    if (const auto* typed = dynamic_cast<const P*>(other))
        return CompareAmounts(self, typed);
    // typeid on a reference to a polymorphic object gives the runtime type, so the message names
    // the class actually passed rather than IPrice.
    const IPrice& o = *other;
    throw runtime::ArgumentException("Cannot compare " + detail::QualifiedName(typeid(P)) + " and " +
                                     detail::ShortName(typeid(o)));
}

// Shared failure of the GetAddition methods. It never returns, which is why they can use the cast
// pointer right after the check. A null reward is reported as "null", since typeid can't be
// applied through a null pointer.
[[noreturn]] void ThrowCannotAdd(const IReward& self, const IReward* other) {
    throw runtime::InvalidOperationException(runtime::Format(
        "Types: '{0}' and '{1}' cannot be added up! If this addition is intended, provide an explicit "
        "implementation.",
        detail::QualifiedName(typeid(self)),
        other ? detail::QualifiedName(typeid(*other)) : std::string("null")));
}

// Writes the fewest digits that still read back as the same double, whatever the locale: 5.0 gives
// "5" and 0.5 gives "0.5". to_chars adds no terminating zero, so the end of the text comes from
// result.ptr. The longest such form of a double is well under 64 characters.
std::string Shortest(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string FreePrice::ToString() const {
    return "FreePrice";
}

// Gives a new price and leaves this one as it is, so a price shared between several holders can be
// multiplied freely. The product is not rounded.
std::shared_ptr<SoftCurrencyPrice> SoftCurrencyPrice::GetMultiplied(double factor) const {
    return std::make_shared<SoftCurrencyPrice>(_amount * factor);
}
int SoftCurrencyPrice::CompareTo(const SoftCurrencyPrice* other) const {
    return CompareAmounts(*this, other);
}
int SoftCurrencyPrice::CompareToAny(const IPrice* other) const {
    return CompareAny(*this, other);
}
std::string SoftCurrencyPrice::ToString() const {
    return "SoftCurrencyPrice=" + ScientificNotation::ToShortString(_amount);
}

std::shared_ptr<HardCurrencyPrice> HardCurrencyPrice::GetMultiplied(double factor) const {
    return std::make_shared<HardCurrencyPrice>(_amount * factor);
}
int HardCurrencyPrice::CompareTo(const HardCurrencyPrice* other) const {
    return CompareAmounts(*this, other);
}
int HardCurrencyPrice::CompareToAny(const IPrice* other) const {
    return CompareAny(*this, other);
}
std::string HardCurrencyPrice::ToString() const {
    return "HardCurrencyPrice=" + ScientificNotation::ToShortString(_amount);
}

std::string GameResourcePrice::ToString() const {
    return _id.ToString() + "=" + ScientificNotation::ToShortString(_amount);
}

// With n of 1 or less the very same price object comes back, so n = 0 doesn't make a purchase
// free. Null passes through as null. A price that can't be multiplied is logged and returned at
// its single amount; the caller can't tell this from the result.
std::shared_ptr<IPrice> PriceExtensions::GetMultiplied(const std::shared_ptr<IPrice>& price, int n) {
    if (n <= 1 || !price)
        return price;
    if (const auto* multipliable = dynamic_cast<const IMultiplicablePrice*>(price.get()))
        return multipliable->GetMultipliedPrice(n);
    const IPrice& p = *price;
    runtime::Log::Error("Cannot multiply price of type " + detail::QualifiedName(typeid(p)));
    return price;
}

std::string EmptyReward::ToString() const {
    return "EmptyReward";
}

// An empty view id falls back to the soft currency icon. The test comes before the move and only
// one branch runs, so viewId is read while it still holds its text.
SoftCurrencyReward::SoftCurrencyReward(double amount, std::string viewId)
    : Amount(amount)
    , _viewId(viewId.empty() ? std::string(SoftCurrencyIconId) : std::move(viewId)) {}

std::shared_ptr<SoftCurrencyReward> SoftCurrencyReward::GetMultiplied(double factor) const {
    return std::make_shared<SoftCurrencyReward>(Amount * factor);
}
// The sum keeps this reward's view id and ignores the other's, so a.GetAddition(b) and
// b.GetAddition(a) can differ in icon. Null or another reward type throws.
std::shared_ptr<IReward> SoftCurrencyReward::GetAddition(const IReward* other) const {
    const auto* typed = other ? dynamic_cast<const SoftCurrencyReward*>(other) : nullptr;
    if (!typed)
        ThrowCannotAdd(*this, other);
    return std::make_shared<SoftCurrencyReward>(Amount + typed->Amount, _viewId);
}
std::string SoftCurrencyReward::ToString() const {
    return runtime::Format("SoftCurrencyReward {0:0.00}", Amount);
}

// An empty analytics id is built from the amount behind "hard_", so rewards of different sizes can
// be told apart without naming each one.
HardCurrencyReward::HardCurrencyReward(double amount, std::string viewId, std::string analyticsId)
    : Amount(amount)
    , _viewId(viewId.empty() ? std::string(HardCurrencyIconId) : std::move(viewId))
    , _analyticsId(analyticsId.empty() ? runtime::Format("hard_{0}", amount) : std::move(analyticsId)) {}

std::shared_ptr<IReward> HardCurrencyReward::GetAddition(const IReward* other) const {
    const auto* typed = other ? dynamic_cast<const HardCurrencyReward*>(other) : nullptr;
    if (!typed)
        ThrowCannotAdd(*this, other);
    // Only the view id is handed on; an analytics id given to this reward describes the old amount
    // and is not passed to the sum.
    return std::make_shared<HardCurrencyReward>(Amount + typed->Amount, _viewId);
}
std::string HardCurrencyReward::ToString() const {
    return "HardCurrencyReward " + ScientificNotation::ToShortString(Amount);
}

// Uses the shortest number form rather than the abbreviated one of ToString, so an amount of 3
// ends the id with "_3".
std::string GameResourceReward::AnalyticsId() const {
    return Id.ToString() + "_" + Shortest(Amount);
}
std::shared_ptr<IReward> GameResourceReward::GetAddition(const IReward* other) const {
    const auto* typed = other ? dynamic_cast<const GameResourceReward*>(other) : nullptr;
    // The type alone is not enough here: one class stands for many resources, so the ids must
    // match too before the amounts may be added.
    if (!typed || typed->Id != Id)
        ThrowCannotAdd(*this, other);
    return std::make_shared<GameResourceReward>(Id, Amount + typed->Amount);
}
std::string GameResourceReward::ToString() const {
    return Id.ToString() + " " + ScientificNotation::ToShortString(Amount);
}

// A null part adds no text but keeps its comma, so three parts with a null in the middle read
// "PackReward(a,,c)".
std::string PackReward::ToString() const {
    std::string parts;
    for (std::size_t i = 0; i < Rewards.size(); ++i)
        parts += (i ? "," : "") + (Rewards[i] ? Rewards[i]->ToString() : std::string());
    return "PackReward(" + parts + ")";
}

std::string ChestReward::ToString() const {
    return "[Chest " + _viewId + " " + Term + "]";
}

// Draws the amounts anew on each call, so a caller that shows and grants the same chest must keep
// one result and use it for both. Drawn rewards come first in the order of the conditionals, then
// the fixed ones. Those are shared with the chest, not cloned.
std::vector<std::shared_ptr<IReward>> ChestReward::GetRewards(foundation::GlobalRandom& random) const {
    std::vector<std::shared_ptr<IReward>> rewards;
    for (const auto& conditional : Conditionals) {
        if (!conditional)
            continue;
        const double amount = conditional->GetAmount(random);
        // Every conditional that is not the hard kind pays out soft currency, so a new kind needs
        // its own branch here.
        if (dynamic_cast<const HardChestConditional*>(conditional.get()))
            rewards.push_back(std::make_shared<HardCurrencyReward>(amount));
        else
            rewards.push_back(std::make_shared<SoftCurrencyReward>(amount));
    }
    rewards.insert(rewards.end(), AdditionalRewards.begin(), AdditionalRewards.end());
    return rewards;
}

// The node gives the general resource reward under the currency's id, so the rewards of two such
// nodes can be added up by their matching ids.
std::shared_ptr<IReward> SoftCurrencyRewardNode::CreateReward() const {
    return std::make_shared<GameResourceReward>(GameResourceId::SoftCurrency, _amount);
}
std::shared_ptr<IReward> HardCurrencyRewardNode::CreateReward() const {
    return std::make_shared<GameResourceReward>(GameResourceId::HardCurrency, _amount);
}
// Lives are whole: the cast cuts off a fraction, so 2.9 gives 2.
std::shared_ptr<IReward> LivesRewardNode::CreateReward() const {
    return std::make_shared<PlayerLivesReward>(static_cast<int>(_amount), std::string());
}
std::shared_ptr<IReward> GameResourceRewardNode::CreateReward() const {
    return std::make_shared<GameResourceReward>(_resourceId.ToString(), _amount);
}

// A stored 0 means that no multiplier is set; it becomes an empty optional so that callers can't
// calculate with it.
std::optional<float> BankItemModel::FakePriceMult() const {
    if (_fakePriceMult == 0)
        return std::nullopt;
    return _fakePriceMult;
}

// Without a reward the text is the id and a trailing space.
std::string BankItemModel::ToString() const {
    return _id.ToString() + " " + (_reward ? _reward->ToString() : std::string());
}

} // namespace game
