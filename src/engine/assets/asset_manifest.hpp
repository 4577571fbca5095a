// The asset manifest that the content build writes beside the content:
//   {"labels": ["Sprites", "Music"],
//    "assets": [{"address": "shop_loop", "type": "sound", "file": "audio/shop_loop.wav",
//                "labels": ["Music"]}]}
// Addresses are unique and compared exactly; files are content paths. Entries and labels keep the
// order of the file, and every lookup answers in that order.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AssetEntry {
    std::string address;
    std::string type;
    std::string file;
    std::vector<std::string> labels;
};

class AssetManifest {
public:
    AssetManifest() = default;

    /// Reads a manifest. `FormatException` naming `sourceName`, the entry and the field for a mistake,
    /// a repeated address or a label that the label list lacks.
    static AssetManifest Parse(std::string_view json, std::string_view sourceName);

    const std::vector<AssetEntry>& Entries() const { return _entries; }
    /// Every label, in the manifest's fixed order.
    const std::vector<std::string>& Labels() const { return _labels; }
    /// The entry at that address, or null.
    const AssetEntry* Find(std::string_view address) const;
    /// The entry at that address; `KeyNotFoundException` when there is none.
    const AssetEntry& Get(std::string_view address) const;
    /// The entries carrying the label, in manifest order (none for an unknown label).
    std::vector<const AssetEntry*> WithLabel(std::string_view label) const;

private:
    std::vector<AssetEntry> _entries;
    std::vector<std::string> _labels;
    std::map<std::string, std::size_t, std::less<>> _byAddress;
};

} // namespace engine
