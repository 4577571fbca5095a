// Registers the scene components of rendering and quality (render globals, opaque sorting, quality
// marks, multi-particle and tap effects) with their scene-file fields.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterQualityComponents(runtime::ModuleBuilder& m);

} // namespace game
