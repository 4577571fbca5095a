/*
 * Keeps the list of granted store transactions in the game context and copies it to and from the
 * profile record. Adding and loading both end with `CommitChanges`, and a repeated id leaves the
 * list untouched.
 */
#include "game/monetization/purchases/granted_purchases.hpp"

#include "game/shell/api/game_contexts.hpp"

#include <algorithm>

namespace game {

bool IsTransactionGranted(GameContext& game, const std::string& transactionId) {
    const auto* granted = game.Get<CGrantedTransactions>();
    return granted &&
           std::find(granted->Value.begin(), granted->Value.end(), transactionId) != granted->Value.end();
}

void AddGrantedTransaction(GameContext& game, const std::string& transactionId) {
    if (IsTransactionGranted(game, transactionId))
        return;
    game.Add<CGrantedTransactions>(true).Value.push_back(transactionId);
    game.CommitChanges<CGrantedTransactions>();
}

std::shared_ptr<InappPurchasesData> InappPurchasesSerializer::DoSerialize() {
    auto record = std::make_shared<InappPurchasesData>();
    // Without the component the record's field stays unset, which differs from an empty list;
    // `DoDeserialize` turns both into an empty list.
    if (const auto* granted = _game.Get<CGrantedTransactions>())
        record->GrantedTransactions = granted->Value;
    return record;
}

void InappPurchasesSerializer::DoDeserialize(const InappPurchasesData& record) {
    auto& granted = _game.Add<CGrantedTransactions>(true);
    granted.Value = record.GrantedTransactions.value_or(std::vector<std::string>{});
    _game.CommitChanges<CGrantedTransactions>();
}

} // namespace game
