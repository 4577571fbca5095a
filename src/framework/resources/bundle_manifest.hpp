// The bundle manifest: every bundle with its content hash, checksum, assets and dependencies, and two
// indexes (bundle name and asset path to entry). Lookups lower-case the name they are given while the
// indexes keep names as listed, so a manifest lists names and paths in lower case.
//
// Stored as JSON: {"BundleInfos":[{"Name":..., "Crc":..., "Hash":..., "Assets":[...],
// "Dependencies":[...], "AbsoluteUrl":..., "Size":..., "Language":..., "Optional":...}]}; the hash is
// 32 hexadecimal digits or empty.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

struct BundleInfo {
    BundleInfo() = default;
    explicit BundleInfo(std::string name)
        : Name(std::move(name)) {}

    std::string Name;
    std::uint32_t Crc = 0;
    std::string Hash;
    std::vector<std::string> Assets;
    std::vector<std::string> Dependencies;
    std::string AbsoluteUrl;
    std::uint64_t Size = 0;
    std::string Language;
    bool Optional = false;

    /// `Name`, or "{Name}_{Hash}_{Crc}" for a versioned bundle.
    std::string FileName() const;
    std::string ToString() const;
};

class BundleManifest {
public:
    std::vector<BundleInfo> BundleInfos;

    /// Reads the JSON form and rebuilds the indexes; malformed text is `runtime::JsonException` or
    /// `runtime::FormatException`.
    static std::shared_ptr<BundleManifest> FromJson(std::string_view text);
    std::string ToJson() const;

    /// Rebuilds both indexes; a repeated bundle name or asset path is `runtime::ArgumentException`.
    void RestoreIndex();
    /// The serialiser's after-reading hook.
    void OnDeserializedMethod() { RestoreIndex(); }
    void Merge(const BundleManifest& other);

    /// Empty name: `ArgumentNullException` "bundleName"; unknown: `KeyNotFoundException`.
    const BundleInfo& GetBundle(std::string_view bundleName) const;
    const BundleInfo& GetBundleByAssetName(std::string_view assetName) const;
    bool IsBundleExists(std::string_view bundleName) const;
    bool IsAssetExists(std::string_view assetName) const;

private:
    std::map<std::string, std::size_t, std::less<>> _bundles;
    std::map<std::string, std::size_t, std::less<>> _assets;
};

/// Web request options shared by the web loaders.
enum class WebRequestMethod { NotSet = 0, Get = 1, Post = 2 };

struct WebRequestSettings {
    std::map<std::string, std::string> Headers;
    WebRequestMethod Method = WebRequestMethod::NotSet;
    float Timeout = 0;
    int RedirectsLimit = 32;
};

class IServerUrlProvider {
public:
    virtual ~IServerUrlProvider() = default;
    virtual std::string Url() const = 0;
};

class StaticServerUrlProvider final : public IServerUrlProvider {
public:
    explicit StaticServerUrlProvider(std::string url)
        : _url(std::move(url)) {}
    std::string Url() const override { return _url; }

private:
    std::string _url;
};

} // namespace framework
