// Starts several particle systems, each after its own random delay, whenever the object is enabled,
// and optionally returns the object to the object pool some seconds later. Disabling stops them all.
// Delays count in scaled frame time, so a paused game holds them.
//
// `_autokillAfter` < 0 keeps the object; 0 returns it in the first frame after enabling. A recycle
// needs the object pool bound to the world (toolkit/pool/object_pool.hpp).
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "foundation/ranges/range.hpp"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class MultiParticles final : public engine::Behaviour {
public:
    struct FxInfo {
        engine::Ref<engine::ParticleSystem> particles;
        foundation::RangeF randomDelay; ///< seconds
        float DelayTimer = -1;          ///< seconds left before playing; -1 when idle
    };

    std::vector<FxInfo> _fxList;
    float _autokillAfter = -1;
    float _autokillAfterTimer = -1;

    /// Stops every system (letting its particles live out) and idles every entry.
    void StopAll();
    /// Stops all, draws every entry's delay and starts the autokill countdown.
    void Restart();

protected:
    void Awake() override { StopAll(); }
    void OnEnable() override { Restart(); }
    void OnDisable() override { StopAll(); }
    void Update() override;
};

} // namespace game
