// The save file as a support mail attachment: "Profile-027.maildata", holding AF BF CF DF and then the
// whole save file in reverse byte order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace app::SaveGameUtils {

/// "Profile-{code, 3+ digits}.maildata".
std::string GetFileName(std::int32_t buildVersionCode);
std::vector<std::uint8_t> GetEncodedData(std::span<const std::uint8_t> saveFile);

} // namespace app::SaveGameUtils
