// The configuration asset "MusicPlayListConfig": named playlists, each a list of audio clip keys.
//
//   {"Lists": [{"Name": "Location", "Entries": [{"audioClip": "audio/music_shop"}]}]}
//
// Anything else is a `FormatException` naming the asset and the field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetSystem;
class IAudio;
} // namespace engine

namespace game {

struct MusicPlayList {
    struct PlayListEntry {
        std::string audioClip;
    };

    std::string Name;
    std::vector<PlayListEntry> Entries;
};

struct MusicPlayListConfig {
    static constexpr std::string_view AssetName = "MusicPlayListConfig";
    static constexpr std::string_view AssetType = "musicplaylists";

    std::vector<MusicPlayList> Lists;

    static MusicPlayListConfig Parse(std::string_view json, std::string_view sourceName);
};

/// The loaders of the sound assets: "sound" (an `engine::AudioClip` decoded by `audio`, which must
/// outlive the asset system) and "musicplaylists".
void RegisterSoundLoaders(engine::AssetSystem& assets, engine::IAudio& audio);

} // namespace game
