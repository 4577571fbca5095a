/*
 * Writes the new contents beside the target, then renames them over it. The data is synced before
 * the rename, so that the name does not come to stand for data not yet on the disk, and the folder
 * after it, to record the rename. Once the temporary file exists, a failure up to the rename
 * deletes it and throws through Fail.
 */
#include "engine/device/atomic_file.hpp"

#include "runtime/errors.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw runtime::Exception("Cannot " + what + " '" + path + "': " + std::strerror(error));
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "/save" gives "/", and "a/save" gives "a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("create", temp, errno);
    auto abandon = [&](const std::string& what) {
        // Saved first, because close and unlink may overwrite errno.
        int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        Fail(what, temp, error);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part: if 60 of 100 bytes go through, the next call offers the 40
        // from offset 60.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon("write");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        abandon("sync");
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("close", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("replace", path, error);
    }
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir); // the rename is done; a folder that cannot sync still holds the new file
        ::close(dir);
    }
}

} // namespace engine
