// A receiver of framework log messages, registered with the log manager. Handlers are called on the
// main thread only.
#pragma once

#include "framework/logging/log_level.hpp"

#include <string_view>

namespace framework {

class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void Init() = 0;
    virtual void Uninit() = 0;
    virtual void Log(std::string_view tag, LogLevel level, std::string_view message) = 0;
};

} // namespace framework
