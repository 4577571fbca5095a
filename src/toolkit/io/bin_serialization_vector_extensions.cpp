/*
 * Writes and reads small math values as a plain run of components with no tag or length, built on
 * the scalar calls of BinaryWriter and BinaryReader. Nothing in the bytes tells the type, so a
 * reader must call the Read function that matches the Write overload, in the same order.
 */
#include "toolkit/io/bin_serialization_vector_extensions.hpp"

namespace toolkit::BinSerializationVectorExtensions {

void Write(BinaryWriter& writer, engine::Vector2 value) {
    writer.Write(value.x);
    writer.Write(value.y);
}
void Write(BinaryWriter& writer, engine::Vector3 value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
}
void Write(BinaryWriter& writer, engine::Vector2Int value) {
    // The braces pick the four-byte int32 overload and refuse to compile if the component ever
    // becomes a wider type.
    writer.Write(std::int32_t{value.x});
    writer.Write(std::int32_t{value.y});
}
void Write(BinaryWriter& writer, engine::Vector3Int value) {
    writer.Write(std::int32_t{value.x});
    writer.Write(std::int32_t{value.y});
    writer.Write(std::int32_t{value.z});
}
void Write(BinaryWriter& writer, const engine::Color& value) {
    writer.Write(value.r);
    writer.Write(value.g);
    writer.Write(value.b);
    writer.Write(value.a);
}
void Write(BinaryWriter& writer, engine::Color32 value) {
    // The channels are bytes here, so this picks the one-byte overload: 4 bytes in all against 16
    // for the float colour.
    writer.Write(value.r);
    writer.Write(value.g);
    writer.Write(value.b);
    writer.Write(value.a);
}

// Each read takes its items in order into locals first, so the order of evaluation is fixed.
engine::Vector2 ReadVector2(BinaryReader& reader) {
    // If the data ends after x, the second read throws and the four bytes of x stay consumed.
    float x = reader.ReadSingle();
    float y = reader.ReadSingle();
    return {x, y};
}
engine::Vector3 ReadVector3(BinaryReader& reader) {
    float x = reader.ReadSingle();
    float y = reader.ReadSingle();
    float z = reader.ReadSingle();
    return {x, y, z};
}
engine::Vector2Int ReadVector2Int(BinaryReader& reader) {
    int x = reader.ReadInt32();
    int y = reader.ReadInt32();
    return {x, y};
}
engine::Vector3Int ReadVector3Int(BinaryReader& reader) {
    int x = reader.ReadInt32();
    int y = reader.ReadInt32();
    int z = reader.ReadInt32();
    return {x, y, z};
}
engine::Color ReadColor(BinaryReader& reader) {
    float r = reader.ReadSingle();
    float g = reader.ReadSingle();
    float b = reader.ReadSingle();
    float a = reader.ReadSingle();
    return {r, g, b, a};
}
engine::Color32 ReadColor32(BinaryReader& reader) {
    std::uint8_t r = reader.ReadByte();
    std::uint8_t g = reader.ReadByte();
    std::uint8_t b = reader.ReadByte();
    std::uint8_t a = reader.ReadByte();
    return {r, g, b, a};
}

} // namespace toolkit::BinSerializationVectorExtensions
