// One web request: set the method, headers, timeout and redirect limit, `Send`, then advance it once a
// frame (or yield it from a routine whose waiter advances it) until it is done. A failure is either a
// network error (nothing complete arrived) or an HTTP error (an answer with status 400 or above); both
// leave a text in `Error` and whatever bytes did arrive in `Bytes`.
#pragma once

#include "engine/web/stepped_operation.hpp"
#include "engine/web/web_transport.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequest final : public SteppedOperation {
public:
    /// A GET request of `url` over `transport` (the default carrier when none is given).
    explicit WebRequest(std::string url, std::shared_ptr<IWebTransport> transport = nullptr);
    ~WebRequest() override;

    const std::string& Url() const { return _request.url; }
    const std::string& Method() const { return _request.method; }
    /// Any method name, sent as given ("GET", "POST", ...). Refused once sent.
    void SetMethod(std::string method);
    /// Sets or replaces a header. Refused once sent.
    void SetRequestHeader(std::string name, std::string value);
    /// Whole seconds; 0 means no limit. Refused once sent.
    void SetTimeout(int seconds);
    int Timeout() const { return _request.timeoutSeconds; }
    void SetRedirectLimit(int limit);
    int RedirectLimit() const { return _request.redirectLimit; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return _request.headers; }

    /// Starts the transfer; a second call is `runtime::InvalidOperationException`.
    void Send();
    bool IsSent() const { return _transfer != nullptr || _aborted; }
    /// Stops the transfer; the request ends done, as a network error "Request aborted".
    void Abort();
    void Advance() override;

    bool IsNetworkError() const { return _state.networkError; }
    bool IsHttpError() const { return !_state.networkError && _state.status >= 400; }
    long ResponseCode() const { return _state.status; }
    /// Empty unless the request failed.
    const std::string& Error() const { return _error; }
    const std::vector<std::uint8_t>& Bytes() const { return _state.bytes; }
    std::uint64_t DownloadedBytes() const { return _state.bytes.size(); }

private:
    void Take(const WebTransferState& state);

    WebTransferRequest _request;
    std::shared_ptr<IWebTransport> _transport;
    std::unique_ptr<IWebTransfer> _transfer;
    WebTransferState _state;
    std::string _error;
    bool _aborted = false;
};

} // namespace engine
