// The store transactions the game has granted, kept in the global part of the profile
// ("Serialization.InappPurchasesData") so that a purchase the store delivers again is recognised and
// only confirmed. The live list is the game context's `CGrantedTransactions`; an absent list reads as
// empty.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "app/persistence/serialization_types.hpp"
#include "ecs/ecs.hpp"
#include "runtime/di/inject.hpp"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameContext;

struct CGrantedTransactions final : ecs::IComponent, ecs::IUnique {
    std::vector<std::string> Value;
};

struct InappPurchasesData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::optional<std::vector<std::string>> GrantedTransactions;
};

/// True when the transaction is in the game context's list.
bool IsTransactionGranted(GameContext& game, const std::string& transactionId);
/// Appends the transaction to the list (once).
void AddGrantedTransaction(GameContext& game, const std::string& transactionId);

class InappPurchasesSerializer final : public app::ProfileSegmentSerializer<InappPurchasesData> {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit InappPurchasesSerializer(GameContext& game)
        : _game(game) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::GameModule; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "InappPurchasesSerializer"; }

protected:
    std::shared_ptr<InappPurchasesData> DoSerialize() override;
    void DoDeserialize(const InappPurchasesData& record) override;

private:
    GameContext& _game;
};

} // namespace game
