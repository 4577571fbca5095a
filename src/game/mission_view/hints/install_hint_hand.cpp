/*
 * Binds the clue controller to the hint hand found in the world and registers the hand's type with
 * its scene fields. The controller is created even when there is no world or no hand, so whoever
 * asks for `IContextClueController` gets one.
 */
#include "game/mission_view/api/install_hint_hand.hpp"

#include "engine/animation/animated_figure.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "game/mission_view/hints/assistant_hand_view.hpp"
#include "game/mission_view/hints/context_clue_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void InstallHintHandBindings(runtime::di::Container& c) {
    c.Bind<ContextClueController, IContextClueController>()
        .FromMethod([](runtime::di::Container& k) {
            AssistantHandView* view = nullptr;
            // The search runs when the controller is made, and that one instance is then kept, so
            // a hand loaded later is not picked up. Of several hands the first found is used.
            if (auto world = k.TryResolve<engine::World>()) {
                auto views = world->FindObjectsOfType<AssistantHandView>(true);
                if (!views.empty())
                    view = views.front();
            }
            if (!view)
                runtime::Log::Warning("No hint hand among the loaded scene objects: hints point nowhere");
            return std::make_shared<ContextClueController>(view);
        })
        .AsSingle();
}

void RegisterHintHandTypes(runtime::ModuleBuilder& m) {
    m.Class<AssistantHandView>("Game.MissionView.AssistantHandView")
        .Base<engine::Behaviour>()
        .Field("_root", &AssistantHandView::_root)
        .Field("_handGraphic", &AssistantHandView::_handGraphic)
        .Field("_worldCam", &AssistantHandView::_worldCam)
        .Field("_uiCam", &AssistantHandView::_uiCam);
}

} // namespace game
