// Drives the hint hand for the mission's clues and the pause window. Every call first cancels the
// previous call's cancellation, so the newest call decides what the hand does. Without a hand in the
// loaded scenes the calls do nothing.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/context_clue_controller.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <memory>

namespace game {

class AssistantHandView;

class ContextClueController final : public IContextClueController {
public:
    explicit ContextClueController(AssistantHandView* view);
    ~ContextClueController() override;

    void ShowTap(engine::Vector2 position) override;
    void ShowSwipe(engine::Vector2 startPosition) override;
    void HideClue() override;

private:
    runtime::CancellationToken Renew();

    engine::Ref<AssistantHandView> _view;
    std::unique_ptr<runtime::CancellationTokenSource> _source;
    runtime::Task<> _hiding;
};

} // namespace game
