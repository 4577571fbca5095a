// Where the game keeps its files. By default the system's folder for this user and application
// (created when missing); "--data-dir DIR" on the command line puts it elsewhere, for tests and for
// several profiles side by side. Paths come back without a trailing separator.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The folder of "--data-dir DIR" or "--data-dir=DIR" (the last one wins); none when absent. A
/// "--data-dir" without a folder is an `ArgumentException`.
std::optional<std::string> ParseDataDirArgument(int argc, const char* const* argv);

/// The system's folder for user data of this organisation and application; a `runtime::Exception`
/// when the system has none.
std::string DefaultDataFolder(const std::string& organization, const std::string& application);

/// The "--data-dir" folder when given (created when missing), otherwise `DefaultDataFolder`.
std::string ResolveDataFolder(int argc, const char* const* argv, const std::string& organization,
                              const std::string& application);

} // namespace engine
