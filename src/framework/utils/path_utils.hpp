// Path text with "/" as the separator. Only `GetExistingDirectoryName` touches the file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework::PathUtils {

/// "" for a blank path; otherwise backslashes become "/" and every run of slashes collapses to one
/// (a leading "//" and the one after a scheme too).
std::string Normalize(std::string_view path);

/// The path relative to `root`, as a relative URI reference: "/data/app" and "/data/other/b.txt" give
/// "../other/b.txt". Characters outside a URI path are percent-encoded. A relative path is returned
/// normalised and unchanged. A root that is not absolute is an `ArgumentException`.
std::string MakeRelative(std::string_view root, std::string_view path);

/// The normalised path when absolute; otherwise joined to the normalised root.
std::string MakeFull(std::string_view root, std::string_view path);

/// The non-empty chunks joined in order (an absolute chunk starts the path anew), normalised; "" for
/// no chunks.
std::string Combine(const std::vector<std::optional<std::string>>& chunks);

/// `file` without the extension of its last segment, then "." and `ext` unless `ext` is blank.
/// Leading dots of `ext` are ignored; a dot in a folder name is not an extension.
std::string ReplaceExtension(std::string_view file, std::string_view ext);

/// The nearest of `path` and its parent folders that exists as a folder; none when none does.
std::optional<std::string> GetExistingDirectoryName(std::string_view path);

} // namespace framework::PathUtils
