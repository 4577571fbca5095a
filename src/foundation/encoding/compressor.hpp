// The contract of a block compressor, and the one that uses LZF.
#pragma once

#include "foundation/encoding/lzf.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace foundation {

/// Compresses and restores byte blocks. The array forms return fresh copies; the buffer forms return
/// the end position (compression) or the restored count (restoring), 0 on refusal or failure.
class ICompressor {
public:
    virtual ~ICompressor() = default;
    virtual std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) = 0;
    virtual std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes, int bytesCount) = 0;
    virtual std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes) = 0;
    virtual std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes, int bytesCount) = 0;
    virtual int Compress(std::span<const std::uint8_t> srcBuffer, int srcBytesCount,
                         std::span<std::uint8_t> dstBuffer, int dstBytesOffset) = 0;
    virtual int Decompress(std::span<const std::uint8_t> srcBuffer, int srcBytesCount, int srcBytesOffset,
                           std::span<std::uint8_t> dstBuffer) = 0;
};

/// `ICompressor` over an `LZF` instance of its own (and so its 10 MiB work buffer); one caller at a
/// time. Each operation is the `LZF` block operation of the same shape.
class LZFCompressor final : public ICompressor {
public:
    std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes, int bytesCount) override;
    std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes, int bytesCount) override;
    int Compress(std::span<const std::uint8_t> srcBuffer, int srcBytesCount,
                 std::span<std::uint8_t> dstBuffer, int dstBytesOffset) override;
    int Decompress(std::span<const std::uint8_t> srcBuffer, int srcBytesCount, int srcBytesOffset,
                   std::span<std::uint8_t> dstBuffer) override;

private:
    LZF _lzf;
};

} // namespace foundation
