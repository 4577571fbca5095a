// The characters' port over the station effect views and the florist's hand sockets of the scene.
#pragma once

#include "game/mission_view/characters/character_scene_views.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class VisualContext;

class SceneCharacterViews final : public ICharacterSceneViews {
public:
    using Inject = runtime::di::Inject<VisualContext&>;
    explicit SceneCharacterViews(VisualContext& visual)
        : _visual(visual) {}

    bool PlayStationVfx(const std::vector<ecs::Entity*>& visuals, bool play, float timeLeft) override;
    void TearDownStationVfx() override;
    bool IsPlayerSocket(const VItemSocket& socket) const override;
    void ArrangeHands(const VItemSocket& socket, int sortingOrder, bool showHeld) override;
    PlayerHands ReadHands(const VItemSocket& socket) const override;

private:
    VisualContext& _visual;
};

} // namespace game
