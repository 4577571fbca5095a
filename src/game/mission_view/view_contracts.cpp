/*
 * Builds the text forms of station input, state, queued commands and the current command's timer.
 */
#include "game/mission_view/api/view_contracts.hpp"

#include "game/mission/api/mission_enums.hpp"
#include "game/shell/api/rich_tag.hpp"
#include "runtime/text/format.hpp"

namespace game {

std::string StationInputData::ToString() const {
    return runtime::Format("[({0}, {1})]", Pos.x, Pos.y);
}

void StationDebugInfo::AddState(game::State state) {
    State = StateName(state) + "\n";
}

// Replaces the earlier text: "a" and "b" become two lines with no trailing break, and an empty
// list leaves it empty.
void StationDebugInfo::AddCommandBuffer(const std::vector<std::string>& commands) {
    CommandBuffer.clear();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            CommandBuffer += "\n";
        CommandBuffer += commands[i];
    }
}

// The text depends on the timer alone: a value is shown in yellow without decimals, and no value
// leaves just the line break.
void StationDebugInfo::AddCommand(const ICommand*, std::optional<float> timer) {
    CurrentCommand = timer ? RichTag::Colored("#FFFF00", runtime::Format("{0:F0}", *timer)) : std::string();
    CurrentCommand += "\n";
}

std::string StateName(State state) {
    switch (state) {
    case State::None:
        return "None";
    case State::Idle:
        return "Idle";
    case State::Interacting:
        return "Interacting";
    case State::Busy:
        return "Busy";
    case State::Ready:
        return "Ready";
    case State::ReadyNonExclusive:
        return "ReadyNonExclusive";
    case State::Complete:
        return "Complete";
    case State::Disabled:
        return "Disabled";
    }
    // Reached only by a value outside the listed states, which is then shown as its number.
    return std::to_string(static_cast<int>(state));
}

} // namespace game
