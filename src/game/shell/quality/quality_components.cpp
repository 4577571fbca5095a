/*
 * Describes the quality components to the type registry, pairing each registered name with a C++
 * type and its listed fields with member pointers. The enumeration and the nested structs are
 * registered ahead of the classes that use them. Members that only hold running state are not
 * listed, so a new member meant for scene files has to be added here as well.
 */
#include "game/shell/quality/quality_components.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/shell/quality/multi_particles.hpp"
#include "game/shell/quality/opaque_sort_mode.hpp"
#include "game/shell/quality/quality_level_view.hpp"
#include "game/shell/quality/render_globals.hpp"
#include "game/shell/quality/tap_fx.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterQualityComponents(runtime::ModuleBuilder& m) {
    m.Class<QualityLevelView>("Game.QualityLevelView")
        .Base<engine::Behaviour>()
        .Field("EnabledLevels", &QualityLevelView::EnabledLevels);
    // No fields are listed, so the type is known by its name and base alone.
    m.Class<RenderGlobals>("Game.RenderGlobals").Base<engine::Behaviour>();
    m.Enum<OpaqueSortingMode>("Game.OpaqueSortingMode")
        .Value("Default", OpaqueSortingMode::Default)
        .Value("FrontToBack", OpaqueSortingMode::FrontToBack)
        .Value("NoDistanceSort", OpaqueSortingMode::NoDistanceSort);
    m.Class<CameraOpaqueSorting>("Game.CameraOpaqueSorting")
        .Base<engine::Component>()
        .Field("mode", &CameraOpaqueSorting::mode);
    m.Class<OpaqueSortMode>("Game.OpaqueSortMode")
        .Base<engine::Behaviour>()
        .Field("_mode", &OpaqueSortMode::_mode);
    // DelayTimer is left out because StopAll and Restart set it at run time; the same holds for
    // _autokillAfterTimer in the class below.
    m.Struct<MultiParticles::FxInfo>("Game.MultiParticles.FxInfo")
        .Field("particles", &MultiParticles::FxInfo::particles)
        .Field("randomDelay", &MultiParticles::FxInfo::randomDelay);
    m.Class<MultiParticles>("Game.MultiParticles")
        .Base<engine::Behaviour>()
        .Field("_fxList", &MultiParticles::_fxList)
        .Field("_autokillAfter", &MultiParticles::_autokillAfter);
    m.Struct<TapFx::WaveData>("Game.TapFx.WaveData")
        .Field("view", &TapFx::WaveData::view)
        .Field("color", &TapFx::WaveData::color)
        .Field("delay", &TapFx::WaveData::delay)
        .Field("animTime", &TapFx::WaveData::animTime)
        .Field("scale", &TapFx::WaveData::scale);
    // The waves use the WaveData description registered just above.
    m.Class<TapFx>("Game.TapFx").Base<engine::Behaviour>().Field("_waves", &TapFx::_waves);
}

} // namespace game
