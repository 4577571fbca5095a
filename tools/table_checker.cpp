// table_checker --rules <table_rules.json> --out <folder> <table.json>...
// Checks the configuration tables against the rules (the game's own, app/configdb/table_rules.hpp,
// which it runs again while the tables load) and, when every one passes, copies them into the folder. Each
// fault is one line on standard error; with any fault nothing is shipped: the copies of an earlier build are
// removed, so the game never loads a table the build refused, and the tool exits with 1.
#include "app/configdb/table_rules.hpp"
#include "lib/files.hpp"
#include "lib/tool_main.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

int Run(int argc, char** argv) {
    std::filesystem::path rulesPath;
    std::filesystem::path out;
    std::vector<std::filesystem::path> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "--rules" || arg == "--out") && i + 1 < argc)
            (arg == "--rules" ? rulesPath : out) = argv[++i];
        else
            sources.emplace_back(arg);
    }
    if (rulesPath.empty() || out.empty() || sources.empty()) {
        std::fprintf(stderr,
                     "usage: table_checker --rules <table_rules.json> --out <folder> <table.json>...\n");
        return 2;
    }
    const auto rules = runtime::json::Parse(tools::ReadFile(rulesPath));
    std::vector<app::TableRules::Table> tables;
    std::vector<std::string> texts;
    for (const auto& source : sources) {
        texts.push_back(tools::ReadFile(source));
        try {
            tables.push_back({source.filename().string(), runtime::json::Parse(texts.back())});
        } catch (const std::exception& e) {
            throw runtime::FormatException(source.filename().string() + ": " + e.what());
        }
    }
    const auto faults = app::TableRules::Check(rules, tables);
    if (!faults.empty()) {
        for (const auto& fault : faults)
            std::fprintf(stderr, "table_checker: error: %s\n", fault.c_str());
        for (const auto& source : sources)
            std::filesystem::remove(out / source.filename());
        return 1;
    }
    for (std::size_t i = 0; i < sources.size(); ++i)
        tools::WriteFile(out / sources[i].filename(), texts[i]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return tools::RunTool("table_checker", [&] { return Run(argc, argv); });
}
