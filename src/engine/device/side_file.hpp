// Files of the data folder that cannot be used are moved aside, never written over: the player's only
// copy may still be recovered by hand. "<path>.<suffix>-<n>" with the first n that is free.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether anything (a file, a folder) is at `path`. False only when the system says it is absent;
/// a path that cannot be inspected is a `runtime::Exception` naming it.
bool PathPresent(const std::string& path);

/// "<path>.<suffix>-1", or the first of "-2", "-3", ... that nothing occupies.
std::string UnusedSideName(const std::string& path, std::string_view suffix);

/// Renames whatever is at `path` to `UnusedSideName(path, suffix)` and gives that name. A failure is
/// a `runtime::Exception` naming the path and leaves it in place.
std::string MoveAside(const std::string& path, std::string_view suffix);

/// The whole file, read with checked calls. A `runtime::Exception` naming the path when it is absent,
/// is a folder or cannot be read.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

} // namespace engine
