// Reads one configuration table from its text the way the database builder does, then builds the
// database from it and the shipped tables of every other class, so that its references are resolved
// against the game's real data (and the shipped rows' references against it).

#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_context.hpp"
#include "engine/assets/asset_system.hpp"
#include "fuzz_process.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef PETAL_CONTENT_SOURCE
#error "PETAL_CONTENT_SOURCE names the source content folder"
#endif

namespace {

/// The shipped tables, read once; building a database only fills references in their rows.
std::vector<std::shared_ptr<app::IDbCollection>>& Shipped() {
    static std::vector<std::shared_ptr<app::IDbCollection>> tables = [] {
        fuzz::Catalogue();
        std::vector<std::filesystem::path> files;
        for (const auto& e :
             std::filesystem::directory_iterator(std::string(PETAL_CONTENT_SOURCE) + "/tables/db"))
            if (e.path().extension() == ".json")
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<std::shared_ptr<app::IDbCollection>> all;
        for (const auto& path : files) {
            std::ifstream file(path);
            std::stringstream text;
            text << file.rdbuf();
            const engine::TextAsset asset{"db/" + path.stem().string(), text.str()};
            all.push_back(app::JsonCtxBuilder::LoadCollection(&asset));
        }
        return all;
    }();
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::TextAsset asset{"db/fuzz", std::string(reinterpret_cast<const char*>(data), size)};
    std::shared_ptr<app::IDbCollection> table;
    try {
        table = app::JsonCtxBuilder::LoadCollection(&asset);
    } catch (const std::exception&) {
        return 0;
    }
    std::vector<std::shared_ptr<app::IDbCollection>> tables{table};
    for (const auto& shipped : Shipped())
        if (&shipped->EntityType() != &table->EntityType())
            tables.push_back(shipped);
    try {
        const app::DbContext db(std::move(tables));
        (void)db.AllTables();
    } catch (const std::exception&) {
    }
    return 0;
}
