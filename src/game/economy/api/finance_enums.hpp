// Small enumerations shared by the economy and its users. The flag types combine with `|` and are
// tested with `HasFlag`.
#pragma once

#include <concepts>
#include <cstdint>

namespace game {

/// Flags. `NonRich` asks for a label without rich-text sprite tags.
enum class LabelOptions : std::int32_t { Default = 2, NonRich = 4 };
/// Flags. `DisableNotify` suppresses the reward popup of a grant (and the wait for the popup queue).
enum class RewardViewOptions : std::int32_t { Default = 0, DisableNotify = 2 };
enum class PurchaseAnalyticsType : std::int32_t { Default = 0, Offers = 1 };
enum class ShopType : std::int32_t { Default = 0, Offers = 1, Packs = 2 };
enum class TimerStatus : std::int32_t { None = 0, JustCompleted = 1, Active = 2 };
/// Flags: the badges of a bank item's widget. `Default` has the value of `None`; no member is 0 or 2.
enum class LabelPresetType : std::int32_t {
    None = 1,
    Default = 1,
    BestOffer = 4,
    BuyersChoice = 8,
    ExtraHearts = 16,
    Cat = 32,
};

template <typename E>
concept FinanceFlags =
    std::same_as<E, LabelOptions> || std::same_as<E, RewardViewOptions> || std::same_as<E, LabelPresetType>;

template <FinanceFlags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
template <FinanceFlags E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
/// True when every bit of `flag` is set in `value`.
template <FinanceFlags E>
constexpr bool HasFlag(E value, E flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

} // namespace game
