// A cache of configuration models by type, filled from assets once and then read without waiting:
// a list of models sorted by key and found by key, or one model alone. Requests are gathered in
// `ModelsCacheOptions` and applied in one go:
//
//     co_await cache.ApplyAsync(ModelsCacheOptions()
//                                   .AsList<StationSkin>(AssetLabel{"Skins"}, &StationSkin::Key)
//                                   .AsSingle<ShopLook>("ShopLook"));
//     auto skin = cache.GetByKey<StationSkin>("Pot_2"); // null when there is none
//
// Every load uses the category "Persistent". A type is cached once; asking for a type that is not
// cached, or for a list as one model and the other way round, throws with the type's registered name.
// Main thread only.
#pragma once

#include "app/assets/asset_label.hpp"
#include "app/assets/asset_provider.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace app {

/// An asset that carries one model.
template <typename T>
class IBaseHolder {
public:
    virtual ~IBaseHolder() = default;
    virtual const T& Item() const = 0;
};

class ModelsCacheService;

/// One cached type: a list with its lookup by key, or a single model.
struct CacheEntry {
    bool isList = false;
    /// A list: `std::vector<std::shared_ptr<const TModel>>`; a single model: the `TModel`.
    std::shared_ptr<const void> items;
    /// A list: `std::map<std::string, std::shared_ptr<const TModel>, std::less<>>`; a single model: none.
    std::shared_ptr<const void> lookup;
};

template <typename TModel>
using ModelKeyOf = std::function<std::string(const TModel&)>;
/// The model a holder carries; it lives as long as the holder.
template <typename THolder, typename TModel>
using ModelConfigOf = std::function<const TModel*(const THolder&)>;

/// What to cache. Each step returns the same object, so steps chain.
class ModelsCacheOptions {
public:
    using Request = std::function<runtime::Task<>(IAssetProvider*, ModelsCacheService*)>;

    ModelsCacheOptions();

    /// Labels whose dependencies are fetched first, each once.
    std::vector<std::string> PreloadRequests;
    /// Run one after another, in the order added.
    std::vector<Request> CacheRequests;

    /// Loads every T with the label and keeps nothing.
    template <typename T>
    ModelsCacheOptions& PreloadOnly(AssetLabel label);
    /// Every TModel with the label, as a list.
    template <typename TModel>
    ModelsCacheOptions& AsList(AssetLabel label, ModelKeyOf<TModel> getKey);
    /// The models carried by every THolder with the label, as a list.
    template <typename THolder, typename TModel>
    ModelsCacheOptions& AsList(AssetLabel label, ModelKeyOf<TModel> getKey);
    /// The models `getConfig` takes from every THolder with the label, as a list.
    template <typename THolder, typename TModel>
    ModelsCacheOptions& AsList(AssetLabel label, ModelConfigOf<THolder, TModel> getConfig,
                               ModelKeyOf<TModel> getKey);
    /// The TModel at an address (a label's text counts as an address).
    template <typename TModel>
    ModelsCacheOptions& AsSingle(std::string address);
    template <typename TModel>
    ModelsCacheOptions& AsSingle(AssetLabel label) {
        return AsSingle<TModel>(std::move(label.Label));
    }
    /// The model `getConfig` takes from the THolder at an address.
    template <typename THolder, typename TModel>
    ModelsCacheOptions& AsSingle(std::string address, ModelConfigOf<THolder, TModel> getConfig);
    template <typename THolder, typename TModel>
    ModelsCacheOptions& AsSingle(AssetLabel label, ModelConfigOf<THolder, TModel> getConfig) {
        return AsSingle<THolder, TModel>(std::move(label.Label), std::move(getConfig));
    }

private:
    void AddPreload(const std::string& label);
};

class IModelsCacheService {
public:
    virtual ~IModelsCacheService() = default;

    /// Fetches the preload labels' dependencies, then runs each request, awaiting each in turn.
    virtual runtime::Task<> ApplyAsync(ModelsCacheOptions options) = 0;

    /// The cached list sorted by key, only the models `selector` accepts when one is given.
    template <typename TModel>
    std::vector<std::shared_ptr<const TModel>>
    GetList(std::function<bool(const TModel&)> selector = {}) const;
    template <typename TModel>
    std::shared_ptr<const TModel> GetSingle() const;
    /// The model under `key`, or null; no key gives null, cached or not.
    template <typename TModel>
    std::shared_ptr<const TModel> GetByKey(std::optional<std::string_view> key) const;

    /// The registered name of T, for messages.
    template <typename T>
    static std::string TypeName() {
        const runtime::TypeInfo* type =
            runtime::TypeRegistry::HasCurrent() ? runtime::TypeRegistry::Current().Find(typeid(T)) : nullptr;
        return type ? std::string(type->FullName()) : std::string("(unregistered type)");
    }

protected:
    virtual const CacheEntry* Find(std::type_index type) const = 0;

private:
    /// The entry of T; an uncached type is a `KeyNotFoundException`.
    template <typename TModel>
    const CacheEntry& Entry() const {
        const CacheEntry* entry = Find(typeid(TModel));
        if (!entry)
            throw runtime::KeyNotFoundException("Models " + TypeName<TModel>() + " not loaded into cache!");
        return *entry;
    }
};

class ModelsCacheService final : public IModelsCacheService {
public:
    /// `provider` must outlive the cache.
    explicit ModelsCacheService(IAssetProvider& provider);

    runtime::Task<> ApplyAsync(ModelsCacheOptions options) override;

    /// Keeps the models sorted by key (stable). A type cached before is an
    /// `InvalidOperationException`; two models with one key, an `ArgumentException`.
    template <typename TModel>
    void AddList(std::vector<std::shared_ptr<const TModel>> models, const ModelKeyOf<TModel>& getKey);
    template <typename TModel>
    void AddSingle(std::shared_ptr<const TModel> model);

protected:
    const CacheEntry* Find(std::type_index type) const override;

private:
    template <typename TModel>
    void CheckNew() const {
        if (_entries.contains(typeid(TModel)))
            throw runtime::InvalidOperationException("Models " + TypeName<TModel>() +
                                                     " already loaded into cache!");
    }
    [[noreturn]] static void DuplicateKey(const std::string& key);

    IAssetProvider& _provider;
    std::map<std::type_index, CacheEntry> _entries; // lookup only
};

// ---- how the requests load -------------------------------------------------------------------------

namespace models_cache_detail {

inline std::string Category() {
    return std::string(AssetCategory::Persistent);
}

template <typename T>
runtime::Task<> PreloadAsync(IAssetProvider* provider, AssetLabel label) {
    (void)co_await provider->LoadByLabelAsync<T>(std::move(label), Category());
}

template <typename TModel>
runtime::Task<> ListAsync(IAssetProvider* provider, ModelsCacheService* cache, AssetLabel label,
                          ModelKeyOf<TModel> getKey) {
    auto loaded = co_await provider->LoadByLabelAsync<TModel>(std::move(label), Category());
    cache->AddList<TModel>({loaded.begin(), loaded.end()}, getKey);
}

template <typename THolder, typename TModel>
runtime::Task<> HolderListAsync(IAssetProvider* provider, ModelsCacheService* cache, AssetLabel label,
                                ModelConfigOf<THolder, TModel> getConfig, ModelKeyOf<TModel> getKey) {
    auto holders = co_await provider->LoadByLabelAsync<THolder>(std::move(label), Category());
    std::vector<std::shared_ptr<const TModel>> models;
    models.reserve(holders.size());
    for (auto& holder : holders)
        if (const TModel* model = getConfig(*holder))
            models.push_back(std::shared_ptr<const TModel>(holder, model));
        else
            throw runtime::ArgumentNullException("getConfig", "A holder gave no model");
    cache->AddList<TModel>(std::move(models), getKey);
}

template <typename TModel>
runtime::Task<> SingleAsync(IAssetProvider* provider, ModelsCacheService* cache, std::string address) {
    std::shared_ptr<const TModel> model =
        co_await provider->LoadAsync<TModel>(std::move(address), Category());
    cache->AddSingle<TModel>(std::move(model));
}

template <typename THolder, typename TModel>
runtime::Task<> HolderSingleAsync(IAssetProvider* provider, ModelsCacheService* cache, std::string address,
                                  ModelConfigOf<THolder, TModel> getConfig) {
    auto holder = co_await provider->LoadAsync<THolder>(std::move(address), Category());
    const TModel* model = getConfig(*holder);
    if (!model)
        throw runtime::ArgumentNullException("getConfig", "A holder gave no model");
    cache->AddSingle<TModel>(std::shared_ptr<const TModel>(holder, model));
}

template <typename THolder, typename TModel>
const TModel* ItemOf(const THolder& holder) {
    static_assert(std::is_base_of_v<IBaseHolder<TModel>, THolder>, "the holder must carry the model");
    return &static_cast<const IBaseHolder<TModel>&>(holder).Item();
}

} // namespace models_cache_detail

template <typename T>
ModelsCacheOptions& ModelsCacheOptions::PreloadOnly(AssetLabel label) {
    AddPreload(label.Label);
    CacheRequests.push_back([label](IAssetProvider* provider, ModelsCacheService*) {
        return models_cache_detail::PreloadAsync<T>(provider, label);
    });
    return *this;
}

template <typename TModel>
ModelsCacheOptions& ModelsCacheOptions::AsList(AssetLabel label, ModelKeyOf<TModel> getKey) {
    AddPreload(label.Label);
    CacheRequests.push_back([label, getKey](IAssetProvider* provider, ModelsCacheService* cache) {
        return models_cache_detail::ListAsync<TModel>(provider, cache, label, getKey);
    });
    return *this;
}

template <typename THolder, typename TModel>
ModelsCacheOptions& ModelsCacheOptions::AsList(AssetLabel label, ModelKeyOf<TModel> getKey) {
    return AsList<THolder, TModel>(std::move(label), &models_cache_detail::ItemOf<THolder, TModel>,
                                   std::move(getKey));
}

template <typename THolder, typename TModel>
ModelsCacheOptions& ModelsCacheOptions::AsList(AssetLabel label, ModelConfigOf<THolder, TModel> getConfig,
                                               ModelKeyOf<TModel> getKey) {
    AddPreload(label.Label);
    CacheRequests.push_back([label, getConfig, getKey](IAssetProvider* provider, ModelsCacheService* cache) {
        return models_cache_detail::HolderListAsync<THolder, TModel>(provider, cache, label, getConfig,
                                                                     getKey);
    });
    return *this;
}

template <typename TModel>
ModelsCacheOptions& ModelsCacheOptions::AsSingle(std::string address) {
    CacheRequests.push_back([address](IAssetProvider* provider, ModelsCacheService* cache) {
        return models_cache_detail::SingleAsync<TModel>(provider, cache, address);
    });
    return *this;
}

template <typename THolder, typename TModel>
ModelsCacheOptions& ModelsCacheOptions::AsSingle(std::string address,
                                                 ModelConfigOf<THolder, TModel> getConfig) {
    CacheRequests.push_back([address, getConfig](IAssetProvider* provider, ModelsCacheService* cache) {
        return models_cache_detail::HolderSingleAsync<THolder, TModel>(provider, cache, address, getConfig);
    });
    return *this;
}

// ---- reading the cache -----------------------------------------------------------------------------

template <typename TModel>
std::vector<std::shared_ptr<const TModel>>
IModelsCacheService::GetList(std::function<bool(const TModel&)> selector) const {
    const CacheEntry& entry = Entry<TModel>();
    if (!entry.isList)
        throw runtime::InvalidOperationException("Cannot get single model " + TypeName<TModel>() +
                                                 " as list!");
    const auto& all =
        *std::static_pointer_cast<const std::vector<std::shared_ptr<const TModel>>>(entry.items);
    if (!selector)
        return all;
    std::vector<std::shared_ptr<const TModel>> chosen;
    for (const auto& model : all)
        if (selector(*model))
            chosen.push_back(model);
    return chosen;
}

template <typename TModel>
std::shared_ptr<const TModel> IModelsCacheService::GetSingle() const {
    const CacheEntry& entry = Entry<TModel>();
    if (entry.isList)
        throw runtime::InvalidOperationException("Cannot get single model " + TypeName<TModel>() +
                                                 " from list!");
    return std::static_pointer_cast<const TModel>(entry.items);
}

template <typename TModel>
std::shared_ptr<const TModel> IModelsCacheService::GetByKey(std::optional<std::string_view> key) const {
    if (!key)
        return nullptr;
    const CacheEntry& entry = Entry<TModel>();
    if (!entry.isList)
        throw runtime::InvalidOperationException("Cannot get single model " + TypeName<TModel>() +
                                                 " by key!");
    using Lookup = std::map<std::string, std::shared_ptr<const TModel>, std::less<>>;
    const auto& lookup = *std::static_pointer_cast<const Lookup>(entry.lookup);
    auto found = lookup.find(*key);
    return found == lookup.end() ? nullptr : found->second;
}

template <typename TModel>
void ModelsCacheService::AddList(std::vector<std::shared_ptr<const TModel>> models,
                                 const ModelKeyOf<TModel>& getKey) {
    CheckNew<TModel>();
    if (std::find(models.begin(), models.end(), nullptr) != models.end())
        throw runtime::ArgumentNullException("models");
    std::vector<std::pair<std::string, std::shared_ptr<const TModel>>> keyed;
    keyed.reserve(models.size());
    for (auto& model : models)
        keyed.emplace_back(getKey(*model), std::move(model));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto list = std::make_shared<std::vector<std::shared_ptr<const TModel>>>();
    auto lookup = std::make_shared<std::map<std::string, std::shared_ptr<const TModel>, std::less<>>>();
    list->reserve(keyed.size());
    for (auto& [key, model] : keyed) {
        if (!lookup->emplace(key, model).second)
            DuplicateKey(key);
        list->push_back(std::move(model));
    }
    _entries.emplace(typeid(TModel), CacheEntry{true, std::move(list), std::move(lookup)});
}

template <typename TModel>
void ModelsCacheService::AddSingle(std::shared_ptr<const TModel> model) {
    CheckNew<TModel>();
    if (!model)
        throw runtime::ArgumentNullException("model");
    _entries.emplace(typeid(TModel), CacheEntry{false, std::move(model), nullptr});
}

} // namespace app
