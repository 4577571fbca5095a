/*
 * Fills in the node base classes and the step trigger when the engine's own are not there.
 */
#include "game/tutorial/actions/station/engine_fallbacks.hpp"

#include "game/tutorial/api/tutorial_graph.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void EnsureActionNodeBases(runtime::ModuleBuilder& m) {
    if (!runtime::TypeRegistry::HasCurrent())
        return;
    auto& registry = runtime::TypeRegistry::Current();
    // The two bases are checked separately, so one that is already registered is kept while the
    // other is added. `TutorialNode` goes first because `TutorialActionNode` names it as its base.
    if (!registry.TryGet<TutorialNode>())
        m.Class<TutorialNode>("Game.Tutorial.TutorialNode").Field("_key", &TutorialNode::_key);
    if (!registry.TryGet<TutorialActionNode>())
        m.Class<TutorialActionNode>("Game.Tutorial.TutorialActionNode").Base<TutorialNode>();
}

[[gnu::weak]] std::shared_ptr<ITutorialTrigger> TutorialStepNode::CreateTutorialTrigger() const {
    throw runtime::NotSupportedException("Step triggers are not built into this program");
}

} // namespace game
