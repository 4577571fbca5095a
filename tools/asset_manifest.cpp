// asset_manifest <list.json> --out <manifest.json>
// Writes the asset manifest of a content folder from the list the build declares:
//   {"items": [{"fragment": "<path of an atlas's .assets.json>", "labels": ["Sprites"]},
//              {"address": "tap", "type": "sound", "file": "audio/tap.wav", "labels": ["Effects"]}]}
// Result: {"labels": [...every label, in order of first use...],
//          "assets": [{"address", "type", "file", "labels": [...]}]}, files relative to the manifest.
#include "lib/files.hpp"
#include "lib/tool_main.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <cstdio>
#include <filesystem>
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

int Run(int argc, char** argv) {
    if (argc != 4 || std::string_view(argv[2]) != "--out") {
        std::fprintf(stderr, "usage: asset_manifest <list.json> --out <manifest.json>\n");
        return 2;
    }
    const std::filesystem::path out = argv[3];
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
                const auto file = std::filesystem::relative(
                    path.parent_path() / Member(entry, "file", path.string()).AsString(), root);
                add(Member(entry, "address", path.string()).AsString(),
                    Member(entry, "type", path.string()).AsString(), file.generic_string(), itemLabels);
            }
            continue;
        }
        add(Member(item, "address", "an item").AsString(), Member(item, "type", "an item").AsString(),
            Member(item, "file", "an item").AsString(), itemLabels);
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
