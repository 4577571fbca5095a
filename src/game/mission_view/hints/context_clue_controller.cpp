/*
 * Turns each clue request into a call on the hand, with a fresh cancellation token that lasts
 * until the next request or the controller's end.
 */
#include "game/mission_view/hints/context_clue_controller.hpp"

#include "game/mission_view/hints/assistant_hand_view.hpp"

namespace game {

ContextClueController::ContextClueController(AssistantHandView* view)
    : _view(view) {}

ContextClueController::~ContextClueController() {
    if (_source)
        _source->Cancel();
}

runtime::CancellationToken ContextClueController::Renew() {
    // The new source is in place before the old one is cancelled, so code that runs on
    // cancellation already finds the new state.
    auto previous = std::move(_source);
    _source = std::make_unique<runtime::CancellationTokenSource>();
    if (previous)
        previous->Cancel();
    return _source->Token();
}

void ContextClueController::ShowTap(engine::Vector2 position) {
    auto token = Renew();
    if (AssistantHandView* view = _view.Get())
        view->PlayTapAnimation(position, token);
}

void ContextClueController::ShowSwipe(engine::Vector2 startPosition) {
    auto token = Renew();
    if (AssistantHandView* view = _view.Get())
        view->PlaySwipeAnimation(startPosition, token);
}

void ContextClueController::HideClue() {
    auto token = Renew();
    // The task is kept here; an earlier one has been cancelled by `Renew` before it is replaced.
    if (AssistantHandView* view = _view.Get())
        _hiding = view->Stop(token);
}

} // namespace game
