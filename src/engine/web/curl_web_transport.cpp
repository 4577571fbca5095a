// The network carrier, over libcurl's multi interface: each transfer has its own multi handle and is
// moved on, without blocking, by `Poll`.
#include "engine/web/web_transport.hpp"

#include <curl/curl.h>
#include <mutex>

namespace engine {
namespace {

class CurlTransfer final : public IWebTransfer {
public:
    explicit CurlTransfer(const WebTransferRequest& request) {
        _easy = curl_easy_init();
        _multi = curl_multi_init();
        if (!_easy || !_multi) {
            Fail("Cannot create a transfer");
            return;
        }
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Write);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, request.redirectLimit > 0 ? 1L : 0L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit));
        if (request.method == "POST") {
            curl_easy_setopt(_easy, CURLOPT_POST, 1L);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, 0L);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, "");
        } else if (request.method == "HEAD") {
            curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
        } else if (request.method != "GET") {
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        if (_headers)
            curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_multi_add_handle(_multi, _easy);
    }

    ~CurlTransfer() override { Release(); }

    const WebTransferState& Poll() override {
        if (_state.done)
            return _state;
        int running = 0;
        curl_multi_perform(_multi, &running);
        curl_off_t length = -1;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0)
            _state.expectedBytes = static_cast<std::uint64_t>(length);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            long status = 0;
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            _state.status = status;
            CURLcode result = message->data.result;
            if (result != CURLE_OK)
                Fail(_errorText[0] != '\0' ? std::string(_errorText)
                                           : std::string(curl_easy_strerror(result)));
            _state.done = true;
        }
        if (_state.done)
            Release();
        return _state;
    }

    void Abort() override {
        if (_state.done)
            return;
        Fail("Request aborted");
        _state.done = true;
        Release();
    }

private:
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& bytes = static_cast<CurlTransfer*>(self)->_state.bytes;
        bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                     reinterpret_cast<const std::uint8_t*>(data) + size * count);
        return size * count;
    }

    void Fail(std::string text) {
        _state.networkError = true;
        _state.error = std::move(text);
        if (!_multi || !_easy)
            _state.done = true;
    }

    void Release() {
        if (_multi && _easy)
            curl_multi_remove_handle(_multi, _easy);
        if (_easy)
            curl_easy_cleanup(_easy);
        if (_multi)
            curl_multi_cleanup(_multi);
        if (_headers)
            curl_slist_free_all(_headers);
        _easy = nullptr;
        _multi = nullptr;
        _headers = nullptr;
    }

    CURL* _easy = nullptr;
    CURLM* _multi = nullptr;
    curl_slist* _headers = nullptr;
    char _errorText[CURL_ERROR_SIZE] = {};
    WebTransferState _state;
};

class CurlTransport final : public IWebTransport {
public:
    CurlTransport() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
    std::unique_ptr<IWebTransfer> Start(const WebTransferRequest& request) override {
        return std::make_unique<CurlTransfer>(request);
    }
};

} // namespace

std::shared_ptr<IWebTransport> DefaultWebTransport() {
    static const auto transport = std::make_shared<CurlTransport>();
    return transport;
}

} // namespace engine
