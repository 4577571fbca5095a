// asset_manifest <list.json> --out <manifest.json> [--atlas-info <atlas_info.json>]
// Writes the asset manifest of a content folder from the list the build declares:
//   {"items": [{"fragment": "<path of an atlas's .assets.json>", "labels": ["Sprites"]},
//              {"address": "tap", "type": "sound", "file": "audio/tap.wav", "labels": ["Effects"]}]}
// Result: {"labels": [...every label, in order of first use...],
//          "assets": [{"address", "type", "file", "labels": [...]}]}, files relative to the manifest.
// With --atlas-info it also writes {"_atlasInfo": [{"isSpriteAtlas": true, "atlasName", "spriteName"}]}
// for every sprite of the first-scale pages (addresses without "@") and lists it as "AtlasInfoConfig".
// Two sprites whose names differ only in case would make every lookup by name fail, so they are an error.
#include "lib/files.hpp"
#include "lib/tool_main.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/text/ascii.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace json = runtime::json;

const json::Value& Member(const json::Value& object, std::string_view name, std::string_view where) {
    const auto* value = object.Find(name);
    if (value == nullptr) {
        throw runtime::FormatException(std::string(where) + " lacks '" + std::string(name) + "'");
    }
    return *value;
}

/// Collects sprite names of atlas pages into the sprite-to-atlas map.
class AtlasInfo {
public:
    void AddPage(const std::string& address, const std::filesystem::path& sheet) {
        if (address.find('@') != std::string::npos) {
            return;
        }
        const auto doc = json::Parse(tools::ReadFile(sheet));
        for (const auto& sprite : Member(doc, "sprites", sheet.string()).Items()) {
            const auto& name = Member(sprite, "name", sheet.string()).AsString();
            const auto [it, added] = _owners.emplace(runtime::Ascii::ToLower(name), address);
            if (!added) {
                throw runtime::FormatException("the sprite '" + name + "' of atlas '" + address +
                                               "' has the name of one in atlas '" + it->second +
                                               "' (names are compared ignoring case)");
            }
            auto entry = json::Value::Object();
            entry.Add("isSpriteAtlas", json::Value::Boolean(true));
            entry.Add("atlasName", json::Value::String(address));
            entry.Add("spriteName", json::Value::String(name));
            _entries.Append(std::move(entry));
        }
    }

    void Write(const std::filesystem::path& path) const {
        auto doc = json::Value::Object();
        doc.Add("_atlasInfo", _entries);
        tools::WriteFile(path, json::Write(doc, json::Formatting::Indented) + "\n");
    }

private:
    std::map<std::string, std::string> _owners;
    json::Value _entries = json::Value::Array();
};

int Run(int argc, char** argv) {
    const bool withInfo = argc == 6 && std::string_view(argv[4]) == "--atlas-info";
    if ((argc != 4 && !withInfo) || std::string_view(argv[2]) != "--out") {
        std::fprintf(stderr,
                     "usage: asset_manifest <list.json> --out <manifest.json> [--atlas-info <file>]\n");
        return 2;
    }
    const std::filesystem::path out = argv[3];
    AtlasInfo atlasInfo;
    const auto root = out.parent_path();
    const auto list = json::Parse(tools::ReadFile(argv[1]));

    auto labels = json::Value::Array();
    std::set<std::string> knownLabels;
    auto assets = json::Value::Array();
    std::set<std::string> addresses;
    auto add = [&](const std::string& address, const std::string& type, const std::string& file,
                   const json::Value& itemLabels) {
        if (!addresses.insert(address).second) {
            throw runtime::FormatException("two assets at the address '" + address + "'");
        }
        auto entry = json::Value::Object();
        entry.Add("address", json::Value::String(address));
        entry.Add("type", json::Value::String(type));
        entry.Add("file", json::Value::String(file));
        entry.Add("labels", itemLabels);
        assets.Append(std::move(entry));
        for (const auto& label : itemLabels.Items()) {
            if (knownLabels.insert(label.AsString()).second) {
                labels.Append(label);
            }
        }
    };
    for (const auto& item : Member(list, "items", "the list").Items()) {
        const auto& itemLabels = Member(item, "labels", "an item");
        if (const auto* fragment = item.Find("fragment")) {
            const std::filesystem::path path = fragment->AsString();
            const auto entries = json::Parse(tools::ReadFile(path));
            for (const auto& entry : entries.Items()) {
                const auto sheet = path.parent_path() / Member(entry, "file", path.string()).AsString();
                const auto& address = Member(entry, "address", path.string()).AsString();
                const auto& type = Member(entry, "type", path.string()).AsString();
                add(address, type, std::filesystem::relative(sheet, root).generic_string(), itemLabels);
                if (withInfo && type == "atlas") {
                    atlasInfo.AddPage(address, sheet);
                }
            }
            continue;
        }
        add(Member(item, "address", "an item").AsString(), Member(item, "type", "an item").AsString(),
            Member(item, "file", "an item").AsString(), itemLabels);
    }
    if (withInfo) {
        const std::filesystem::path infoPath = argv[5];
        atlasInfo.Write(infoPath);
        add("AtlasInfoConfig", "atlasinfo", std::filesystem::relative(infoPath, root).generic_string(),
            json::Value::Array());
    }
    auto manifest = json::Value::Object();
    manifest.Add("labels", std::move(labels));
    manifest.Add("assets", std::move(assets));
    tools::WriteFile(out, json::Write(manifest, json::Formatting::Indented) + "\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return tools::RunTool("asset_manifest", [&] { return Run(argc, argv); });
}
