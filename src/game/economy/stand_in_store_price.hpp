// Store prices until the store itself is connected: no product can be paid (the bank's buy buttons of
// store items stay disabled, and a payment fails with the reason "StoreUnavailable"), and the price
// label is the localized "Store/Unavailable" ("Soon"), which holds no number, so no crossed-out price
// is made from it.
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace engine {
class Localization;
}

namespace game {

class StandInInappPriceProcessor final : public PriceProcessor<InappPrice> {
public:
    static constexpr const char* PlaceholderTerm = "Store/Unavailable";
    using Inject = runtime::di::Inject<std::shared_ptr<engine::Localization>>;
    /// `texts` may be null: the label is then the term itself.
    explicit StandInInappPriceProcessor(std::shared_ptr<engine::Localization> texts);

protected:
    bool DoIsEnough(const InappPrice&) override { return false; }
    runtime::Task<> DoProcessAsync(std::shared_ptr<InappPrice> price) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<InappPrice> price,
                                               LabelOptions options) override;

private:
    std::shared_ptr<engine::Localization> _texts;
};

} // namespace game
