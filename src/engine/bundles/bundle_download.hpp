// Fetches a bundle from a web address. With a cache and a version, a copy of that version already in
// the cache is used without a transfer, and a downloaded copy is stored there once it has passed the
// checksum. Without a cache every call downloads. A failed transfer leaves the request's error; a
// download that is not a bundle or fails the checksum leaves "CRC mismatch ..." or the parse error.
#pragma once

#include "engine/bundles/asset_bundle.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/web/web_request.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class BundleDownload final : public SteppedOperation {
public:
    struct Version {
        BundleCache* cache = nullptr;
        std::string name;
        Hash128 hash;
    };

    /// Builds the request (still to be configured and sent through `Send`). `crc` 0 skips the check.
    BundleDownload(std::string url, std::uint32_t crc, std::optional<Version> version = std::nullopt,
                   std::shared_ptr<IWebTransport> transport = nullptr);

    WebRequest& Request() { return *_request; }
    /// Uses the cached copy or sends the request.
    void Send();
    void Abort();
    void Advance() override;

    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    bool IsNetworkError() const { return _request->IsNetworkError(); }
    bool IsHttpError() const { return _request->IsHttpError(); }
    /// Empty on success.
    const std::string& Error() const { return _error; }
    bool CameFromCache() const { return _fromCache; }

private:
    void Complete(std::span<const std::uint8_t> bytes, bool store);

    std::unique_ptr<WebRequest> _request;
    std::uint32_t _crc;
    std::optional<Version> _version;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _error;
    bool _fromCache = false;
    bool _sent = false;
};

} // namespace engine
