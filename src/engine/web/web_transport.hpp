// The carrier under `WebRequest`: starts one transfer for a prepared request and is polled until the
// transfer ends. The default carrier speaks HTTP and HTTPS over the network; tests may hand in their
// own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What is sent.
struct WebTransferRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers; ///< in the order they were set
    int timeoutSeconds = 0;                                   ///< 0: no limit
    int redirectLimit = 32;                                   ///< redirects followed at most; 0 follows none
};

/// Where a transfer stands.
struct WebTransferState {
    bool done = false;
    bool networkError = false;       ///< no complete answer arrived (refused, dropped, timed out, aborted)
    long status = 0;                 ///< the HTTP status of the last answer, 0 before one
    std::string error;               ///< set with `networkError`
    std::vector<std::uint8_t> bytes; ///< the body received so far
    std::uint64_t expectedBytes = 0; ///< the announced body length, 0 when unknown
};

class IWebTransfer {
public:
    virtual ~IWebTransfer() = default;
    /// Moves the transfer on without blocking and tells where it stands.
    virtual const WebTransferState& Poll() = 0;
    /// Ends the transfer at once as a network error "Request aborted"; nothing after it is received.
    virtual void Abort() = 0;
};

class IWebTransport {
public:
    virtual ~IWebTransport() = default;
    virtual std::unique_ptr<IWebTransfer> Start(const WebTransferRequest& request) = 0;
};

/// The network carrier shared by every request that names no other.
std::shared_ptr<IWebTransport> DefaultWebTransport();

} // namespace engine
