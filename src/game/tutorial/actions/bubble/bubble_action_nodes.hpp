// The document's nodes of the bubble and overlay actions: the designer's settings, copied into a new
// action by `CreateAction`.
#pragma once

#include "game/tutorial/api/tutorial_bubble_view.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"

#include <string>
#include <vector>

namespace game {

class ShowTextNode final : public TutorialActionNode {
public:
    using ShowTextOptions = game::ShowTextOptions;
    /// One text of the bubble: a localization term.
    struct TermInfo {
        std::string text;
    };

    std::shared_ptr<ITutorialAction> CreateAction() const override;

    ShowTextOptions _textOptions = ShowTextOptions::None;
    bool _hideShading = false;
    bool _showShading = false;
    float _x = 0.5f;
    float _y = 0.5f;
    bool _isMirrored = false;
    std::vector<TermInfo> _terms;
    std::string _charName;
};

class HideTextNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class LockScreenNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    bool _lock = false;
};

class HideShadingNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

} // namespace game
