/*
 * Writes and reads the bundle archive and computes its checksum. PackBundle and ParseBundle mirror
 * each other field by field, so a change of order or width in one needs the same change in the
 * other. PutNumber and Reader::Number fix the byte order whatever the machine uses. Neither
 * packing nor parsing calls Crc32; that is left to the caller.
 */
#include "engine/bundles/bundle_format.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/ascii.hpp"

#include <array>
#include <cstring>
#include <set>

namespace engine {
namespace {

constexpr char Signature[] = "PRBUNDL1";
// The array also holds the terminating zero, which is not part of the archive: 9 - 1 = 8 bytes.
constexpr std::size_t SignatureSize = sizeof(Signature) - 1;

void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The lowest byte goes first, so 258 in four bytes becomes 2, 1, 0, 0.
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A cursor over bytes it does not own, which must outlive it. Number and Take check what is left
// before moving _at, so _at stays within the size and the subtraction in those checks cannot wrap.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : _bytes(bytes) {}
    std::uint64_t Number(int size) {
        Need(static_cast<std::size_t>(size));
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            // Widened before the shift, because an 8-byte number shifts by up to 56 bits.
            value |= static_cast<std::uint64_t>(_bytes[_at + static_cast<std::size_t>(i)]) << (8 * i);
        }
        _at += static_cast<std::size_t>(size);
        return value;
    }
    std::span<const std::uint8_t> Take(std::uint64_t size) {
        // Compares with what is left instead of adding to _at: a stored length near the 64-bit
        // limit would wrap the sum and pass.
        if (size > _bytes.size() - _at)
            throw runtime::FormatException("The bundle is cut short");
        auto part = _bytes.subspan(_at, static_cast<std::size_t>(size));
        _at += static_cast<std::size_t>(size);
        return part;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    void Need(std::size_t size) const {
        if (size > _bytes.size() - _at)
            throw runtime::FormatException("The bundle is cut short");
    }
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

std::string Text(std::span<const std::uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

std::vector<std::uint8_t> PackBundle(const std::vector<BundleEntry>& entries) {
    std::vector<std::uint8_t> out(Signature, Signature + SignatureSize);
    PutNumber(out, entries.size(), 4);
    std::set<std::string> names;
    for (const auto& entry : entries) {
        if (!names.insert(runtime::Ascii::ToLower(entry.name)).second)
            throw runtime::ArgumentException("The bundle lists " + entry.name + " twice", "entries");
        PutNumber(out, entry.name.size(), 4);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        PutNumber(out, entry.type.size(), 4);
        out.insert(out.end(), entry.type.begin(), entry.type.end());
        PutNumber(out, entry.data.size(), 8);
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    }
    return out;
}

std::vector<BundleEntry> ParseBundle(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < SignatureSize || std::memcmp(bytes.data(), Signature, SignatureSize) != 0)
        throw runtime::FormatException("Not a bundle file");
    Reader reader(bytes.subspan(SignatureSize));
    const auto count = reader.Number(4);
    std::vector<BundleEntry> entries;
    std::set<std::string> names;
    // The count is not used to reserve memory. An entry takes at least 4 + 4 + 8 = 16 bytes, so a
    // count too large for the file soon ends in a "cut short" error.
    for (std::uint64_t i = 0; i < count; ++i) {
        BundleEntry entry;
        // The inner call reads the length and moves past it before Take cuts out that many bytes.
        // Text copies them, so the entry does not refer to the input.
        entry.name = Text(reader.Take(reader.Number(4)));
        entry.type = Text(reader.Take(reader.Number(4)));
        auto data = reader.Take(reader.Number(8));
        entry.data.assign(data.begin(), data.end());
        if (!names.insert(runtime::Ascii::ToLower(entry.name)).second)
            throw runtime::FormatException("The bundle lists " + entry.name + " twice");
        entries.push_back(std::move(entry));
    }
    if (!reader.AtEnd())
        throw runtime::FormatException("The bundle has bytes after its last entry");
    return entries;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Built on the first call; the language makes this initialisation happen once even when
    // several threads arrive together.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        // One table entry stands for the eight single-bit steps of the loop above, so each input
        // byte costs one lookup.
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    }
    // Empty input returns 0, since the start value is inverted straight back.
    return crc ^ 0xFFFFFFFFu;
}

} // namespace engine
