/*
 * Rewrites paths as plain text, apart from one search that climbs the disk to an existing folder.
 * The absolute test knows only the forward slash, so the relative and full forms normalise their
 * inputs before asking it, while Combine joins first and normalises once at the end. Nothing
 * resolves "." or ".." segments; they are treated as ordinary names.
 */
#include "framework/utils/path_utils.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"

#include <filesystem>
#include <system_error>

namespace framework::PathUtils {

namespace {

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

// The views point into the caller's text, which must outlive them. Empty pieces are skipped:
// "/data//app/" gives "data" and "app", and "/" gives nothing.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const auto slash = path.find('/', at);
        const auto end = slash == std::string_view::npos ? path.size() : slash;
        if (end > at)
            parts.push_back(path.substr(at, end - at));
        if (slash == std::string_view::npos)
            break;
        at = slash + 1;
    }
    return parts;
}

bool IsUriPathChar(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    constexpr std::string_view allowed = "-._~!$&'()*+,;=:@/";
    return allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// Works byte by byte, so a two-byte letter becomes two escapes. A space, 0x20, gives "%20". The
// percent sign is not an allowed character, so "%20" in the text becomes "%2520".
std::string EscapeUriPath(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : text) {
        if (IsUriPathChar(c)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 0x0F];
        }
    }
    return escaped;
}

std::string Join(std::string_view left, std::string_view right) {
    if (right.empty())
        return std::string(left);
    if (left.empty() || IsAbsolute(right))
        return std::string(right);
    std::string joined(left);
    if (joined.back() != '/')
        joined += '/';
    return joined + std::string(right);
}

} // namespace

std::string Normalize(std::string_view path) {
    if (runtime::Utf8::IsWhiteSpace(path))
        return {};
    std::string normal;
    normal.reserve(path.size());
    for (char c : path) {
        if (c == '\\')
            c = '/';
        // Compares with the last character kept, after backslashes are converted, so a mixed run
        // of slashes also shrinks to one.
        if (c == '/' && !normal.empty() && normal.back() == '/')
            continue;
        normal += c;
    }
    return normal;
}

std::string MakeRelative(std::string_view root, std::string_view path) {
    if (!IsAbsolute(Normalize(root)))
        throw runtime::ArgumentException("root path is not absolute : '" + std::string(root) + "'");
    const auto target = Normalize(path);
    if (!IsAbsolute(target))
        return target;
    // Relative to a file inside the root, so that the root itself is the base folder.
    const auto base = Normalize(root);
    const auto from = Segments(base);
    auto to = Segments(target);
    const bool folderTarget = target.back() == '/';
    std::size_t common = 0;
    while (common < from.size() && common < to.size() && from[common] == to[common])
        ++common;
    std::string relative;
    // One step up for each root segment beyond the shared start. Root "/a/b/c" and path "/a/d"
    // share one segment, so two steps go up and the result is "../../d". A path equal to the root
    // gives "".
    for (std::size_t i = common; i < from.size(); ++i)
        relative += "../";
    for (std::size_t i = common; i < to.size(); ++i) {
        relative += to[i];
        if (i + 1 < to.size() || folderTarget)
            relative += '/';
    }
    return EscapeUriPath(relative);
}

std::string MakeFull(std::string_view root, std::string_view path) {
    const auto normal = Normalize(path);
    if (IsAbsolute(normal))
        return normal;
    return Normalize(Join(Normalize(root), normal));
}

std::string Combine(const std::vector<std::optional<std::string>>& chunks) {
    std::string combined;
    for (const auto& chunk : chunks)
        if (chunk && !chunk->empty())
            combined = Join(combined, *chunk);
    return Normalize(combined);
}

std::string ReplaceExtension(std::string_view file, std::string_view ext) {
    while (!ext.empty() && ext.front() == '.')
        ext.remove_prefix(1);
    std::string result(file);
    const auto folderEnd = result.find_last_of("/\\");
    const auto dot = result.rfind('.');
    // The dot must come after the last separator of either kind. In "v1.2/readme" the dot is at 2
    // and the separator at 4, so nothing is cut.
    if (dot != std::string::npos && (folderEnd == std::string::npos || dot > folderEnd))
        result.resize(dot);
    if (!runtime::Utf8::IsWhiteSpace(ext))
        result += "." + std::string(ext);
    return result;
}

std::optional<std::string> GetExistingDirectoryName(std::string_view path) {
    std::filesystem::path current{std::string(path)};
    std::error_code error;
    while (!current.empty()) {
        if (std::filesystem::is_directory(current, error))
            return current.generic_string();
        auto parent = current.parent_path();
        // A root is its own parent, so without this test a root that is not a folder would loop
        // forever. A relative path ends when its parent becomes empty.
        if (parent == current)
            break;
        current = std::move(parent);
    }
    return std::nullopt;
}

} // namespace framework::PathUtils
