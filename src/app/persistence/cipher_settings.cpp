/*
 * Turns the settings text into three checked strings and stops at the first one that does not fit.
 * Loading wraps a failure with the path, so a caller handles a missing file and bad content in the
 * same way.
 */
#include "app/persistence/cipher_settings.hpp"

#include "engine/assets/file_access.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

namespace app {

namespace {

std::string Take(const runtime::json::Value& root, std::string_view key, std::size_t length) {
    const auto* v = root.Find(key);
    if (!v || !v->IsString())
        throw runtime::FormatException("\"" + std::string(key) + "\" is missing or not a string");
    const std::string& text = v->AsString();
    // Counts bytes, not letters: in UTF-8, 16 letters of which one takes two bytes make 17 bytes
    // and fail here, before the ASCII test.
    if (text.size() != length)
        throw runtime::FormatException("\"" + std::string(key) + "\" must have " + std::to_string(length) +
                                       " characters, has " + std::to_string(text.size()) + " bytes");
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is unsigned, they fail the second.
    for (char c : text)
        if (c < 0x20 || c > 0x7E)
            throw runtime::FormatException("\"" + std::string(key) + "\" must be printable ASCII");
    return text;
}

} // namespace

CipherSettings ParseCipherSettings(std::string_view text) {
    runtime::json::Value root;
    try {
        root = runtime::json::Parse(text);
    } catch (const runtime::Exception&) {
        // The parser's message may quote the text, and so the secrets.
        throw runtime::FormatException("the settings are not valid JSON");
    }
    if (!root.IsObject())
        throw runtime::FormatException("the settings are not a JSON object");
    CipherSettings s;
    s.password = Take(root, "password", 16);
    s.salt = Take(root, "salt", 16);
    s.iv = Take(root, "iv", 17);
    return s;
}

CipherSettings LoadCipherSettings(const engine::IFileAccess& content) {
    try {
        return ParseCipherSettings(content.ReadAll(CipherSettingsPath));
    } catch (const std::exception& e) {
        throw runtime::Exception("Cannot read the save cipher settings '" + std::string(CipherSettingsPath) +
                                 "': " + e.what());
    }
}

} // namespace app
