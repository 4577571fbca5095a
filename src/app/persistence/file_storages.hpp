// The two byte storages of the save file. Both replace a file atomically (a temporary file in the same
// folder, synced, renamed over the target; two disk syncs) and read it with checked calls.
#pragma once

#include "app/persistence/aes_cipher.hpp"
#include "app/persistence/storage_location.hpp"

namespace app {

struct CipherSettings;

class PlainFileStorage final : public IPersistentStorage {
public:
    void Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) override;
    /// A `runtime::Exception` naming the path when the file is absent or cannot be read.
    std::vector<std::uint8_t> Read(const std::string& fullPath) override;
};

/// The file is the signed 32-bit little-endian format version 1, then the AES ciphertext of the
/// zero-padded bytes.
class EncryptedFileStorage final : public IPersistentStorage {
public:
    static constexpr std::int32_t BinaryFormatVersion = 1;
    static constexpr int KeyLength = 128;

    explicit EncryptedFileStorage(const CipherSettings& settings);

    /// The whole file, header first, as it would be written (no disk access).
    std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> bytes) const;
    /// The plaintext of a whole file. Shorter than the header, or a bad ciphertext length: a
    /// `runtime::Exception`. Another format version: logs "<path>: File version mismatch:
    /// loadedVersion=<v>, currentVersion=1" and gives no bytes.
    std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> file, const std::string& path) const;

    void Write(const std::string& fullPath, std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> Read(const std::string& fullPath) override;

private:
    AES::Context _context;
    PlainFileStorage _file;
};

} // namespace app
