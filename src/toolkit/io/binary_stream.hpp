// Little-endian binary streams over bytes in memory: a writer that appends and a reader that consumes.
// No header, length or padding is added. Reading past the end is an `EndOfStreamException` and
// consumes nothing.
#pragma once

#include "runtime/errors.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace toolkit {

class EndOfStreamException : public runtime::Exception {
    using Exception::Exception;
};

class BinaryWriter {
public:
    void Write(std::uint8_t value) { _bytes.push_back(value); }
    void Write(std::int32_t value);
    /// IEEE-754 single precision.
    void Write(float value);

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

class BinaryReader {
public:
    /// `bytes` must outlive the reader.
    explicit BinaryReader(std::span<const std::uint8_t> bytes)
        : _bytes(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    float ReadSingle();
    std::size_t Position() const { return _position; }

private:
    std::uint32_t ReadU32();
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

} // namespace toolkit
