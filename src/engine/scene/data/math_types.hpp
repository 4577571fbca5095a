// The engine's math values in the type registry (module "Engine") with their JSON forms, so that
// designer-set fields of these types read from scene files:
//
//   Vector2, Vector3, Vector4     [x, y], [x, y, z], [x, y, z, w]
//   Vector2Int, Vector3Int        [x, y], [x, y, z] of integers
//   Color                         [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB[AA]" text
//   Quaternion                    Euler angles in degrees [x, y, z] (applied z, then x, then y)
//   Rect                          [x, y, width, height]
//
// A wrong element count or a non-number is a `runtime::JsonException` that says what was expected.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace engine {

void RegisterMathTypes(runtime::TypeRegistry& registry);

} // namespace engine
