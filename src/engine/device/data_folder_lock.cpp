#include "engine/device/data_folder_lock.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
    return "cannot " + what + " '" + path + "': " + std::strerror(error);
}

/// The process id at the start of the lock file; 0 when it holds none.
long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    long pid = 0;
    const auto [end, error] = std::from_chars(text, text + n, pid);
    return error == std::errc() && end != text ? pid : 0;
}

} // namespace

DataFolderLock::DataFolderLock(const std::string& folder)
    : _folder(folder) {
    const std::string path = folder + "/" + std::string(FileName);
    bool writable = true;
    // Closed on exec: a program the game starts (a browser for a link) must not keep the folder held
    // after the game has gone.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder the game may not write to can still be held through a lock file made earlier.
        const int error = errno;
        writable = false;
        _fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (_fd < 0)
            errno = error;
    }
    if (_fd < 0) {
        _problem = Reason("create", path, errno);
        return;
    }
    int locked;
    do
        locked = ::flock(_fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            _state = State::InUse;
            _holder = ReadHolder(_fd);
        } else {
            _problem = Reason("lock", path, error);
        }
        ::close(_fd);
        _fd = -1;
        return;
    }
    _state = State::Held;
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(_fd, 0) == 0)
            (void)!::pwrite(_fd, pid.data(), pid.size(), 0); // for people only: a failure changes nothing
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0)
        ::close(_fd);
}

} // namespace engine
