/*
 * Runs engine::WebRequest against an HTTP server on the loopback interface, so the tests need no
 * outside network. A test configures a request, calls Send, then lets RunUntilDone pump Advance
 * until IsDone reports the end, and reads the results afterwards. The outcomes told apart are
 * success, an HTTP error that still carries a response, and a network error.
 */
#include "engine/web/web_request.hpp"
#include "runtime/errors.hpp"
#include "support/loopback_http_server.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Polls with a 1 ms sleep between steps and gives up after 10 seconds, so a request that never
// finishes fails the test instead of looping forever. The fatal assertion returns from this helper
// alone; the calling test still runs its own checks.
void RunUntilDone(engine::WebRequest& request) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone() && std::chrono::steady_clock::now() < limit) {
        request.Advance();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.IsDone());
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(WebRequest, DownloadsOverLoopbackWithMethodAndHeaders) {
    testsupport::LoopbackHttpServer server;
    server.Set("/hello", "hello there");
    engine::WebRequest request(server.Url("/hello"));
    request.SetMethod("POST");
    request.SetRequestHeader("X-Probe", "one");
    // Setting the same header again replaces its value: the server must see "two" and no trace of
    // "one".
    request.SetRequestHeader("X-Probe", "two");
    request.SetTimeout(5);
    request.Send();
    RunUntilDone(request);

    EXPECT_EQ(request.Error(), "");
    EXPECT_FALSE(request.IsNetworkError());
    EXPECT_FALSE(request.IsHttpError());
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(Text(request.Bytes()), "hello there");
    EXPECT_FLOAT_EQ(request.Progress(), 1.0f);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    // With a start position of 0, rfind can match nowhere but at the beginning, which makes this a
    // prefix test.
    EXPECT_EQ(seen[0].rfind("POST /hello HTTP/1.1", 0), 0u);
    EXPECT_NE(seen[0].find("X-Probe: two"), std::string::npos);
    EXPECT_EQ(seen[0].find("X-Probe: one"), std::string::npos);
    // A finished request can be neither sent again nor reconfigured.
    EXPECT_THROW(request.Send(), runtime::InvalidOperationException);
    EXPECT_THROW(request.SetMethod("GET"), runtime::InvalidOperationException);
}

TEST(WebRequest, TellsHttpErrorsFromNetworkErrors) {
    testsupport::LoopbackHttpServer server;
    server.Set("/cut", {200, std::string(1000, 'x'), {}, 10});

    engine::WebRequest missing(server.Url("/missing"));
    missing.Send();
    RunUntilDone(missing);
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_EQ(missing.ResponseCode(), 404);
    EXPECT_NE(missing.Error().find("404"), std::string::npos);
    EXPECT_EQ(Text(missing.Bytes()), "not here");

    engine::WebRequest dropped(server.Url("/cut"));
    dropped.Send();
    RunUntilDone(dropped);
    EXPECT_TRUE(dropped.IsNetworkError());
    EXPECT_FALSE(dropped.IsHttpError());
    EXPECT_FALSE(dropped.Error().empty());
    // What arrived before the connection broke stays readable: 10 bytes of the 1000-byte body.
    EXPECT_EQ(dropped.Bytes().size(), 10u);
}

TEST(WebRequest, FollowsRedirectsUpToTheLimit) {
    testsupport::LoopbackHttpServer server;
    server.Set("/a", {302, "", {{"Location", "/b"}}, {}});
    server.Set("/b", "arrived");

    engine::WebRequest followed(server.Url("/a"));
    followed.Send();
    RunUntilDone(followed);
    EXPECT_EQ(Text(followed.Bytes()), "arrived");

    engine::WebRequest stopped(server.Url("/a"));
    // With a limit of 0 the redirect is not followed and the 302 itself becomes the result.
    stopped.SetRedirectLimit(0);
    stopped.Send();
    RunUntilDone(stopped);
    EXPECT_EQ(stopped.ResponseCode(), 302);
}

TEST(WebRequest, AbortEndsAsANetworkErrorAndRefusedConnectionsFail) {
    engine::WebRequest aborted("http://127.0.0.1:9/never");
    aborted.Send();
    // Abort finishes the request at once, so no polling is needed before the checks.
    aborted.Abort();
    EXPECT_TRUE(aborted.IsDone());
    EXPECT_TRUE(aborted.IsNetworkError());
    EXPECT_EQ(aborted.Error(), "Request aborted");

    std::string url;
    {
        testsupport::LoopbackHttpServer gone;
        // The URL outlives the server, which is destroyed at the end of this scope.
        url = gone.Url("/x");
    }
    engine::WebRequest refused(url);
    refused.Send();
    RunUntilDone(refused);
    EXPECT_TRUE(refused.IsNetworkError());
    EXPECT_FALSE(refused.Error().empty());
}

} // namespace
