// LZF block compression (literal runs and back references, no entropy coding) behind a five-byte
// header, with conveniences for text, single files and a simple multi-file archive.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class IFileSystem;

/// The block header: the uncompressed size as a big-endian 32-bit number, then 1 when LZF data follows
/// or 0 when the input bytes follow unchanged ("stored"). Any flag other than 1 reads as stored.
struct LZFPayload {
    static constexpr int PAYLOAD_DATA_SIZE = 5;

    std::uint32_t UncompressedDataSize = 0;
    bool IsDataCompressed = false;

    LZFPayload() = default;
    /// Sizes outside 0 .. 10485759 throw `ArgumentException` "Invalid uncompressed data size: <size>".
    LZFPayload(std::int64_t uncompressedDataSize, bool isDataCompressed);

    /// Reads the five header bytes at `bytesOffset` (the data follows at `bytesOffset + 5`). Bytes past
    /// the end throw `IndexOutOfRangeException`; a size out of range throws as the constructor does.
    static LZFPayload Read(std::span<const std::uint8_t> compressedData, int bytesOffset);

    /// Writes the five header bytes at `bytesOffset` and returns `bytesOffset + 5`. A buffer shorter
    /// than 5 bytes throws `ArgumentException` "Invalid buffer size <length>"; a position past its end
    /// `IndexOutOfRangeException`.
    int Apply(std::span<std::uint8_t> buffer, int bytesOffset) const;
};

/// One compressor. Each instance owns a 16384-entry hash table and a 10 MiB + 5 byte work buffer,
/// allocated once at construction; every call uses them, so an instance serves one caller at a time.
/// Results of the forms that return arrays are fresh copies.
///
/// Damaged or hostile input never reads or writes outside the given arrays: positions past an array
/// throw `IndexOutOfRangeException`, and data that does not decode gives the documented 0 result.
/// Refusals and decoding failures of the byte forms are reported as warnings in the process log.
class LZF {
public:
    static constexpr int MAX_UNCOMPRESSED_DATA_SIZE = 10485760; ///< valid block sizes are 1 .. this - 1
    static constexpr int MIN_BYTES_REQUIRED_TO_COMPRESS_DATA = 40;
    static constexpr int HLOG = 14;
    static constexpr int HSIZE = 1 << HLOG;
    static constexpr int MAX_LIT = 1 << 5;
    static constexpr int MAX_OFF = 1 << 13;
    static constexpr int MAX_REF = (1 << 8) + (1 << 3);

    /// One archive entry: the file's name without its directory, and its bytes.
    struct OutputFile {
        std::string filename;
        std::vector<std::uint8_t> bytes;
        bool operator==(const OutputFile&) const = default;
    };

    /// File operations go through the process's file system, or through `files`, which must outlive
    /// the instance.
    LZF();
    explicit LZF(IFileSystem& files);
    LZF(const LZF&) = delete;
    LZF& operator=(const LZF&) = delete;
    ~LZF();

    /// Writes header and data for the first `inputBytes` bytes of `input` at `outputBytesOffset` and
    /// returns the position just behind them, or 0 (nothing written) when `inputBytes` is not within
    /// 1 .. 10485759. Blocks of more than 40 bytes are LZF-coded whenever the result fits the buffer,
    /// even when it comes out longer than the input; the others are stored.
    int CompressBytes(std::span<const std::uint8_t> input, int inputBytes,
                      std::span<std::uint8_t> outputBuffer, int outputBytesOffset);
    int CompressBytes(std::span<const std::uint8_t> input, int inputBytes,
                      std::span<std::uint8_t> outputBuffer);
    int CompressBytes(std::span<const std::uint8_t> input, std::span<std::uint8_t> outputBuffer);
    /// The block as a new array; empty when the block is refused.
    std::vector<std::uint8_t> CompressBytes(std::span<const std::uint8_t> input, int inputBytes);
    std::vector<std::uint8_t> CompressBytes(std::span<const std::uint8_t> input);

    /// Restores the block whose header is at `inputBytesOffset` and which ends at position `inputBytes`
    /// of `input` (a position, not a count) into `outputBuffer` from index 0. Returns the restored byte
    /// count, or 0 when the data does not decode, does not fit, or disagrees with the header's size.
    int DecompressBytes(std::span<const std::uint8_t> input, int inputBytes, int inputBytesOffset,
                        std::span<std::uint8_t> outputBuffer);
    int DecompressBytes(std::span<const std::uint8_t> input, int inputBytes,
                        std::span<std::uint8_t> outputBuffer);
    int DecompressBytes(std::span<const std::uint8_t> input, std::span<std::uint8_t> outputBuffer);
    /// The restored bytes as a new array; empty on failure.
    std::vector<std::uint8_t> DecompressBytes(std::span<const std::uint8_t> input, int inputBytes);
    std::vector<std::uint8_t> DecompressBytes(std::span<const std::uint8_t> input);

    /// Raw LZF coding of `input[0, inputBytes)` into `buffer` from `dstBytesOffset`; the end position,
    /// or 0 when the output would not fit into `buffer`. Linear in the input.
    int LZFCompress(std::span<const std::uint8_t> input, int inputBytes, int dstBytesOffset,
                    std::span<std::uint8_t> buffer);
    /// Raw LZF decoding of `input[srcOffset, inputBytes)` into `buffer` from index 0; the byte count, or
    /// 0 when the data runs past either array or refers before the start of the output.
    int LZFDecompress(std::span<const std::uint8_t> input, int inputBytes, int srcOffset,
                      std::span<std::uint8_t> buffer);

    /// Compresses (or restores) the text's UTF-16 little-endian bytes; the result's bytes are read back
    /// as UTF-16 little-endian units. A compressed result of odd length carries one zero byte of padding
    /// in its last unit, which `DecompressString` accounts for. Empty on failure.
    std::u16string CompressString(std::u16string_view text);
    std::u16string DecompressString(std::u16string_view text);

    /// Replaces the file's content with its compressed (or restored) form. An empty file is left as it
    /// is. A file of 10485760 bytes or more (`ArgumentException`) or one that does not hold one valid
    /// block (`FormatException`) is left untouched and the call throws. File errors pass through.
    void CompressFile(const std::string& path);
    void DecompressFile(const std::string& path);

    /// Writes an archive of the files, in the order given: entry count, then per entry the name
    /// (length-prefixed UTF-8), the block length and the block (empty for an empty file); all integers
    /// are little-endian. All files are read first; one of 10485760 bytes or more throws
    /// `ArgumentException` before anything is written.
    void CompressFiles(const std::string& outputPath, const std::vector<std::string>& files);
    /// Reads an archive back, in its order. A truncated archive or an entry that does not restore
    /// throws `FormatException`; bytes behind the last entry are ignored.
    std::vector<OutputFile> DecompressFiles(const std::string& inputPath);
    std::vector<OutputFile> DecompressFiles(std::span<const std::uint8_t> inputBytes);

    /// When set, compression is never tried: every block is stored.
    void DebugSetCompressionFailEmulation(bool emulate) { _debugEmulateCompressionFail = emulate; }

private:
    int DecompressBlock(std::span<const std::uint8_t> input, int inputBytes, int inputBytesOffset,
                        std::span<std::uint8_t> outputBuffer, bool report);
    std::vector<std::uint8_t> RestoreWhole(std::span<const std::uint8_t> block, const std::string& what);
    std::span<std::uint8_t> Work() { return {_tempBuffer.get(), kTempBufferSize}; }

    static constexpr std::size_t kTempBufferSize = MAX_UNCOMPRESSED_DATA_SIZE + LZFPayload::PAYLOAD_DATA_SIZE;

    IFileSystem* _files;
    std::vector<std::int64_t> _hashTable;
    std::unique_ptr<std::uint8_t[]> _tempBuffer;
    bool _debugEmulateCompressionFail = false;
};

} // namespace foundation
