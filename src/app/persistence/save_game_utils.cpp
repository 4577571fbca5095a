/*
 * Builds the name and the content of a save attached to a support mail.
 */
#include "app/persistence/save_game_utils.hpp"

#include <cstdio>

namespace app::SaveGameUtils {

std::string GetFileName(std::int32_t buildVersionCode) {
    char buffer[40];
    // The width is a minimum: 7 gives "Profile-007.maildata" and 1234 gives
    // "Profile-1234.maildata". The longest 32-bit code needs 29 bytes with the terminator.
    std::snprintf(buffer, sizeof buffer, "Profile-%03d.maildata", static_cast<int>(buildVersionCode));
    return buffer;
}

std::vector<std::uint8_t> GetEncodedData(std::span<const std::uint8_t> saveFile) {
    std::vector<std::uint8_t> out{0xAF, 0xBF, 0xCF, 0xDF};
    // A file of 01 02 03 becomes AF BF CF DF 03 02 01; an empty file gives the four leading bytes
    // alone.
    out.insert(out.end(), saveFile.rbegin(), saveFile.rend());
    return out;
}

} // namespace app::SaveGameUtils
