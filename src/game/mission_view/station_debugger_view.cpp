/*
 * Attaches itself to an entity as `VStationDebugger`; Display joins the three parts without
 * separators into the kept text, and the label, looked up once in Awake, gets the current command
 * alone.
 */
#include "game/mission_view/station_debugger_view.hpp"

#include "ecs/entity.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

void StationGroupDebuggerEcsComponent::Awake() {
    _label = Owner().GetComponent<engine::Label>();
}

void StationGroupDebuggerEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VStationDebugger>(this);
}

void StationGroupDebuggerEcsComponent::Display(const StationDebugInfo& info) {
    _text = info.State + info.CurrentCommand + info.CommandBuffer;
    if (_label)
        _label->SetText(info.CurrentCommand);
}

} // namespace game
