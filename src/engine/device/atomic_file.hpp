// Replacing a file so that a crash or a full disk leaves the old contents or the new, never a mix.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Writes `bytes` to "<path>.tmp", flushes it to the disk, renames it over `path` and flushes the
/// folder. A failure is a `runtime::Exception` naming the file, and leaves `path` as it was. Costs two
/// disk syncs.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace engine
