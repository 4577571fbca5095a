#include "app/persistence/file_storages.hpp"

#include "app/persistence/cipher_settings.hpp"
#include "engine/device/atomic_file.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

void PlainFileStorage::Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) {
    engine::WriteFileAtomically(fullPath, bytes);
}

std::vector<std::uint8_t> PlainFileStorage::Read(const std::string& fullPath) {
    auto fail = [&](const char* what, int error) {
        throw runtime::Exception(std::string("Cannot ") + what + " '" + fullPath +
                                 "': " + std::strerror(error));
    };
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail("open", errno);
    std::vector<std::uint8_t> bytes;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;
            ::close(fd);
            fail("read", error);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

EncryptedFileStorage::EncryptedFileStorage(const CipherSettings& settings)
    : _context{KeyLength, settings.salt, settings.password, settings.iv} {}

std::vector<std::uint8_t> EncryptedFileStorage::Encode(std::span<const std::uint8_t> bytes) const {
    std::vector<std::uint8_t> file;
    file.reserve(bytes.size() + 1024);
    const auto v = static_cast<std::uint32_t>(BinaryFormatVersion);
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    AES::Encrypt(bytes, file, _context);
    return file;
}

std::vector<std::uint8_t> EncryptedFileStorage::Decode(std::span<const std::uint8_t> file,
                                                       const std::string& path) const {
    if (file.size() < 4)
        throw runtime::Exception("The file has " + std::to_string(file.size()) +
                                 " bytes, fewer than its 4-byte header");
    const std::uint32_t raw = std::uint32_t{file[0]} | std::uint32_t{file[1]} << 8 |
                              std::uint32_t{file[2]} << 16 | std::uint32_t{file[3]} << 24;
    const auto version = static_cast<std::int32_t>(raw);
    if (version != BinaryFormatVersion) {
        runtime::Log::Error(path + ": File version mismatch: loadedVersion=" + std::to_string(version) +
                            ", currentVersion=" + std::to_string(BinaryFormatVersion));
        return {};
    }
    return AES::Decrypt(file.subspan(4), _context);
}

void EncryptedFileStorage::Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) {
    _file.Write(fullPath, Encode(bytes));
}

std::vector<std::uint8_t> EncryptedFileStorage::Read(const std::string& fullPath) {
    return Decode(_file.Read(fullPath), fullPath);
}

} // namespace app
