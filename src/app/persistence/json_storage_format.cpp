#include "app/persistence/json_storage_format.hpp"

#include "app/persistence/json_globals.hpp"
#include "runtime/json/text.hpp"

#include <string_view>

namespace app {

std::shared_ptr<IProfileData> JsonStorageFormat::CreateNew() const {
    return std::make_shared<ProfileJsonData>();
}

std::shared_ptr<IProfileLocationData> JsonStorageFormat::CreateLocationData(const std::string& id) const {
    return std::make_shared<ProfileLocationJsonData>(id);
}

std::vector<std::uint8_t> JsonStorageFormat::Serialize(const IProfileData* document) const {
    if (!document)
        return {};
    const auto& serializer = _globals.Serializer();
    // Held as a pointer to the interface (not owned), so that the root is written in its envelope.
    const std::shared_ptr<IProfileData> root(std::shared_ptr<void>(), const_cast<IProfileData*>(document));
    const auto json = serializer.Write(root);
    const std::string text = runtime::json::Write(json);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::shared_ptr<IProfileData> JsonStorageFormat::Deserialize(std::span<const std::uint8_t> bytes) const {
    if (bytes.empty())
        return nullptr;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Trailing NULs and white space; NULs anywhere before the end stay and fail the parse.
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ' || text.back() == '\n' ||
                             text.back() == '\r' || text.back() == '\t'))
        text.remove_suffix(1);
    const auto json = runtime::json::Parse(text);
    return _globals.Serializer().Read<std::shared_ptr<IProfileData>>(json);
}

} // namespace app
