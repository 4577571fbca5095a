// Builders of the configuration database. `JsonCtxBuilder` reads every text asset labelled "DbConfigs"
// (one table each) and reports progress after each step: 0, then 1/(n+2), ..., and 1 once the database
// is built; each report is awaited before the next step. `MemoryCtxBuilder` builds over tables it holds
// and reports nothing. A failure ends the build; no partial database results.
#pragma once

#include "app/assets/asset_label.hpp"
#include "foundation/async/progress_async.hpp"
#include "runtime/tasks/task.hpp"

#include <memory>
#include <vector>

namespace engine {
struct TextAsset;
}

namespace app {

class IAssetProvider;
class IDbCollection;
class IDbContext;

namespace DbStorageConfig {
inline const AssetLabel GroupLabel{"DbConfigs"};
}

class IContextBuilder {
public:
    virtual ~IContextBuilder() = default;
    /// `progress` may be null.
    virtual runtime::Task<std::shared_ptr<IDbContext>>
    BuildAsync(foundation::IProgressAsync<float>* progress) = 0;
};

class JsonCtxBuilder final : public IContextBuilder {
public:
    explicit JsonCtxBuilder(IAssetProvider& assets);

    runtime::Task<std::shared_ptr<IDbContext>>
    BuildAsync(foundation::IProgressAsync<float>* progress) override;

    /// One document to one table. Every failure names the asset: "{asset}: {reason}"; a document that is
    /// null reads "Collection {asset} is invalid: Items array is null!".
    static std::shared_ptr<IDbCollection> LoadCollection(const engine::TextAsset* textAsset);

private:
    IAssetProvider& _assets;
};

class MemoryCtxBuilder final : public IContextBuilder {
public:
    explicit MemoryCtxBuilder(std::vector<std::shared_ptr<IDbCollection>> collections);
    runtime::Task<std::shared_ptr<IDbContext>>
    BuildAsync(foundation::IProgressAsync<float>* progress) override;

private:
    std::vector<std::shared_ptr<IDbCollection>> _collections;
};

} // namespace app
