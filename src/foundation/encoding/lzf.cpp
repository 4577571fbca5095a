/*
 * Packs byte blocks into LZF form and back, and builds strings, single files and archives of
 * several files on top of that. A block is a header with the original size and a flag, then either
 * coded data or a plain copy. CompressBytes writes the header, tries LZFCompress and falls back to
 * the copy; DecompressBlock reads the header and checks the restored size against it. Forms that
 * return vectors or strings go through _tempBuffer, and compression reuses _hashTable, so calls on
 * one instance must not overlap.
 */
#include "foundation/encoding/lzf.hpp"

#include "foundation/encoding/file_system.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>

namespace foundation {

namespace {

constexpr int kHeader = LZFPayload::PAYLOAD_DATA_SIZE;

// Throws unless [offset, offset + count) lies inside an array of `size` elements.
void CheckRange(std::size_t size, std::int64_t offset, std::int64_t count) {
    // The offset is compared with the size first, so the subtraction cannot wrap. An offset equal
    // to the size passes when count is 0.
    if (offset < 0 || count < 0 || static_cast<std::uint64_t>(offset) > size ||
        static_cast<std::uint64_t>(count) > size - static_cast<std::uint64_t>(offset))
        throw runtime::IndexOutOfRangeException();
}

// Clamps instead of casting straight away, so a huge size cannot turn into a negative count.
int CountOf(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

} // namespace

// ---- header ----

LZFPayload::LZFPayload(std::int64_t uncompressedDataSize, bool isDataCompressed) {
    // Read goes through this constructor as well, so a size field outside the limit throws here
    // before any data is decoded. Size 0 is accepted in a header, although CompressBytes refuses
    // to make such a block.
    if (uncompressedDataSize < 0 || uncompressedDataSize >= LZF::MAX_UNCOMPRESSED_DATA_SIZE)
        throw runtime::ArgumentException("Invalid uncompressed data size: " +
                                         std::to_string(uncompressedDataSize));
    UncompressedDataSize = static_cast<std::uint32_t>(uncompressedDataSize);
    IsDataCompressed = isDataCompressed;
}

LZFPayload LZFPayload::Read(std::span<const std::uint8_t> compressedData, int bytesOffset) {
    CheckRange(compressedData.size(), bytesOffset, PAYLOAD_DATA_SIZE);
    const auto* p = compressedData.data() + bytesOffset;
    // The size is stored highest byte first, then the flag: 00 00 01 00 01 means 256 original
    // bytes, coded. A flag other than 1 means a plain copy.
    const std::uint32_t size = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                               (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
    return LZFPayload(size, p[4] == 1);
}

int LZFPayload::Apply(std::span<std::uint8_t> buffer, int bytesOffset) const {
    if (buffer.size() < static_cast<std::size_t>(PAYLOAD_DATA_SIZE))
        throw runtime::ArgumentException("Invalid buffer size " + std::to_string(buffer.size()));
    CheckRange(buffer.size(), bytesOffset, PAYLOAD_DATA_SIZE);
    auto* p = buffer.data() + bytesOffset;
    p[0] = static_cast<std::uint8_t>(UncompressedDataSize >> 24);
    p[1] = static_cast<std::uint8_t>(UncompressedDataSize >> 16);
    p[2] = static_cast<std::uint8_t>(UncompressedDataSize >> 8);
    p[3] = static_cast<std::uint8_t>(UncompressedDataSize);
    p[4] = IsDataCompressed ? 1 : 0;
    // The position just behind the header, where the block's data begins.
    return bytesOffset + PAYLOAD_DATA_SIZE;
}

// ---- instance ----

LZF::LZF()
    : LZF(DiskFileSystem::Instance()) {}

// Keeps a pointer to files, which must outlive this object. The work buffer starts uninitialised,
// so only the part that the current call has written may be read from it.
LZF::LZF(IFileSystem& files)
    : _files(&files)
    , _hashTable(HSIZE)
    , _tempBuffer(std::make_unique_for_overwrite<std::uint8_t[]>(kTempBufferSize)) {}

LZF::~LZF() = default;

// ---- blocks ----

int LZF::CompressBytes(std::span<const std::uint8_t> input, int inputBytes,
                       std::span<std::uint8_t> outputBuffer, int outputBytesOffset) {
    // Refusal is a return of 0, with nothing written to the output. Empty input is refused too, so
    // callers that can meet it have to handle it themselves.
    if (inputBytes < 1 || inputBytes >= MAX_UNCOMPRESSED_DATA_SIZE) {
        runtime::Log::Warning("LZF.CompressBytes() - invalid input bytes count: " +
                              std::to_string(inputBytes));
        return 0;
    }
    CheckRange(input.size(), 0, inputBytes);
    // The header is written first as if coding will succeed, because its end fixes where the data
    // starts; the fallback below overwrites it with the flag cleared.
    const int dataOffset = LZFPayload(inputBytes, true).Apply(outputBuffer, outputBytesOffset);
    if (inputBytes > MIN_BYTES_REQUIRED_TO_COMPRESS_DATA && !_debugEmulateCompressionFail) {
        // The coder gives 0 only when the output runs out of room. Data that merely grows stays
        // coded as long as it fits.
        const int end = LZFCompress(input, inputBytes, dataOffset, outputBuffer);
        if (end != 0)
            return end;
    }
    LZFPayload(inputBytes, false).Apply(outputBuffer, outputBytesOffset);
    // The plain copy needs the full input size behind the header; a smaller buffer throws here,
    // before the copy could run past its end.
    CheckRange(outputBuffer.size(), dataOffset, inputBytes);
    std::memcpy(outputBuffer.data() + dataOffset, input.data(), static_cast<std::size_t>(inputBytes));
    return dataOffset + inputBytes;
}

int LZF::CompressBytes(std::span<const std::uint8_t> input, int inputBytes,
                       std::span<std::uint8_t> outputBuffer) {
    return CompressBytes(input, inputBytes, outputBuffer, 0);
}

int LZF::CompressBytes(std::span<const std::uint8_t> input, std::span<std::uint8_t> outputBuffer) {
    return CompressBytes(input, CountOf(input.size()), outputBuffer, 0);
}

std::vector<std::uint8_t> LZF::CompressBytes(std::span<const std::uint8_t> input, int inputBytes) {
    const int end = CompressBytes(input, inputBytes, Work(), 0);
    // Copies the block out, since the next operation overwrites the work buffer. After a refusal
    // end is 0 and the result is empty.
    return {_tempBuffer.get(), _tempBuffer.get() + end};
}

std::vector<std::uint8_t> LZF::CompressBytes(std::span<const std::uint8_t> input) {
    return CompressBytes(input, CountOf(input.size()));
}

// Restores one block and returns its size, or 0 on a mismatch. With report false a failed attempt
// leaves no warning, which lets DecompressString try a length that may be wrong.
int LZF::DecompressBlock(std::span<const std::uint8_t> input, int inputBytes, int inputBytesOffset,
                         std::span<std::uint8_t> outputBuffer, bool report) {
    const LZFPayload header = LZFPayload::Read(input, inputBytesOffset);
    const std::int64_t dataOffset = std::int64_t{inputBytesOffset} + kHeader;
    const std::int64_t size = header.UncompressedDataSize;
    std::int64_t count;
    if (header.IsDataCompressed) {
        count = LZFDecompress(input, inputBytes, static_cast<int>(dataOffset), outputBuffer);
    } else {
        // A plain copy takes its length from the header, so both the source range and the output
        // room are tested before memcpy.
        if (dataOffset + size > static_cast<std::int64_t>(input.size()) ||
            size > static_cast<std::int64_t>(outputBuffer.size())) {
            if (report)
                runtime::Log::Warning("LZF.DecompressBytes() - failed to copy decompressed data to buffer! "
                                      "Input buffer size: " +
                                      std::to_string(input.size()) +
                                      ", bytes: " + std::to_string(inputBytes) +
                                      ", Output buffer size: " + std::to_string(outputBuffer.size()) +
                                      ", decompressed bytes count: " + std::to_string(size));
            return 0;
        }
        std::memcpy(outputBuffer.data(), input.data() + dataOffset, static_cast<std::size_t>(size));
        count = size;
    }
    // The decoder signals damage with 0, and a cut-off block may decode to fewer bytes; both show
    // up as a difference from the size in the header.
    if (count != size) {
        if (report)
            runtime::Log::Warning("LZF.DecompressBytes() - decompressed data bytes count " +
                                  std::to_string(count) + " doesn't match ucompressed data bytes count " +
                                  std::to_string(size));
        return 0;
    }
    return static_cast<int>(count);
}

int LZF::DecompressBytes(std::span<const std::uint8_t> input, int inputBytes, int inputBytesOffset,
                         std::span<std::uint8_t> outputBuffer) {
    return DecompressBlock(input, inputBytes, inputBytesOffset, outputBuffer, true);
}

int LZF::DecompressBytes(std::span<const std::uint8_t> input, int inputBytes,
                         std::span<std::uint8_t> outputBuffer) {
    return DecompressBytes(input, inputBytes, 0, outputBuffer);
}

int LZF::DecompressBytes(std::span<const std::uint8_t> input, std::span<std::uint8_t> outputBuffer) {
    return DecompressBytes(input, CountOf(input.size()), 0, outputBuffer);
}

std::vector<std::uint8_t> LZF::DecompressBytes(std::span<const std::uint8_t> input, int inputBytes) {
    const int count = DecompressBytes(input, inputBytes, 0, Work());
    // A failed block has count 0 and so gives an empty vector.
    return {_tempBuffer.get(), _tempBuffer.get() + count};
}

std::vector<std::uint8_t> LZF::DecompressBytes(std::span<const std::uint8_t> input) {
    return DecompressBytes(input, CountOf(input.size()));
}

// ---- raw coding ----

int LZF::LZFCompress(std::span<const std::uint8_t> input, int inputBytes, int dstBytesOffset,
                     std::span<std::uint8_t> buffer) {
    CheckRange(input.size(), 0, inputBytes);
    CheckRange(buffer.size(), dstBytesOffset, 0);
    // Positions left from an earlier input would point into unrelated data. 0 marks an empty slot,
    // which is why a match also requires r > 0 and position 0 is never used as a source.
    std::fill(_hashTable.begin(), _hashTable.end(), 0);

    const std::uint8_t* in = input.data();
    std::uint8_t* out = buffer.data();
    const std::int64_t n = inputBytes;
    const std::int64_t outLength = static_cast<std::int64_t>(buffer.size());
    std::int64_t op = dstBytesOffset;
    std::int64_t lit = 0; // pending literals: the `lit` bytes just before i

    auto flushLiterals = [&](std::int64_t i) {
        // A literal run is a control byte holding its length minus one, then the bytes. It needs
        // at least one pending literal, and the caller must have checked the room; i is the
        // position just behind the run.
        out[op++] = static_cast<std::uint8_t>(lit - 1);
        std::memcpy(out + op, in + (i - lit), static_cast<std::size_t>(lit));
        op += lit;
        lit = 0;
    };
    auto slotOf = [](std::uint32_t h) -> std::uint32_t {
        // Unsigned wrap-around and the mask with 31 keep the shift count valid. Candidates are
        // compared byte by byte later, so a different formula would change which matches are
        // found, and with them the output, but not whether it decodes.
        return ((h ^ (h << 5)) >> ((10u - 5u * h) & 31u)) & static_cast<std::uint32_t>(HSIZE - 1);
    };

    // At the top of the loop the low 16 bits of h hold the bytes at i and i + 1; adding the one at
    // i + 2 completes the three bytes that are hashed.
    std::uint32_t h = n >= 2 ? (std::uint32_t{in[0]} << 8) | in[1] : 0u;
    std::int64_t i = 0;
    while (i < n) {
        if (i < n - 2) {
            h = (h << 8) | in[i + 2];
            const std::uint32_t slot = slotOf(h);
            const std::int64_t r = _hashTable[slot];
            // The slot is read before it is replaced, so r is an earlier position and the newest
            // one with this hash is kept.
            _hashTable[slot] = i;
            // Distance minus one: a match starting one byte back has off 0.
            const std::int64_t off = i - r - 1;
            // The test i + 4 < n leaves two bytes behind even the shortest match of 3, because the
            // table update after the match reads in[e] and in[e + 1].
            if (off >= 0 && off < MAX_OFF && i + 4 < n && r > 0 && in[r] == in[i] && in[r + 1] == in[i + 1] &&
                in[r + 2] == in[i + 2]) {
                // Worst case: one control byte, the pending literals and three bytes for the
                // match. The test is strict, so at least one byte of the buffer stays unused.
                if (op + lit + 4 >= outLength)
                    return 0;
                // Longer matches stop two bytes before the end for the same reason as above.
                const std::int64_t maxLength = std::min<std::int64_t>(n - i - 2, MAX_REF);
                std::int64_t length = 3;
                while (length < maxLength && in[r + length] == in[i + length])
                    ++length;
                if (lit > 0)
                    flushLiterals(i);
                // Length 3 becomes 1, so the control byte is at least 32 and cannot be taken for a
                // literal run.
                const std::int64_t encoded = length - 2;
                if (encoded < 7) {
                    // Three bits of length and the high five bits of the offset share a byte.
                    // Length 5 at off 300 gives 3 * 32 + 1 = 97, then the low offset byte 44.
                    out[op++] = static_cast<std::uint8_t>((off >> 8) + (encoded << 5));
                } else {
                    // The value 7 announces an extra length byte ahead of the low offset byte:
                    // length 20 is encoded as 18, written as 7 and 11. Lengths above 264 would not
                    // fit.
                    out[op++] = static_cast<std::uint8_t>((off >> 8) + (7 << 5));
                    out[op++] = static_cast<std::uint8_t>(encoded - 7);
                }
                out[op++] = static_cast<std::uint8_t>(off & 0xFF);

                // Seed the table with the last two positions inside the match, then go on behind it.
                const std::int64_t e = i + length;
                h = (std::uint32_t{in[e - 2]} << 8) | in[e - 1];
                h = (h << 8) | in[e];
                _hashTable[slotOf(h)] = e - 2;
                // Adding this byte also leaves h with the bytes at e and e + 1 in its low end, as
                // the loop expects when it goes on at e.
                h = (h << 8) | in[e + 1];
                _hashTable[slotOf(h)] = e - 1;
                i = e;
                continue;
            }
        }
        ++lit;
        ++i;
        // A full run is written out at once, since its length must fit below 32 in the control
        // byte once reduced by one.
        if (lit == MAX_LIT) {
            if (op + MAX_LIT + 1 >= outLength)
                return 0;
            flushLiterals(i);
        }
    }
    if (lit > 0) {
        if (op + lit + 1 >= outLength)
            return 0;
        flushLiterals(i);
    }
    // An end position that includes dstBytesOffset, not the number of bytes produced.
    return static_cast<int>(op);
}

int LZF::LZFDecompress(std::span<const std::uint8_t> input, int inputBytes, int srcOffset,
                       std::span<std::uint8_t> buffer) {
    CheckRange(input.size(), 0, inputBytes);
    if (srcOffset < 0)
        throw runtime::IndexOutOfRangeException();

    const std::uint8_t* in = input.data();
    std::uint8_t* out = buffer.data();
    // inputBytes is an end position from the start of input, not a count from srcOffset.
    const std::int64_t end = inputBytes;
    const std::int64_t outLength = static_cast<std::int64_t>(buffer.size());
    std::int64_t ip = srcOffset;
    std::int64_t op = 0;
    while (ip < end) {
        const unsigned c = in[ip++];
        if (c < 32) {
            const std::int64_t length = std::int64_t{c} + 1;
            // Both ends are tested before copying, so a run that claims more bytes than are left,
            // or than fit, gives 0.
            if (op + length > outLength || ip + length > end)
                return 0;
            std::memcpy(out + op, in + ip, static_cast<std::size_t>(length));
            op += length;
            ip += length;
        } else {
            std::int64_t length = c >> 5;
            if (length == 7) {
                if (ip >= end)
                    return 0;
                length += in[ip++];
            }
            if (ip >= end)
                return 0;
            // Undoes the offset split: control byte 97 followed by 44 points 256 + 44 + 1 = 301
            // bytes back from op.
            const std::int64_t ref = op - (std::int64_t{c & 31u} << 8) - in[ip++] - 1;
            // A reference before the start of the output has nothing to copy. The 2 restores what
            // the encoder took off the length.
            if (ref < 0 || op + length + 2 > outLength)
                return 0;
            // Byte by byte: a source that overlaps the output repeats what was just written.
            for (std::int64_t k = 0; k < length + 2; ++k)
                out[op + k] = out[ref + k];
            op += length + 2;
        }
    }
    return static_cast<int>(op);
}

// ---- text ----

namespace {
std::vector<std::uint8_t> Utf16LittleEndian(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        // Low byte first by arithmetic, so the result does not depend on the byte order of the
        // machine.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}
} // namespace

std::u16string LZF::CompressString(std::u16string_view text) {
    const std::vector<std::uint8_t> bytes = Utf16LittleEndian(text);
    const std::vector<std::uint8_t> block = CompressBytes(bytes);
    // Two block bytes go into each unit, low byte first; a block of 7 bytes takes 4 units, the
    // last with a high byte of 0. The units carry raw bytes and need not form valid UTF-16.
    std::u16string result((block.size() + 1) / 2, u'\0');
    for (std::size_t k = 0; k < block.size(); ++k)
        result[k / 2] = static_cast<char16_t>(result[k / 2] | (block[k] << (k % 2 == 0 ? 0 : 8)));
    return result;
}

std::u16string LZF::DecompressString(std::u16string_view text) {
    const std::vector<std::uint8_t> bytes = Utf16LittleEndian(text);
    const int total = CountOf(bytes.size());
    int count;
    if (!bytes.empty() && bytes.back() == 0) {
        // Perhaps the padding byte of an odd-length block: a block never decodes with it attached, as a
        // final control byte 0 announces a literal that is not there.
        const LZFPayload header = LZFPayload::Read(bytes, 0);
        count = DecompressBlock(bytes, total, 0, Work(), false);
        // A plain copy succeeds at the first attempt even with the padding byte, because its
        // length comes from the header. Only a coded block needs the second attempt without the
        // last byte, and that one may log.
        if (count != static_cast<int>(header.UncompressedDataSize))
            count = DecompressBlock(bytes, total - 1, 0, Work(), true);
    } else {
        count = DecompressBlock(bytes, total, 0, Work(), true);
    }
    std::u16string result;
    result.reserve(static_cast<std::size_t>(count + 1) / 2);
    for (int k = 0; k + 1 < count; k += 2)
        result += static_cast<char16_t>(_tempBuffer[k] | (_tempBuffer[k + 1] << 8));
    // A byte without a partner becomes the replacement character: 5 bytes give two units and
    // U+FFFD.
    if (count % 2 == 1)
        result += u'\uFFFD';
    return result;
}

// ---- files ----

namespace {

std::string TooLargeMessage(const std::string& path, std::size_t size) {
    return "Cannot compress '" + path + "': " + std::to_string(size) + " bytes, the limit is " +
           std::to_string(LZF::MAX_UNCOMPRESSED_DATA_SIZE - 1);
}

void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Archive integers are stored lowest byte first, the opposite of the size in a block header.
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

void PutLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    while (value >= 0x80) {
        // The high bit says that more bytes follow: 300 is written as AC 02, and 0 as a single
        // zero byte.
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Reads an archive front to back; running past its end is a damaged archive.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> bytes)
        : _bytes(bytes) {}

    std::span<const std::uint8_t> Take(std::size_t count) {
        // _pos never passes the size, so the subtraction cannot wrap, whereas _pos + count could.
        // The part returned is a view into the archive bytes.
        if (count > _bytes.size() - _pos)
            throw runtime::FormatException("The archive is truncated");
        const auto part = _bytes.subspan(_pos, count);
        _pos += count;
        return part;
    }

    std::uint32_t Int32() {
        const auto p = Take(4);
        return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
               (std::uint32_t{p[3]} << 24);
    }

    // A non-negative 32-bit count, 7 bits per byte, lowest group first.
    std::uint32_t Length() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = Take(1)[0];
            value |= std::uint32_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) {
                // The fifth byte may add only three bits, which keeps the value within 31 bits. A
                // larger one, or a fifth byte that announces another, ends in the exception below.
                if (shift == 28 && b > 0x07)
                    break;
                return value;
            }
        }
        throw runtime::FormatException("The archive holds a malformed name length");
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
};

} // namespace

std::vector<std::uint8_t> LZF::RestoreWhole(std::span<const std::uint8_t> block, const std::string& what) {
    // An empty file or entry is stored as no block at all, so it is restored here without reading
    // a header.
    if (block.empty())
        return {};
    try {
        const LZFPayload header = LZFPayload::Read(block, 0);
        const int count = DecompressBlock(block, CountOf(block.size()), 0, Work(), true);
        if (count == static_cast<int>(header.UncompressedDataSize))
            return {_tempBuffer.get(), _tempBuffer.get() + count};
    } catch (const runtime::Exception&) {
        // Header and range errors are wrapped, so callers see one exception type that names the
        // file or entry and keeps the cause.
        throw runtime::FormatException(what + " is not a valid compressed block", std::current_exception());
    }
    throw runtime::FormatException(what + " is not a valid compressed block");
}

void LZF::CompressFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = _files->ReadAllBytes(path);
    // An empty file has no block form and is left untouched.
    if (bytes.empty())
        return;
    // Tested before compressing, because CompressBytes would only return an empty vector and the
    // file would then be overwritten with nothing.
    if (bytes.size() >= static_cast<std::size_t>(MAX_UNCOMPRESSED_DATA_SIZE))
        throw runtime::ArgumentException(TooLargeMessage(path, bytes.size()), "path");
    _files->WriteAllBytes(path, CompressBytes(bytes));
}

void LZF::DecompressFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = _files->ReadAllBytes(path);
    if (bytes.empty())
        return;
    // The block is restored completely before the write starts, so a damaged one throws and leaves
    // the file as it was.
    _files->WriteAllBytes(path, RestoreWhole(bytes, "The file '" + path + "'"));
}

void LZF::CompressFiles(const std::string& outputPath, const std::vector<std::string>& files) {
    std::vector<OutputFile> entries;
    entries.reserve(files.size());
    for (const std::string& path : files) {
        // All inputs are read and measured before the archive is written, so a missing or
        // oversized one leaves outputPath untouched.
        std::vector<std::uint8_t> bytes = _files->ReadAllBytes(path);
        if (bytes.size() >= static_cast<std::size_t>(MAX_UNCOMPRESSED_DATA_SIZE))
            throw runtime::ArgumentException(TooLargeMessage(path, bytes.size()), "files");
        // Only the last part of the path is kept, so files from different folders can give entries
        // with the same name.
        entries.push_back({std::filesystem::path(path).filename().string(), std::move(bytes)});
    }

    std::vector<std::uint8_t> archive;
    // Layout: the entry count, then for each entry the name length, the name, the block length and
    // the block.
    PutInt32(archive, static_cast<std::uint32_t>(entries.size()));
    for (const OutputFile& entry : entries) {
        PutLength(archive, static_cast<std::uint32_t>(entry.filename.size()));
        archive.insert(archive.end(), entry.filename.begin(), entry.filename.end());
        const std::vector<std::uint8_t> block =
            entry.bytes.empty() ? std::vector<std::uint8_t>{} : CompressBytes(entry.bytes);
        PutInt32(archive, static_cast<std::uint32_t>(block.size()));
        archive.insert(archive.end(), block.begin(), block.end());
    }
    _files->WriteAllBytes(outputPath, archive);
}

std::vector<LZF::OutputFile> LZF::DecompressFiles(const std::string& inputPath) {
    return DecompressFiles(_files->ReadAllBytes(inputPath));
}

std::vector<LZF::OutputFile> LZF::DecompressFiles(std::span<const std::uint8_t> inputBytes) {
    ArchiveReader reader(inputBytes);
    const std::uint32_t count = reader.Int32();
    if (count > INT_MAX)
        throw runtime::FormatException("The archive holds a negative entry count");
    // No space is reserved from count, as it comes from the data; a count that is too high ends in
    // the truncation error instead of a large allocation.
    std::vector<OutputFile> result;
    for (std::uint32_t k = 0; k < count; ++k) {
        const auto name = reader.Take(reader.Length());
        std::string filename(name.begin(), name.end());
        const std::uint32_t length = reader.Int32();
        if (length > INT_MAX)
            throw runtime::FormatException("The archive entry '" + filename + "' has a negative length");
        std::vector<std::uint8_t> bytes =
            RestoreWhole(reader.Take(length), "The archive entry '" + filename + "'");
        // The name is moved only now, because the error messages above still use it.
        result.push_back({std::move(filename), std::move(bytes)});
    }
    return result;
}

} // namespace foundation
