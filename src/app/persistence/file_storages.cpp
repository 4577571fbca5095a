/*
 * Stores save bytes either as they are or as a 4-byte format number followed by AES ciphertext.
 * The encrypting storage builds and takes apart the whole file in memory and leaves the disk
 * access to _file.
 */
#include "app/persistence/file_storages.hpp"

#include "app/persistence/cipher_settings.hpp"
#include "engine/device/atomic_file.hpp"
#include "engine/device/side_file.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

namespace app {

void PlainFileStorage::Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) {
    engine::WriteFileAtomically(fullPath, bytes);
}

std::vector<std::uint8_t> PlainFileStorage::Read(const std::string& fullPath) {
    return engine::ReadWholeFile(fullPath);
}

// The values follow the member order of AES::Context. Salt and password are both strings, so
// swapping them would still compile but derive a different key.
EncryptedFileStorage::EncryptedFileStorage(const CipherSettings& settings)
    : _context{KeyLength, settings.salt, settings.password, settings.iv} {}

std::vector<std::uint8_t> EncryptedFileStorage::Encode(std::span<const std::uint8_t> bytes) const {
    std::vector<std::uint8_t> file;
    file.reserve(bytes.size() + 1024);
    const auto v = static_cast<std::uint32_t>(BinaryFormatVersion);
    // Writes the lowest byte first on any machine, so a version of 1 would be stored as 01 00 00
    // 00. Decode reassembles it in the same order.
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
        // Empty instead of an exception: FileStorageLocation::Read checks for an empty result and
        // sets the file aside.
        return {};
    }
    // The zero padding is still attached, so 20 encoded bytes come back as 32 and the reader of
    // the plaintext must cope with the extra zeros.
    return AES::Decrypt(file.subspan(4), _context);
}

void EncryptedFileStorage::Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) {
    _file.Write(fullPath, Encode(bytes));
}

std::vector<std::uint8_t> EncryptedFileStorage::Read(const std::string& fullPath) {
    return Decode(_file.Read(fullPath), fullPath);
}

} // namespace app
