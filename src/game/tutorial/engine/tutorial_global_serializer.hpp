// Writes and reads the tutorial's global record: the forever-passed ids, the passed flag and the
// visible gated parts. Global scope, game-module priority; so it is written only while no tag (such
// as "Global.Tutorial") blocks global writes.
#pragma once

#include "app/persistence/serialization_types.hpp"
#include "game/tutorial/api/tutorial_global_data.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class IEcsContexts;

class TutorialGlobalSerializer final : public app::ProfileSegmentSerializer<TutorialGlobalData> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    explicit TutorialGlobalSerializer(IEcsContexts& contexts)
        : _contexts(contexts) {}

    app::SerializationPriority Priority() const override { return app::SerializationPriority::GameModule; }
    app::SerializationScope Scope() const override { return app::SerializationScope::Global; }
    std::string_view Name() const override { return "TutorialGlobalSerializer"; }

protected:
    std::shared_ptr<TutorialGlobalData> DoSerialize() override;
    /// A non-empty passed list replaces the forever list (the temporary one is kept); then the flag
    /// and the visible parts are set.
    void DoDeserialize(const TutorialGlobalData& data) override;

private:
    IEcsContexts& _contexts;
};

} // namespace game
