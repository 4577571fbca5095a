#include "toolkit/prefs/stored_value.hpp"

#include "runtime/json/text.hpp"

namespace toolkit::detail {

std::string EnumName(const runtime::TypeInfo& type, std::int64_t value) {
    if (const auto* info = type.AsEnum())
        for (const auto& member : info->members)
            if (member.value == value)
                return member.name;
    return std::to_string(value);
}

std::string JsonText(const runtime::json::Value& value) {
    return runtime::json::Write(value);
}

runtime::json::Value JsonParse(const std::string& text) {
    return runtime::json::Parse(text);
}

} // namespace toolkit::detail
