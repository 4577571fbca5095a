/*
 * Passes the body's own exit code through unchanged; only exceptions derived from `std::exception`
 * become a message and 1.
 */
#include "lib/tool_main.hpp"

#include <cstdio>
#include <exception>

namespace tools {

int RunTool(const char* name, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: error: %s\n", name, error.what());
        return 1;
    }
}

} // namespace tools
