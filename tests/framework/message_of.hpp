// The message of what a call throws, for tests that compare failure texts.
#pragma once

#include <exception>
#include <string>

namespace framework::testing {

template <typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no exception>";
}

} // namespace framework::testing
