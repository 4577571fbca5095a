/*
 * Turns labelled text assets, or tables already held in memory, into a DbContext. On the JSON path
 * each asset becomes a table in LoadCollection, and the full list then goes to the DbContext
 * constructor, which links the rows. All tables are therefore loaded before a reference between
 * them is resolved.
 */
#include "app/configdb/context_builder.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_context.hpp"
#include "app/configdb/db_errors.hpp"
#include "app/configdb/db_json.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace app {

JsonCtxBuilder::JsonCtxBuilder(IAssetProvider& assets)
    : _assets(assets) {}

std::shared_ptr<IDbCollection> JsonCtxBuilder::LoadCollection(const engine::TextAsset* textAsset) {
    if (!textAsset)
        throw runtime::ArgumentNullException("storage");
    std::shared_ptr<IDbCollection> table;
    try {
        const runtime::json::JsonSerializer serializer(JsonDbConfig::Settings());
        table = DbCollectionConverter::ReadJson(runtime::json::Parse(textAsset->text), serializer);
    } catch (const std::exception& e) {
        // Puts the asset's address in front of parse and conversion errors and passes the original
        // exception along. The null check below sits outside the try, so its message, which
        // already names the asset, is not wrapped.
        throw DbLoadException(textAsset->address + ": " + e.what(), std::current_exception());
    }
    if (!table)
        throw runtime::ArgumentException("Collection " + textAsset->address +
                                         " is invalid: Items array is null!");
    if (auto* read = dynamic_cast<DbCollection*>(table.get()))
        read->SetSource(textAsset->address);
    return table;
}

runtime::Task<std::shared_ptr<IDbContext>>
JsonCtxBuilder::BuildAsync(foundation::IProgressAsync<float>* progress) {
    int step = 0;
    // A coroutine lambda would outlive its captures; a plain helper returns the task to await.
    auto report = [&](int steps) -> runtime::Task<> {
        // With 3 documents the total is 5, giving 0/1, 1/5, 2/5, 3/5, 4/5 and 5/5. The max keeps
        // the first call, made before the count is known, from dividing by zero.
        const float value = static_cast<float>(step) / static_cast<float>(std::max(1, steps));
        ++step;
        return progress ? progress->ReportAsync(value) : runtime::Task<>::CompletedTask();
    };
    co_await report(0);
    const auto documents = co_await _assets.LoadByLabelAsync<engine::TextAsset>(DbStorageConfig::GroupLabel);
    std::string names;
    for (const auto& doc : documents)
        names += (names.empty() ? "" : ",") + doc->address;
    runtime::Log::Info("[Data] Found " + std::to_string(documents.size()) + " tables: " + names);
    const int total = static_cast<int>(documents.size()) + 2;
    co_await report(total);
    std::vector<std::shared_ptr<IDbCollection>> tables;
    tables.reserve(documents.size());
    for (const auto& doc : documents) {
        tables.push_back(LoadCollection(doc.get()));
        co_await report(total);
    }
    // References are resolved inside this constructor, so a broken one throws here and the final 1
    // is not reported.
    auto db = std::make_shared<DbContext>(std::move(tables));
    co_await report(total);
    co_return db;
}

MemoryCtxBuilder::MemoryCtxBuilder(std::vector<std::shared_ptr<IDbCollection>> collections)
    : _collections(std::move(collections)) {}

runtime::Task<std::shared_ptr<IDbContext>> MemoryCtxBuilder::BuildAsync(foundation::IProgressAsync<float>*) {
    // Copies the list of pointers, so the builder keeps its own for another build; contexts built
    // this way share the same table and row objects.
    co_return std::make_shared<DbContext>(_collections);
}

} // namespace app
