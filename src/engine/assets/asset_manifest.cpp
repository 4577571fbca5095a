/*
 * Turns the manifest's JSON text into a checked list of entries and answers lookups over it. Parse
 * fills a local manifest and throws at the first mistake, so a caller gets a complete manifest or
 * an exception. Entries stay in one vector, and the address map holds positions in it for Find and
 * Get, while WithLabel scans the vector.
 */
#include "engine/assets/asset_manifest.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <algorithm>

namespace engine {

namespace json = runtime::json;

namespace {

// Builds messages such as "manifest.json: assets[0].file: expected a non-empty string". It never
// returns, so callers may use the checked value straight after the check.
[[noreturn]] void Fail(std::string_view source, std::string_view field, std::string_view message) {
    throw runtime::FormatException(std::string(source) + ": " + std::string(field) + ": " +
                                   std::string(message));
}

// The result refers to a string inside the parsed JSON, so it must be copied before that tree goes
// away.
const std::string& Text(const json::Value& object, std::string_view name, std::string_view source,
                        const std::string& field) {
    const auto* value = object.Find(name);
    if (value == nullptr || !value->IsString() || value->AsString().empty()) {
        Fail(source, field + "." + std::string(name), "expected a non-empty string");
    }
    return value->AsString();
}

// A missing list counts as empty, but a value of another kind fails. Unlike Text, this accepts
// empty strings.
std::vector<std::string> Strings(const json::Value* list, std::string_view source, const std::string& field) {
    std::vector<std::string> result;
    if (list == nullptr) {
        return result;
    }
    if (!list->IsArray()) {
        Fail(source, field, "expected a list of strings");
    }
    for (std::size_t i = 0; i < list->Size(); ++i) {
        if (!(*list)[i].IsString()) {
            Fail(source, field + "[" + std::to_string(i) + "]", "expected a string");
        }
        result.push_back((*list)[i].AsString());
    }
    return result;
}

} // namespace

AssetManifest AssetManifest::Parse(std::string_view text, std::string_view sourceName) {
    json::Value root;
    try {
        root = json::Parse(text);
    } catch (const runtime::JsonException& error) {
        Fail(sourceName, "text", error.what());
    }
    if (!root.IsObject()) {
        Fail(sourceName, "root", "expected an object");
    }
    AssetManifest manifest;
    // Read before the entries, because each entry's labels are checked against this list. Without
    // a top-level list, an entry with any label fails.
    manifest._labels = Strings(root.Find("labels"), sourceName, "labels");
    const auto* assets = root.Find("assets");
    if (assets == nullptr || !assets->IsArray()) {
        Fail(sourceName, "assets", "expected a list of assets");
    }
    for (std::size_t i = 0; i < assets->Size(); ++i) {
        const auto field = "assets[" + std::to_string(i) + "]";
        const auto& item = (*assets)[i];
        if (!item.IsObject()) {
            Fail(sourceName, field, "expected an object");
        }
        AssetEntry entry;
        entry.address = Text(item, "address", sourceName, field);
        entry.type = Text(item, "type", sourceName, field);
        entry.file = Text(item, "file", sourceName, field);
        entry.labels = Strings(item.Find("labels"), sourceName, field + ".labels");
        for (const auto& label : entry.labels) {
            if (std::find(manifest._labels.begin(), manifest._labels.end(), label) ==
                manifest._labels.end()) {
                Fail(sourceName, field + ".labels", "the label '" + label + "' is not in the label list");
            }
        }
        // The map gets the position the entry is about to take, 0 for the first asset, so the
        // push_back must come after this line. For a repeated address emplace changes nothing and
        // reports false.
        if (!manifest._byAddress.emplace(entry.address, manifest._entries.size()).second) {
            Fail(sourceName, field + ".address", "a second asset at '" + entry.address + "'");
        }
        manifest._entries.push_back(std::move(entry));
    }
    return manifest;
}

const AssetEntry* AssetManifest::Find(std::string_view address) const {
    const auto found = _byAddress.find(address);
    return found == _byAddress.end() ? nullptr : &_entries[found->second];
}

const AssetEntry& AssetManifest::Get(std::string_view address) const {
    const auto* entry = Find(address);
    if (entry == nullptr) {
        throw runtime::KeyNotFoundException("No asset at the address '" + std::string(address) + "'.");
    }
    return *entry;
}

// The pointers lead into the manifest's own entries and are valid only as long as those stay in
// place.
std::vector<const AssetEntry*> AssetManifest::WithLabel(std::string_view label) const {
    std::vector<const AssetEntry*> result;
    for (const auto& entry : _entries) {
        if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) {
            result.push_back(&entry);
        }
    }
    return result;
}

} // namespace engine
