#include "engine/web/web_request.hpp"

#include "runtime/errors.hpp"

#include <algorithm>

namespace engine {

WebRequest::WebRequest(std::string url, std::shared_ptr<IWebTransport> transport)
    : _transport(transport ? std::move(transport) : DefaultWebTransport()) {
    _request.url = std::move(url);
}

WebRequest::~WebRequest() = default;

namespace {
void RefuseWhenSent(bool sent) {
    if (sent)
        throw runtime::InvalidOperationException("The request has already been sent");
}
} // namespace

void WebRequest::SetMethod(std::string method) {
    RefuseWhenSent(IsSent());
    _request.method = std::move(method);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    RefuseWhenSent(IsSent());
    auto found = std::find_if(_request.headers.begin(), _request.headers.end(),
                              [&](const auto& header) { return header.first == name; });
    if (found != _request.headers.end())
        found->second = std::move(value);
    else
        _request.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(int seconds) {
    RefuseWhenSent(IsSent());
    if (seconds < 0)
        throw runtime::ArgumentOutOfRangeException("seconds");
    _request.timeoutSeconds = seconds;
}

void WebRequest::SetRedirectLimit(int limit) {
    RefuseWhenSent(IsSent());
    if (limit < 0)
        throw runtime::ArgumentOutOfRangeException("limit");
    _request.redirectLimit = limit;
}

void WebRequest::Send() {
    RefuseWhenSent(IsSent());
    _transfer = _transport->Start(_request);
    Take(_transfer->Poll());
}

void WebRequest::Abort() {
    if (IsDone())
        return;
    _aborted = true;
    if (_transfer)
        _transfer->Abort();
    _transfer.reset();
    _state.done = true;
    _state.networkError = true;
    _state.error = "Request aborted";
    Take(_state);
}

void WebRequest::Advance() {
    if (IsDone() || !_transfer)
        return;
    Take(_transfer->Poll());
}

void WebRequest::Take(const WebTransferState& state) {
    if (&state != &_state)
        _state = state;
    if (_state.expectedBytes > 0)
        SetProgress(static_cast<float>(static_cast<double>(_state.bytes.size()) /
                                       static_cast<double>(_state.expectedBytes)));
    if (!_state.done)
        return;
    if (_state.networkError)
        _error = _state.error.empty() ? std::string("Network error") : _state.error;
    else if (_state.status >= 400)
        _error = "HTTP/1.1 " + std::to_string(_state.status) + " error";
    Finish();
}

} // namespace engine
