// The four processors that let the finance processor pay with collections and cards and grant them.
// All finish inside the call and ignore the label options; the label is the count. A price or reward
// whose collection or card has no entity fails (its task, or `IsEnough` by a throw) with a
// `KeyNotFoundException`. Once initialized, the
// price processors re-evaluate their listeners on every update of a collection or card entity.
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/economy/collections/collection_types.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

namespace ecs {
class Entity;
}

namespace game {

class IEcsContexts;

namespace CollectionEntities {
/// The first collection entity with that id; `KeyNotFoundException`
/// "Dont exist collection entity with id: {0}" when there is none.
ecs::Entity& Collection(IEcsContexts& contexts, std::int32_t id);
/// The first card entity with that id; "Dont exist collection item entity with id: {0}".
ecs::Entity& Item(IEcsContexts& contexts, std::int32_t id);
} // namespace CollectionEntities

class CollectionPriceProcessor final : public PriceProcessor<CollectionPrice> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    explicit CollectionPriceProcessor(IEcsContexts& contexts)
        : _contexts(contexts) {}
    void Initialize() override;

protected:
    bool DoIsEnough(const CollectionPrice& price) override;
    runtime::Task<> DoProcessAsync(std::shared_ptr<CollectionPrice> price) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<CollectionPrice> price, LabelOptions) override;

private:
    IEcsContexts& _contexts;
    runtime::Connection _updated;
};

class CollectionItemPriceProcessor final : public PriceProcessor<CollectionItemPrice> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    explicit CollectionItemPriceProcessor(IEcsContexts& contexts)
        : _contexts(contexts) {}
    void Initialize() override;

protected:
    bool DoIsEnough(const CollectionItemPrice& price) override;
    runtime::Task<> DoProcessAsync(std::shared_ptr<CollectionItemPrice> price) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<CollectionItemPrice> price,
                                               LabelOptions) override;

private:
    IEcsContexts& _contexts;
    runtime::Connection _updated;
};

class CollectionRewardProcessor final : public RewardProcessor<CollectionReward> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    explicit CollectionRewardProcessor(IEcsContexts& contexts)
        : _contexts(contexts) {}

protected:
    runtime::Task<> DoProcessAsync(std::shared_ptr<CollectionReward> reward) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<CollectionReward> reward,
                                               LabelOptions) override;

private:
    IEcsContexts& _contexts;
};

class CollectionItemRewardProcessor final : public RewardProcessor<CollectionItemReward> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    explicit CollectionItemRewardProcessor(IEcsContexts& contexts)
        : _contexts(contexts) {}

protected:
    runtime::Task<> DoProcessAsync(std::shared_ptr<CollectionItemReward> reward) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<CollectionItemReward> reward,
                                               LabelOptions) override;

private:
    IEcsContexts& _contexts;
};

} // namespace game
