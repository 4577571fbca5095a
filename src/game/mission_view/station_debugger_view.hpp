// A debugging label over a station group. No system drives it.
#pragma once

#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

#include <string>

namespace engine {
class Label;
}

namespace game {

class StationGroupDebuggerEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission>,
                                               public IStationDebuggerEcsComponent {
public:
    using StationDebugInfo = game::StationDebugInfo;

    /// Adds `VStationDebugger`.
    void AddToEntity(ecs::Entity& entity) override;

    /// Keeps the whole text (state, command, queue) and shows the command on the label of its object
    /// when there is one.
    void Display(const StationDebugInfo& info) override;
    const std::string& Text() const { return _text; }

protected:
    void Awake() override;

private:
    engine::Label* _label = nullptr;
    std::string _text;
};

} // namespace game
