// The base of the mission's scene views: a behaviour that belongs to a fixed set of lifetimes and puts
// its components on the visual entity of its object.
#pragma once

#include "engine/scene/component.hpp"
#include "game/shell/api/scene_binding.hpp"

namespace game {

/// A view converted both for the location and for a mission.
inline constexpr ScopeBindType LocationAndMissionScope = static_cast<ScopeBindType>(3);

template <ScopeBindType Scope>
class EcsViewBehaviour : public engine::Behaviour, public IEcsComponent {
public:
    ScopeBindType BindType() const override { return Scope; }
};

} // namespace game
