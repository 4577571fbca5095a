// An asset provider that has nothing: every load fails. For tests whose objects never need a picture.
#pragma once

#include "app/assets/asset_provider.hpp"
#include "runtime/errors.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game_test {

class NoAssets : public app::IAssetProvider {
public:
    // Preloading does not fail: it completes at once and keeps nothing, so a later load of the
    // same key still throws.
    runtime::Task<> PreloadAsync(std::vector<std::string>) override { co_return; }
    void Unload(std::string_view) override {}
    void Dispose() override {}

protected:
    // With no co_await or co_return in its body this is a plain function, so the exception leaves
    // the call itself and no task is ever returned to carry it.
    runtime::Task<std::shared_ptr<void>> LoadOneAsync(std::string key, std::string, TypedLoad) override {
        throw runtime::KeyNotFoundException(key);
    }
    runtime::Task<std::vector<std::shared_ptr<void>>> LoadLabelAsync(app::AssetLabel, std::string,
                                                                     TypedLoad) override {
        throw runtime::NotSupportedException("no labels");
    }
    runtime::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string key, std::string) override {
        throw runtime::KeyNotFoundException(key);
    }
};

} // namespace game_test
