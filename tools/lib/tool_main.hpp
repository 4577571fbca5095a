// The common outer shell of the content tools: runs `body` and turns an escaping failure into one
// line "<tool>: error: <message>" on standard error and exit code 1.
#pragma once

#include <functional>

namespace tools {

int RunTool(const char* name, const std::function<int()>& body);

} // namespace tools
