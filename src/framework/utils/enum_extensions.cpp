#include "framework/utils/enum_extensions.hpp"

namespace framework::EnumExtensions {

std::optional<std::string> GetName(const runtime::TypeInfo& enumType, std::uint64_t bits) {
    const auto* info = enumType.AsEnum();
    if (!info)
        throw runtime::ArgumentException("Type provided must be an Enum.", "enumType");
    // Compare within the enum's own width, so a negative member matches its widened bit pattern.
    const auto mask = info->width >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (info->width * 8)) - 1;
    for (const auto& member : info->members)
        if ((static_cast<std::uint64_t>(member.value) & mask) == (bits & mask))
            return member.name;
    return std::nullopt;
}

} // namespace framework::EnumExtensions
