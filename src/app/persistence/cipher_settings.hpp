// The save cipher's secrets: a password and a salt of 16 printable ASCII characters and an IV text of
// 17, fixed for a build in the content file "settings/cipher.json" ({"password", "salt", "iv"}).
// Saves can be read only with the values they were written with, so the file must never change.
// Missing or malformed settings stop start-up: otherwise every save would look unreadable. Messages
// name the setting that is wrong, never its value.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class IFileAccess;
}

namespace app {

struct CipherSettings {
    std::string password;
    std::string salt;
    std::string iv;
};

inline constexpr std::string_view CipherSettingsPath = "settings/cipher.json";

/// The settings in `text`; a `runtime::FormatException` when a key is missing, not a string, of the
/// wrong length or not printable ASCII (0x20..0x7E).
CipherSettings ParseCipherSettings(std::string_view text);

/// Reads `CipherSettingsPath`; a `runtime::Exception` "Cannot read the save cipher settings: ..." when
/// the file is missing or malformed.
CipherSettings LoadCipherSettings(const engine::IFileAccess& content);

} // namespace app
