/*
 * Checks, renames and reads files through POSIX calls, turning failures into exceptions that name
 * the path. `MoveAside` relies on `UnusedSideName`, which probes numbered names with `PathPresent`
 * until one is free.
 */
#include "engine/device/side_file.hpp"

#include "runtime/errors.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Takes the error number as an argument because later calls, such as `close`, may overwrite
// `errno`.
[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    throw runtime::Exception(std::string("Cannot ") + what + " '" + path + "': " + std::strerror(error));
}

} // namespace

bool PathPresent(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0)
        return true;
    // ENOTDIR means that a parent in the path is not a folder, so nothing can exist there.
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    Fail("inspect", path, errno);
}

// With "a.bad-1" taken, path "a" and suffix "bad" give "a.bad-2". An inspection error throws,
// which also ends the loop.
std::string UnusedSideName(const std::string& path, std::string_view suffix) {
    for (int n = 1;; ++n) {
        std::string candidate = path + "." + std::string(suffix) + "-" + std::to_string(n);
        if (!PathPresent(candidate))
            return candidate;
    }
}

std::string MoveAside(const std::string& path, std::string_view suffix) {
    const std::string aside = UnusedSideName(path, suffix);
    // `rename` replaces an existing file without asking, so the target must be a free name.
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        Fail("rename", path, errno);
    return aside;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail("open", path, errno);
    std::vector<std::uint8_t> bytes;
    struct stat st{};
    // The size is only a hint for reserving; the loop reads until end of file, so a file that
    // grows or reports 0 is still read.
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            // A signal interrupted the read before any data came; it is simply tried again.
            if (errno == EINTR)
                continue;
            int error = errno;
            ::close(fd);
            Fail("read", path, error);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

} // namespace engine
