/*
 * Forwards each message unchanged to the shared log manager, which is looked up on every call.
 */
#include "framework/logging/framework_log.hpp"

#include "framework/logging/log_manager.hpp"

namespace framework::FrameworkLog {

void Log(std::string_view tag, LogLevel level, std::string_view message) {
    LogManager::SharedInstance()->Log(tag, level, message);
}

} // namespace framework::FrameworkLog
