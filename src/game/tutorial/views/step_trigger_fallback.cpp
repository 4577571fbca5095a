// Stand-ins for two pieces of the tutorial engine, so that the views build and run on their own: the
// step node's trigger (weak: the engine's definition wins) and the registration of the node bases
// (only when the engine has not registered them).
#include "game/tutorial/views/step_trigger_fallback.hpp"

#include "game/tutorial/api/tutorial_graph.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterTutorialNodeBasesIfMissing(runtime::ModuleBuilder& m) {
    auto& registry = runtime::TypeRegistry::Current();
    if (!registry.TryGet<TutorialNode>())
        m.Class<TutorialNode>("Game.Tutorial.TutorialNode").Field("_key", &TutorialNode::_key);
    if (!registry.TryGet<TutorialActionNode>())
        m.Class<TutorialActionNode>("Game.Tutorial.TutorialActionNode").Base<TutorialNode>();
}

[[gnu::weak]] std::shared_ptr<ITutorialTrigger> TutorialStepNode::CreateTutorialTrigger() const {
    throw runtime::NotSupportedException("Step triggers are not built into this program");
}

} // namespace game
