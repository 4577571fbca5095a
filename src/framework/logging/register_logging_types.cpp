/*
 * Describes the log levels and the two error handler exceptions to the type registry, with the
 * processor exception listed as derived from the system one.
 */
#include "framework/logging/register_logging_types.hpp"

#include "framework/logging/error_handler.hpp"
#include "framework/logging/log_level.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterLoggingTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    // These value names match the texts ToString(LogLevel) returns; a new level needs an entry in
    // both places.
    m.Enum<LogLevel>("Framework.Logging.LogLevel")
        .Value("Error", LogLevel::Error)
        .Value("Assert", LogLevel::Assert)
        .Value("Warning", LogLevel::Warning)
        .Value("Log", LogLevel::Log)
        .Value("Exception", LogLevel::Exception);
    m.Class<ErrorHandlerSystemException>("Framework.ErrorHandling.ErrorHandlerSystemException");
    m.Class<ErrorHandlerProcessorException>("Framework.ErrorHandling.ErrorHandlerProcessorException")
        .Base<ErrorHandlerSystemException>();
}

} // namespace framework
