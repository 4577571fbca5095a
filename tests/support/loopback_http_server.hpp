// A small HTTP/1.1 server on 127.0.0.1 for tests: serves fixed answers by path from a thread of its
// own, one connection at a time, and closes each connection after its answer. An answer can be cut
// off after some bytes of its body, so that the client sees a dropped connection.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

// The constructor binds and listens before it starts the thread, so a client may connect as soon
// as the object exists. From then on the test's thread and the serving thread share the answers
// and the recorded requests, both guarded by one mutex.
class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        /// Send only this many body bytes (with the full length announced), then close.
        std::optional<std::size_t> dropAfter;
    };

    LoopbackHttpServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel test programs do not collide;
        // getsockname then tells which one it was.
        address.sin_port = 0;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listener, 16) != 0)
            throw std::runtime_error("cannot listen on loopback");
        socklen_t size = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer() {
        // The order matters: the flag ends the loop, the join waits for a reply still in progress,
        // and only then is the listener closed, so the thread never polls a closed descriptor.
        _stop = true;
        _thread.join();
        ::close(_listener);
    }

    // The thread holds this object's address, and the descriptor has one owner, so copies are
    // ruled out.
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // Replaces an earlier answer for the same path; requests looked up afterwards get the new one.
    void Set(const std::string& path, Answer answer) {
        std::lock_guard lock(_mutex);
        _answers[path] = std::move(answer);
    }
    void Set(const std::string& path, std::string body) { Set(path, Answer{200, std::move(body), {}, {}}); }

    /// The request lines seen so far ("GET /a HTTP/1.1"), with the headers of each.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Serve() {
        while (!_stop) {
            pollfd wait{_listener, POLLIN, 0};
            // Wakes at least every 20 ms, so that the destructor's stop flag is noticed even when
            // no client comes.
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            Reply(client);
            ::close(client);
        }
    }

    void Reply(int client) {
        std::string request;
        char buffer[4096];
        // The head may arrive in several pieces, so reading goes on until its closing blank line.
        // A client that stays silent for two seconds or hangs up gets no answer and is not
        // recorded.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd wait{client, POLLIN, 0};
            if (::poll(&wait, 1, 2000) <= 0)
                return;
            const auto got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const auto head = request.substr(0, request.find("\r\n\r\n"));
        const auto line = head.substr(0, head.find("\r\n"));
        // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which leaves the
        // two characters "/a". A query string stays part of the path and must be in the key given
        // to Set.
        const auto pathStart = line.find(' ') + 1;
        const auto path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
        LoopbackHttpServer::Answer answer{404, "not here", {}, {}};
        {
            // The answer is copied under the lock and sent after it is released, so a slow client
            // does not hold up Set or Requests.
            std::lock_guard lock(_mutex);
            _requests.push_back(head);
            if (auto found = _answers.find(path); found != _answers.end())
                answer = found->second;
        }
        // The length is always that of the full body. With a body of 10 bytes and dropAfter 3, the
        // client is promised 10, receives 3 and then sees the connection close.
        std::string out = "HTTP/1.1 " + std::to_string(answer.status) +
                          " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                          "\r\nConnection: close\r\n";
        for (const auto& [name, value] : answer.headers) {
            out += name + ": " + value + "\r\n";
        }
        out += "\r\n";
        out += answer.dropAfter ? answer.body.substr(0, *answer.dropAfter) : answer.body;
        std::size_t sent = 0;
        while (sent < out.size()) {
            // One call may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone away into an error return instead of a SIGPIPE that would end the test
            // program.
            const auto n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int _listener = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    // Mutable so that the const Requests can lock it.
    mutable std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::vector<std::string> _requests;
    std::thread _thread;
};

} // namespace testsupport
