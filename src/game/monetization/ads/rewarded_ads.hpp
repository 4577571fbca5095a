// Videos as a price: the no-ads reward, the ad counters of the game context and their saved record
// ("Serialization.RewardedAdsData", global part of the profile). An absent counter reads as 0.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "app/persistence/serialization_types.hpp"
#include "app/tableimport/import_class_fwd.hpp"
#include "ecs/ecs.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "runtime/di/inject.hpp"

#include <cstdint>
#include <string>

namespace game {

class GameContext;

/// The no-ads purchase was granted: every video price is free.
struct CNoAdsPurchased final : ecs::IComponent, ecs::IUnique {};
/// Videos watched to the end since the profile was made.
struct CShowedAdsCount final : ecs::ValueComponent<int>, ecs::IUnique {};
/// A second count of watched videos, kept in step with the first.
struct CQuestAdViewsCount final : ecs::ValueComponent<int>, ecs::IUnique {};
/// Present while a video price is being paid; not saved.
struct CRewardedVideoActive final : ecs::IComponent, ecs::IUnique {};

/// Turns every video price into a free one.
class NoAdsReward final : public IReward {
public:
    static app::ImportClass<NoAdsReward> DescribeImport();
    NoAdsReward() = default;
    explicit NoAdsReward(std::string viewId)
        : _viewId(std::move(viewId)) {}
    std::string ViewId() const override { return _viewId; }
    std::string ToString() const override { return "NoAdsReward"; }

    std::string _viewId; ///< "_viewId"
};

struct RewardedAdsData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    bool NoAdsPurchased = false;
    int ShowedAdsCount = 0;
    int QuestAdsCount = 0;
};

class RewardedAdsSerializer final : public app::ProfileSegmentSerializer<RewardedAdsData> {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit RewardedAdsSerializer(GameContext& game)
        : _game(game) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::GameModule; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "RewardedAdsSerializer"; }

protected:
    std::shared_ptr<RewardedAdsData> DoSerialize() override;
    void DoDeserialize(const RewardedAdsData& record) override;

private:
    GameContext& _game;
};

} // namespace game
