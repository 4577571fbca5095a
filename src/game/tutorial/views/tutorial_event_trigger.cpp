/*
 * Runs, in list order, the callbacks of the entries whose kind matches the pointer event, unless
 * the component is inactive or disabled.
 */
#include "game/tutorial/views/tutorial_event_trigger.hpp"

namespace game {

void TutorialEventTrigger::Raise(Kind kind, engine::PointerEventData& e) {
    if (!IsActiveAndEnabled())
        return;
    const std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot)
        if (entry.kind == kind && entry.callback) {
            auto callback = entry.callback;
            callback(e);
        }
}

} // namespace game
