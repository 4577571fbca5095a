// Binary forms of the engine's vectors and colours: their components in order (x, y, z; r, g, b, a),
// floats as singles, integers as int32, 32-bit colours as four bytes.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "toolkit/io/binary_stream.hpp"

namespace toolkit::BinSerializationVectorExtensions {

void Write(BinaryWriter& writer, engine::Vector2 value);
void Write(BinaryWriter& writer, engine::Vector3 value);
void Write(BinaryWriter& writer, engine::Vector2Int value);
void Write(BinaryWriter& writer, engine::Vector3Int value);
void Write(BinaryWriter& writer, const engine::Color& value);
void Write(BinaryWriter& writer, engine::Color32 value);

engine::Vector2 ReadVector2(BinaryReader& reader);
engine::Vector3 ReadVector3(BinaryReader& reader);
engine::Vector2Int ReadVector2Int(BinaryReader& reader);
engine::Vector3Int ReadVector3Int(BinaryReader& reader);
engine::Color ReadColor(BinaryReader& reader);
engine::Color32 ReadColor32(BinaryReader& reader);

} // namespace toolkit::BinSerializationVectorExtensions
