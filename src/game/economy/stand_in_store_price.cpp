/*
 * Stands in for store prices by failing every payment and returning a placeholder as the price
 * label, both as tasks that are already complete.
 */
#include "game/economy/stand_in_store_price.hpp"

#include "engine/text/localization.hpp"

namespace game {

StandInInappPriceProcessor::StandInInappPriceProcessor(std::shared_ptr<engine::Localization> texts)
    : _texts(std::move(texts)) {}

runtime::Task<> StandInInappPriceProcessor::DoProcessAsync(std::shared_ptr<InappPrice>) {
    // The failure is carried by the task, so the caller meets it when awaiting, not at the call.
    return runtime::Task<>::FromException(
        std::make_exception_ptr(PurchaseFailureException("StoreUnavailable")));
}

runtime::Task<std::string> StandInInappPriceProcessor::DoGetLabelAsync(std::shared_ptr<InappPrice>,
                                                                       LabelOptions) {
    // Checked first so that a missing term, like missing texts, yields the literal
    // "Store/Unavailable".
    const bool known = _texts && _texts->HasTerm(PlaceholderTerm);
    return runtime::Task<std::string>::FromResult(known ? _texts->Get(PlaceholderTerm)
                                                        : std::string(PlaceholderTerm));
}

} // namespace game
