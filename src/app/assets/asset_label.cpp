/*
 * Turns the atlas document into a list of sprite entries and finds a sprite's entry by name. The
 * registered loader hands an asset's text to the parser, which returns a config only once every
 * entry has passed its checks. The name map is not part of parsing: the first query builds it from
 * the list.
 */
#include "app/assets/asset_label.hpp"

#include "engine/assets/asset_system.hpp"
#include "engine/render/sprite.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/json/value.hpp"
#include "runtime/text/ascii.hpp"

namespace app {

AtlasInfoConfig AtlasInfoConfig::Parse(std::string_view json, std::string_view sourceName) {
    auto fail = [&](const std::string& what) -> runtime::FormatException {
        return runtime::FormatException(std::string(sourceName) + ": " + what);
    };
    runtime::json::Value root;
    // Whatever the parser throws becomes a `FormatException` that names the source, so callers see
    // one exception type for bad text and bad structure.
    try {
        root = runtime::json::Parse(json);
    } catch (const std::exception& e) {
        throw fail(e.what());
    }
    const runtime::json::Value* list = root.Find("_atlasInfo");
    if (!list || !list->IsArray())
        throw fail("\"_atlasInfo\" must be an array");
    std::vector<AtlasDesc> info;
    for (std::size_t i = 0; i < list->Size(); ++i) {
        const auto& entry = (*list)[i];
        const auto* isAtlas = entry.Find("isSpriteAtlas");
        const auto* atlas = entry.Find("atlasName");
        const auto* sprite = entry.Find("spriteName");
        // The flag may be a boolean or a number, where 0 means false and any other number true;
        // both names must be strings. One bad entry rejects the whole document, and its zero-based
        // index goes into the message.
        if (!isAtlas || (!isAtlas->IsNumber() && isAtlas->Kind() != runtime::json::ValueKind::Boolean) ||
            !atlas || !atlas->IsString() || !sprite || !sprite->IsString())
            throw fail("entry " + std::to_string(i) + " needs isSpriteAtlas, atlasName and spriteName");
        info.push_back({isAtlas->Kind() == runtime::json::ValueKind::Boolean ? isAtlas->AsBoolean()
                                                                             : isAtlas->AsDouble() != 0,
                        atlas->AsString(), sprite->AsString()});
    }
    return AtlasInfoConfig(std::move(info));
}

std::optional<AtlasDesc> AtlasInfoConfig::TryGetAtlas(std::string_view spriteName) const {
    if (!_sprite2Atlas) {
        // Filled as a local and stored only when complete: a duplicate name throws before the
        // member is set, so the next lookup builds again and throws again instead of using half a
        // map. The values are indices into `_atlasInfo`, so they stay right when the config is
        // copied or moved.
        std::unordered_map<std::string, std::size_t> map;
        map.reserve(_atlasInfo.size());
        for (std::size_t i = 0; i < _atlasInfo.size(); ++i)
            if (!map.emplace(runtime::Ascii::ToLower(_atlasInfo[i].spriteName), i).second)
                throw runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                                 _atlasInfo[i].spriteName);
        _sprite2Atlas = std::move(map);
    }
    auto it = _sprite2Atlas->find(runtime::Ascii::ToLower(spriteName));
    if (it == _sprite2Atlas->end())
        return std::nullopt;
    return _atlasInfo[it->second];
}

void RegisterAssetLoaders(engine::AssetSystem& system) {
    system.RegisterLoader<AtlasInfoConfig>("atlasinfo", [](const engine::AssetSource& source) {
        // The asset's address serves as the source name in parse errors.
        return std::make_shared<AtlasInfoConfig>(
            AtlasInfoConfig::Parse(source.Read(), source.Entry().address));
    });
}

} // namespace app
