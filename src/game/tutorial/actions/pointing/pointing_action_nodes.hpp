// The document's nodes of the pointing and tap-guidance actions: the designer's settings, copied into
// a new action by `CreateAction`.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/tutorial/api/shading_data.hpp"
#include "game/tutorial/api/tutorial_arrow_view.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/api/tutorial_view.hpp"

namespace game {

class ShowUIArrowNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    // Name under which the tutorial controller is asked for the object to point at.
    TutorialViewName _tutorialButton = TutorialViewName::PlayMissionButton;
    TutorialArrowDirection _direction = TutorialArrowDirection::Top;
};

class HideUIArrowNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class ShowStationArrowNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    TutorialArrowDirection _direction = TutorialArrowDirection::Top;
    app::DbEntityId _stationId;
    // True: the target is looked up by `_tutorialButton`. False: it is the collider of the
    // station's own button, and `_tutorialButton` is not used.
    bool _isChildObject = false;
    TutorialViewName _tutorialButton = TutorialViewName::PlayMissionButton;
};

class ClickOnButtonNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    // Shows the spotlight and finishes without waiting for a click; `_showShading` is not
    // consulted then.
    bool _noClick = false;
    TutorialViewName _tutorialButton = TutorialViewName::PlayMissionButton;
    app::DbEntityId _id;
    bool _showShading = true;
    // Shades only after a tap on the background; has no effect while `_showShading` is on.
    bool _misclickShading = false;
    bool _overrideShading = false;
    // Passed to the spotlight together with `_overrideShading`, as are `_y` and `_sizeMult`.
    float _x = 0;
    float _y = 0;
    float _sizeMult = 0;
    bool _showArrow = true;
    TutorialArrowDirection _direction = TutorialArrowDirection::Top;
    // Delays the button's press until the active tutorial step has finished.
    bool _executeAfterStep = false;
};

class StationClickActionNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    bool _noClick = false;
    app::DbEntityId _stationId;
    bool _showShading = true;
    bool _misclickShading = false;
    bool _showArrow = false;
    // Releases every paused countdown once the guided tap has ended, even if it ended early.
    bool _unpauseGame = false;
    // Replaces the shading around the button's collider when its own override is on.
    ShadingData _shadingData;
};

} // namespace game
