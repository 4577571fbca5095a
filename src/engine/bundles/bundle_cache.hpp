// The versioned bundle cache on disk: one file per (bundle name, 128-bit hash), under
// "<folder>/<name>/<hash>". Names may contain sub-folders; a name that is empty, absolute, or would
// leave the folder is `runtime::ArgumentException`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// 32 hexadecimal digits, either case; anything else gives no value.
    static std::optional<Hash128> Parse(std::string_view text);
    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;
    bool IsValid() const { return high != 0 || low != 0; }
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    bool IsCached(std::string_view name, const Hash128& hash) const;
    /// Stores a copy (replacing one of the same version); written to a side file first, so a failed
    /// write never leaves a half file under the version's name.
    void Store(std::string_view name, const Hash128& hash, std::span<const std::uint8_t> bytes);
    /// The cached bytes of that version, or no value.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, const Hash128& hash) const;
    /// Removes every cached version of `name` except `hash`. False when one could not be removed.
    bool ClearOtherCachedVersions(std::string_view name, const Hash128& hash);
    /// The hashes cached for `name`, in ascending order.
    std::vector<Hash128> CachedVersions(std::string_view name) const;

private:
    std::filesystem::path BundleFolder(std::string_view name) const;
    std::filesystem::path _folder;
};

/// True when `relative` is a non-empty relative path that stays inside its folder ("a/b" is, "../b",
/// "a/../../b" and "/b" are not).
bool StaysInsideFolder(std::string_view relative);

} // namespace engine
