// atlas_packer <name.atlas.json> --out <folder> [--depfile <file>]
// Rasterises the drawings of an atlas description at each of its scales, packs them into pages and
// writes `<page>.png` and `<page>.json` for each page, and `<name>.assets.json`: the list of pages as
// asset entries ({"address", "type": "atlas", "file"}, files relative to the folder). The depfile names
// every drawing read, for incremental builds.
#include "lib/atlas_build.hpp"
#include "lib/files.hpp"
#include "lib/png_file.hpp"
#include "lib/tool_main.hpp"
#include "runtime/json/text.hpp"

#include <cstdio>
#include <filesystem>

namespace {

namespace json = runtime::json;

std::string DepfilePath(const std::filesystem::path& path) {
    std::string text;
    for (char c : path.string()) {
        if (c == ' ' || c == '#' || c == '$') {
            text += '\\';
        }
        text += c;
    }
    return text;
}

int Run(int argc, char** argv) {
    std::filesystem::path description;
    std::filesystem::path out;
    std::filesystem::path depfile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--depfile" && i + 1 < argc) {
            depfile = argv[++i];
        } else if (description.empty() && !arg.starts_with("--")) {
            description = arg;
        } else {
            std::fprintf(stderr, "usage: atlas_packer <name.atlas.json> --out <folder> [--depfile <file>]\n");
            return 2;
        }
    }
    if (description.empty() || out.empty()) {
        std::fprintf(stderr, "usage: atlas_packer <name.atlas.json> --out <folder> [--depfile <file>]\n");
        return 2;
    }

    const auto atlas = tools::ParseAtlasDescription(tools::ReadFile(description), description);
    auto entries = json::Value::Array();
    for (std::size_t s = 0; s < atlas.scales.size(); ++s) {
        for (const auto& page : tools::BuildAtlas(atlas, s)) {
            tools::WriteFile(out / (page.stem + ".png"), tools::EncodePng(page.image));
            tools::WriteFile(out / (page.stem + ".json"), tools::WriteSheet(page.sheet));
            auto entry = json::Value::Object();
            entry.Add("address", json::Value::String(page.stem));
            entry.Add("type", json::Value::String("atlas"));
            entry.Add("file", json::Value::String(page.stem + ".json"));
            entries.Append(std::move(entry));
        }
    }
    const auto fragment = out / (atlas.name + ".assets.json");
    tools::WriteFile(fragment, json::Write(entries, json::Formatting::Indented) + "\n");

    if (!depfile.empty()) {
        std::string text = DepfilePath(fragment) + ":";
        for (const auto& input : atlas.Inputs()) {
            text += " \\\n  " + DepfilePath(std::filesystem::absolute(input));
        }
        tools::WriteFile(depfile, text + "\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return tools::RunTool("atlas_packer", [&] { return Run(argc, argv); });
}
