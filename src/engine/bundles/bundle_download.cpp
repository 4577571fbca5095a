/*
 * Obtains bundle bytes from the cache or from a WebRequest; both routes meet in Complete, which
 * parses them and finishes the operation. Send comes first: a cache hit finishes inside it,
 * otherwise each Advance steps the request until it is done. Abort, or a request that fails,
 * finishes without reaching Complete.
 */
#include "engine/bundles/bundle_download.hpp"

#include "runtime/errors.hpp"

namespace engine {

BundleDownload::BundleDownload(std::string url, std::uint32_t crc, std::optional<Version> version,
                               std::shared_ptr<IWebTransport> transport)
    : _request(std::make_unique<WebRequest>(std::move(url), std::move(transport)))
    , _crc(crc)
    , _version(std::move(version)) {}

void BundleDownload::Send() {
    if (_sent)
        throw runtime::InvalidOperationException("The download has already been sent");
    _sent = true;
    if (_version && _version->cache) {
        if (auto cached = _version->cache->Read(_version->name, _version->hash)) {
            _fromCache = true;
            // The bytes have just come from the cache, so they are not stored again.
            Complete(*cached, false);
            return;
        }
    }
    _request->Send();
}

void BundleDownload::Abort() {
    if (IsDone())
        return;
    _request->Abort();
    _error = _request->Error();
    Finish();
}

void BundleDownload::Advance() {
    if (IsDone() || !_sent)
        return;
    _request->Advance();
    SetProgress(_request->Progress());
    if (!_request->IsDone())
        return;
    if (!_request->Error().empty()) {
        _error = _request->Error();
        Finish();
        return;
    }
    Complete(_request->Bytes(), true);
}

void BundleDownload::Complete(std::span<const std::uint8_t> bytes, bool store) {
    try {
        const std::string name = _version ? _version->name : _request->Url();
        _bundle = AssetBundle::FromBytes(name, bytes, _crc);
        if (store && _version && _version->cache)
            _version->cache->Store(_version->name, _version->hash, bytes);
    } catch (const std::exception& error) {
        // Store can throw after _bundle is set; the reset keeps an error from being paired with a
        // bundle.
        _bundle.reset();
        _error = error.what();
    }
    Finish();
}

} // namespace engine
