/*
 * Turns playlist JSON into a `MusicPlayListConfig` and registers the loaders for the sound assets.
 * `Parse` checks each level before it reads the next and stops at the first mismatch, so a caller
 * gets either a complete configuration or an exception. The playlist loader feeds it the asset's
 * text and address.
 */
#include "game/shell/sound/music_playlist_config.hpp"

#include "engine/assets/asset_system.hpp"
#include "engine/audio/audio.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <cstdint>
#include <span>

namespace game {

namespace {

[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw runtime::FormatException(std::string(source) + ": " + what);
}

// Returns a reference into `object`, so the parsed root must stay alive while the result is used.
// `where` is the path of the object, which ends up in the error text.
const runtime::json::Value& Member(const runtime::json::Value& object, std::string_view name,
                                   std::string_view source, const std::string& where) {
    const runtime::json::Value* value = object.Find(name);
    if (!value)
        Fail(source, where + " has no '" + std::string(name) + "'");
    return *value;
}

} // namespace

MusicPlayListConfig MusicPlayListConfig::Parse(std::string_view json, std::string_view sourceName) {
    const runtime::json::Value root = runtime::json::Parse(json);
    if (!root.IsObject())
        Fail(sourceName, "the playlists must be an object");
    const auto& lists = Member(root, "Lists", sourceName, "the root");
    // An empty array passes and gives a configuration without playlists; an empty `Entries` is
    // accepted too.
    if (!lists.IsArray())
        Fail(sourceName, "'Lists' must be an array");
    MusicPlayListConfig config;
    for (std::size_t i = 0; i < lists.Size(); ++i) {
        // Path for error messages: a bad clip in the second entry of the first list is reported as
        // Lists[0].Entries[1].audioClip.
        const std::string where = "Lists[" + std::to_string(i) + "]";
        const auto& list = lists[i];
        if (!list.IsObject())
            Fail(sourceName, where + " must be an object");
        // Both members are looked up before either type is checked, so a missing `Entries` is
        // reported ahead of a `Name` of the wrong type.
        const auto& name = Member(list, "Name", sourceName, where);
        const auto& entries = Member(list, "Entries", sourceName, where);
        if (!name.IsString())
            Fail(sourceName, where + ".Name must be a string");
        if (!entries.IsArray())
            Fail(sourceName, where + ".Entries must be an array");
        MusicPlayList playList{name.AsString(), {}};
        for (std::size_t j = 0; j < entries.Size(); ++j) {
            const std::string at = where + ".Entries[" + std::to_string(j) + "]";
            if (!entries[j].IsObject())
                Fail(sourceName, at + " must be an object");
            // The key is checked only for being non-empty text; whether such a clip exists shows
            // when it is loaded.
            const auto& clip = Member(entries[j], "audioClip", sourceName, at);
            if (!clip.IsString() || clip.AsString().empty())
                Fail(sourceName, at + ".audioClip must be a non-empty string");
            playList.Entries.push_back({clip.AsString()});
        }
        config.Lists.push_back(std::move(playList));
    }
    return config;
}

void RegisterSoundLoaders(engine::AssetSystem& assets, engine::IAudio& audio) {
    // The loader keeps this pointer for later loads, beyond the end of this call.
    engine::IAudio* device = &audio;
    assets.RegisterLoader<engine::AudioClip>("sound", [device](const engine::AssetSource& source) {
        // Named so that the bytes outlive the span over them during `LoadClip`.
        const std::string bytes = source.Read();
        return device->LoadClip(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                                source.Entry().address);
    });
    assets.RegisterLoader<MusicPlayListConfig>(
        std::string(MusicPlayListConfig::AssetType), [](const engine::AssetSource& source) {
            return std::make_shared<MusicPlayListConfig>(
                MusicPlayListConfig::Parse(source.Read(), source.Entry().address));
        });
}

} // namespace game
