/*
 * Splits 32-bit values into bytes, lowest first, and joins them again; floats travel as their bit
 * pattern through the same integer path.
 */
#include "toolkit/io/binary_stream.hpp"

#include <bit>

namespace toolkit {

void BinaryWriter::Write(std::int32_t value) {
    // -2 becomes 0xFFFFFFFE and is stored as FE FF FF FF.
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        _bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::Write(float value) {
    Write(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

std::uint8_t BinaryReader::ReadByte() {
    if (_position >= _bytes.size())
        throw EndOfStreamException("Unable to read beyond the end of the stream.");
    return _bytes[_position++];
}

std::uint32_t BinaryReader::ReadU32() {
    // _position never exceeds the size, so this subtraction cannot wrap, and the check comes
    // before anything is consumed.
    if (_bytes.size() - _position < 4)
        throw EndOfStreamException("Unable to read beyond the end of the stream.");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t{_bytes[_position + i]} << (8 * i);
    _position += 4;
    return bits;
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadU32());
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadU32());
}

} // namespace toolkit
