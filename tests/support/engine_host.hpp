// A test's off-screen engine: a fixture that starts a `HeadlessHost` per test and skips only when no
// GLES context can be had at all (CI has one, so these tests do run there).
#pragma once

#include "engine/app/headless_host.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testsupport {

class EngineHostTest : public ::testing::Test {
protected:
    /// Options for the host of each test; override to change them.
    virtual engine::HeadlessOptions HostOptions() const { return {.width = 320, .height = 240}; }

    void SetUp() override {
        try {
            _host = std::make_unique<engine::HeadlessHost>(HostOptions());
        } catch (const std::exception& e) {
            GTEST_SKIP() << e.what();
        }
    }
    void TearDown() override { _host.reset(); }

    engine::HeadlessHost& host() const { return *_host; }

private:
    std::unique_ptr<engine::HeadlessHost> _host;
};

} // namespace testsupport
