/*
 * Maps each bundle name and hash to one file on disk, and reads, writes, lists and deletes those
 * files. Every path is built by BundleFolder, which throws for a name that StaysInsideFolder
 * refuses before the disk is touched. File names are written by Hash128::ToString and recognised
 * again by Hash128::Parse, so listing and clearing rely on the two agreeing.
 */
#include "engine/bundles/bundle_cache.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32)
        return std::nullopt;
    Hash128 hash;
    for (std::size_t i = 0; i < 32; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
            return std::nullopt;
        auto& half = i < 16 ? hash.high : hash.low;
        // Earlier digits move up four bits to make room, so "1f" gives 1 and then 1 * 16 + 15 =
        // 31. Sixteen digits fill the 64-bit half exactly.
        half = (half << 4) | static_cast<std::uint64_t>(digit);
    }
    return hash;
}

std::string Hash128::ToString() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (std::size_t i = 0; i < 16; ++i) {
        // Fills the text from the right: i = 0 puts the lowest four bits of each half at positions
        // 15 and 31, i = 15 the highest at 0 and 16. Leading zeros stay, which Parse needs.
        text[15 - i] = Digits[(high >> (4 * i)) & 0xF];
        text[31 - i] = Digits[(low >> (4 * i)) & 0xF];
    }
    return text;
}

bool StaysInsideFolder(std::string_view relative) {
    if (relative.empty())
        return false;
    std::filesystem::path path{std::string(relative)};
    // Joining a rooted path with operator/ would replace the cache folder instead of extending it.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    int depth = 0;
    for (const auto& part : path) {
        const auto text = part.string();
        if (text == "..") {
            // Checked at every step, not just at the end: "a/../../b" runs 1, 0, -1 and is refused
            // there, although its last part would bring the depth back to 0.
            if (--depth < 0)
                return false;
        } else if (!text.empty() && text != ".") {
            ++depth;
        }
    }
    // A path such as "." or "a/.." ends at depth 0, which is the folder itself, and is refused.
    return depth > 0;
}

BundleCache::BundleCache(std::filesystem::path folder)
    : _folder(std::move(folder)) {}

std::filesystem::path BundleCache::BundleFolder(std::string_view name) const {
    if (!StaysInsideFolder(name))
        throw runtime::ArgumentException("The bundle name " + std::string(name) + " leaves the cache folder",
                                         "name");
    // Normalising gives "a/../b" and "b" the same folder.
    return (_folder / std::string(name)).lexically_normal();
}

bool BundleCache::IsCached(std::string_view name, const Hash128& hash) const {
    std::error_code error;
    // A file system error counts as not cached; a bad name still throws from BundleFolder.
    return std::filesystem::is_regular_file(BundleFolder(name) / hash.ToString(), error);
}

void BundleCache::Store(std::string_view name, const Hash128& hash, std::span<const std::uint8_t> bytes) {
    const auto folder = BundleFolder(name);
    std::filesystem::create_directories(folder);
    const auto target = folder / hash.ToString();
    auto side = target;
    // The suffix makes the name 37 characters long, so Parse refuses it and CachedVersions does
    // not list a leftover side file.
    side += ".part";
    {
        std::ofstream file(side, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file)
            throw runtime::Exception("Cannot write " + side.string());
    }
    std::filesystem::rename(side, target);
}

std::optional<std::vector<std::uint8_t>> BundleCache::Read(std::string_view name, const Hash128& hash) const {
    std::ifstream file(BundleFolder(name) / hash.ToString(), std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
}

std::vector<Hash128> BundleCache::CachedVersions(std::string_view name) const {
    std::vector<Hash128> hashes;
    std::error_code error;
    const auto folder = BundleFolder(name);
    // With the error argument a missing folder gives an empty range, so a name that was never
    // stored has no versions.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (!item.is_regular_file())
            continue;
        if (auto hash = Hash128::Parse(item.path().filename().string()))
            hashes.push_back(*hash);
    }
    std::sort(hashes.begin(), hashes.end(), [](const Hash128& a, const Hash128& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    });
    return hashes;
}

bool BundleCache::ClearOtherCachedVersions(std::string_view name, const Hash128& hash) {
    bool cleared = true;
    for (const auto& other : CachedVersions(name)) {
        if (other == hash)
            continue;
        std::error_code error;
        // A file that is already gone also makes the result false. The loop still goes on to the
        // remaining versions.
        if (!std::filesystem::remove(BundleFolder(name) / other.ToString(), error) || error)
            cleared = false;
    }
    return cleared;
}

} // namespace engine
