/*
 * Passes each block operation to the LZF object it owns and adds no checks, so size limits,
 * refusals and logged warnings are those of LZF.
 */
#include "foundation/encoding/compressor.hpp"

namespace foundation {

std::vector<std::uint8_t> LZFCompressor::Compress(std::span<const std::uint8_t> bytes) {
    return _lzf.CompressBytes(bytes);
}

std::vector<std::uint8_t> LZFCompressor::Compress(std::span<const std::uint8_t> bytes, int bytesCount) {
    return _lzf.CompressBytes(bytes, bytesCount);
}

std::vector<std::uint8_t> LZFCompressor::Decompress(std::span<const std::uint8_t> bytes) {
    return _lzf.DecompressBytes(bytes);
}

std::vector<std::uint8_t> LZFCompressor::Decompress(std::span<const std::uint8_t> bytes, int bytesCount) {
    return _lzf.DecompressBytes(bytes, bytesCount);
}

// The result is a position in dstBuffer, not a length: a block of 20 bytes written at offset 10
// returns 30.
int LZFCompressor::Compress(std::span<const std::uint8_t> srcBuffer, int srcBytesCount,
                            std::span<std::uint8_t> dstBuffer, int dstBytesOffset) {
    return _lzf.CompressBytes(srcBuffer, srcBytesCount, dstBuffer, dstBytesOffset);
}

// For coded data srcBytesCount is the end position counted from the start of srcBuffer, so that
// block is read back with count 30 and offset 10.
int LZFCompressor::Decompress(std::span<const std::uint8_t> srcBuffer, int srcBytesCount, int srcBytesOffset,
                              std::span<std::uint8_t> dstBuffer) {
    return _lzf.DecompressBytes(srcBuffer, srcBytesCount, srcBytesOffset, dstBuffer);
}

} // namespace foundation
