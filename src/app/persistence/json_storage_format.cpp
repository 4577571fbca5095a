#include "app/persistence/json_storage_format.hpp"

#include "app/persistence/json_globals.hpp"
#include "runtime/json/text.hpp"
#include "runtime/json/value.hpp"

#include <string_view>

namespace app {

namespace {

/// The type key an envelope names, as the file gives it.
std::string KeyOf(const runtime::json::Value& entry) {
    if (entry.IsNull())
        return "null";
    if (entry.IsObject() && entry.Size() > 0 && entry[0].IsString())
        return entry[0].AsString();
    return "?";
}

/// Notes the entries of `list` that read as null, by the key their JSON `items` named. Reading keeps
/// every entry in its place, so the two line up.
template <typename T>
void NoteUnknown(const std::optional<std::vector<std::shared_ptr<T>>>& list,
                 const runtime::json::Value* items, const std::string& where,
                 std::vector<std::string>& unknown) {
    if (!list || !items || !items->IsArray() || items->Size() != list->size())
        return;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!(*list)[i])
            unknown.push_back(where + ": " + KeyOf((*items)[i]));
}

} // namespace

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

std::shared_ptr<IProfileData> JsonStorageFormat::Deserialize(std::span<const std::uint8_t> bytes,
                                                             std::vector<std::string>* unknown) const {
    if (bytes.empty())
        return nullptr;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Trailing NULs and white space; NULs anywhere before the end stay and fail the parse.
    while (!text.empty() && (text.back() == '\0' || text.back() == ' ' || text.back() == '\n' ||
                             text.back() == '\r' || text.back() == '\t'))
        text.remove_suffix(1);
    const auto json = runtime::json::Parse(text);
    auto document = _globals.Serializer().Read<std::shared_ptr<IProfileData>>(json);
    if (unknown) {
        if (!document) {
            unknown->push_back("root: " + KeyOf(json));
        } else if (const runtime::json::Value& body = json[1]; body.IsObject()) {
            NoteUnknown(document->System(), body.Find("System"), "System", *unknown);
            NoteUnknown(document->Global(), body.Find("Global"), "Global", *unknown);
            const auto* sections = body.Find("Locations");
            NoteUnknown(document->Locations(), sections, "Locations", *unknown);
            if (auto& list = document->Locations(); list && sections && sections->Size() == list->size())
                for (std::size_t i = 0; i < list->size(); ++i)
                    if (const auto& section = (*list)[i]; section && (*sections)[i].Size() == 2)
                        NoteUnknown(section->Data(), (*sections)[i][1].Find("Data"),
                                    "location " + section->Id(), *unknown);
        }
    }
    return document;
}

} // namespace app
