// The save file's cipher: AES-128 in CFB mode with 128-bit feedback, the key derived by PBKDF2 with
// HMAC-SHA1 and 1000 iterations from the password and salt, the IV the first 16 bytes of the IV text
// (its 17th byte plays no part). Encryption pads the plaintext with zero bytes to a multiple of 16
// (nothing when it is one already); decryption removes nothing. The key is derived anew on every call
// (about 1000 SHA-1 blocks, some tens of microseconds).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace app::AES {

struct Context {
    int keyLength = 128; ///< bits
    std::string saltKey;
    std::string password;
    std::string VIKey;
};

/// Appends the ciphertext of `bytes` (padded) to `output`. A `runtime::Exception` when the context is
/// unusable (key length other than 128, an IV text shorter than 16 bytes) or the library fails.
void Encrypt(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& output, const Context& context);
std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, const Context& context);

/// The plaintext of `bytes`, as long as the ciphertext. A length that is not a multiple of 16 is a
/// `runtime::Exception`.
std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytes, const Context& context);

/// The 16-byte key that `context` gives (for tests against other tools).
std::vector<std::uint8_t> DeriveKey(const Context& context);

} // namespace app::AES
