// A named target of the tutorial placed in a scene: it answers for its own name only, with the object
// it references or else its own object.
#pragma once

#include "engine/scene/component.hpp"
#include "game/tutorial/api/tutorial_view.hpp"

namespace game {

class TutorialViewObject final : public engine::Behaviour, public ITutorialView {
public:
    bool HasTutorialView(TutorialViewName viewName) const override { return viewName == _viewName; }
    /// Ready at once; the id is ignored.
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id) override;

    TutorialViewName _viewName = TutorialViewName::PlayMissionButton;
    engine::Ref<engine::SceneObject> _reference;
};

} // namespace game
