/*
 * Restart arms one random delay per effect and the autokill countdown, and Update runs them down
 * by frame time, with a negative timer meaning idle.
 */
#include "game/shell/quality/multi_particles.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "toolkit/pool/object_pool_extensions.hpp"

namespace game {

void MultiParticles::StopAll() {
    for (FxInfo& fx : _fxList) {
        fx.particles->Stop();
        fx.DelayTimer = -1;
    }
}

void MultiParticles::Restart() {
    StopAll();
    for (FxInfo& fx : _fxList)
        fx.DelayTimer = fx.randomDelay.GetRandom();
    _autokillAfterTimer = _autokillAfter;
}

void MultiParticles::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (_autokillAfterTimer >= 0) {
        _autokillAfterTimer -= dt;
        // The timer is disarmed before the object is recycled, so a later update cannot recycle it
        // again. The return lets autokill win over an effect due in the same frame.
        if (_autokillAfterTimer <= 0) {
            _autokillAfterTimer = -1;
            toolkit::ObjectPoolExtensions::Recycle(engine::Ref<engine::Component>(this));
            return;
        }
    }
    for (FxInfo& fx : _fxList) {
        if (fx.DelayTimer < 0)
            continue;
        fx.DelayTimer -= dt;
        if (fx.DelayTimer <= 0) {
            fx.DelayTimer = -1;
            fx.particles->Play(true);
        }
    }
}

} // namespace game
