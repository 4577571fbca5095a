/*
 * Reads the bundle list from JSON, writes it back and answers lookups by bundle name or asset
 * path. The entries live in the `BundleInfos` vector, and two maps hold positions in it, so a
 * lookup goes from lower-cased name to position to entry. Reading and merging rebuild the maps
 * themselves; code that edits `BundleInfos` directly has to call `RestoreIndex` before the next
 * lookup.
 */
#include "framework/resources/bundle_manifest.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/json/value.hpp"
#include "runtime/text/ascii.hpp"

namespace framework {

// The loaders build paths and addresses from this, so stored files must be named the same way.
// Name `ui` with no hash gives `ui`; with hash H and checksum 255 it gives `ui_H_255`, the
// checksum being in decimal.
std::string BundleInfo::FileName() const {
    if (Hash.empty())
        return Name;
    return Name + "_" + Hash + "_" + std::to_string(Crc);
}

// A readable dump, not a storage form: it leaves out the address, language and optional flag.
std::string BundleInfo::ToString() const {
    std::string text = "BundleInfo.Name = " + Name + "\nBundleInfo.Crc = " + std::to_string(Crc) +
                       "\nBundleInfo.Hash = " + Hash + "\nBundleInfo.Size = " + std::to_string(Size) +
                       "\nBundleInfo.AssetInfos.Count = " + std::to_string(Assets.size()) + "\n";
    for (const auto& asset : Assets) {
        text += "\t" + asset + "\n";
    }
    text += "BundleInfo.Dependencies.Count = " + std::to_string(Dependencies.size()) + "\n";
    for (const auto& dependency : Dependencies) {
        text += dependency + "\n";
    }
    return text;
}

namespace {

// A missing field and an explicit JSON null both give an empty list.
std::vector<std::string> Strings(const runtime::json::Value* value) {
    std::vector<std::string> result;
    if (!value || value->IsNull())
        return result;
    for (const auto& item : value->Items()) {
        result.push_back(item.AsString());
    }
    return result;
}

std::string String(const runtime::json::Value& entry, std::string_view name) {
    const auto* value = entry.Find(name);
    return value && !value->IsNull() ? value->AsString() : std::string();
}

runtime::json::Value StringArray(const std::vector<std::string>& items) {
    auto array = runtime::json::Value::Array();
    for (const auto& item : items) {
        array.Append(runtime::json::Value::String(item));
    }
    return array;
}

} // namespace

// Absent fields keep their defaults, and a root without `BundleInfos` gives an empty manifest.
std::shared_ptr<BundleManifest> BundleManifest::FromJson(std::string_view text) {
    auto manifest = std::make_shared<BundleManifest>();
    const auto root = runtime::json::Parse(text);
    if (const auto* infos = root.Find("BundleInfos")) {
        for (const auto& entry : infos->Items()) {
            BundleInfo info(String(entry, "Name"));
            // The cast keeps the low 32 bits, so 4294967297 reads as 1; a value that yields no
            // unsigned integer reads as 0.
            if (const auto* crc = entry.Find("Crc"))
                info.Crc = static_cast<std::uint32_t>(crc->AsUInt64().value_or(0));
            info.Hash = String(entry, "Hash");
            info.Assets = Strings(entry.Find("Assets"));
            info.Dependencies = Strings(entry.Find("Dependencies"));
            info.AbsoluteUrl = String(entry, "AbsoluteUrl");
            if (const auto* size = entry.Find("Size"))
                info.Size = size->AsUInt64().value_or(0);
            info.Language = String(entry, "Language");
            if (const auto* optional = entry.Find("Optional"))
                info.Optional = optional->AsBoolean();
            manifest->BundleInfos.push_back(std::move(info));
        }
    }
    // Runs after the last entry is in place, because the maps store positions in the finished
    // list. A repeated name or asset throws here, and no manifest is returned.
    manifest->OnDeserializedMethod();
    return manifest;
}

// Writes each field even when it is empty; the keys must match those `FromJson` looks up, or the
// value is lost on the next read.
std::string BundleManifest::ToJson() const {
    auto infos = runtime::json::Value::Array();
    for (const auto& info : BundleInfos) {
        auto entry = runtime::json::Value::Object();
        entry.Add("Name", runtime::json::Value::String(info.Name));
        entry.Add("Crc", runtime::json::Value::UnsignedInteger(info.Crc));
        entry.Add("Hash", runtime::json::Value::String(info.Hash));
        entry.Add("Assets", StringArray(info.Assets));
        entry.Add("Dependencies", StringArray(info.Dependencies));
        entry.Add("AbsoluteUrl", runtime::json::Value::String(info.AbsoluteUrl));
        entry.Add("Size", runtime::json::Value::UnsignedInteger(info.Size));
        entry.Add("Language", runtime::json::Value::String(info.Language));
        entry.Add("Optional", runtime::json::Value::Boolean(info.Optional));
        infos.Append(std::move(entry));
    }
    auto root = runtime::json::Value::Object();
    root.Add("BundleInfos", std::move(infos));
    return runtime::json::Write(root, runtime::json::Formatting::Indented);
}

// Positions, unlike pointers, survive a reallocation of the vector, but not a removal or
// reordering of entries. An asset may be listed once in the whole manifest: if entries 0 and 1
// both list `a`, the second `emplace` fails and this throws, leaving the maps filled up to that
// point.
void BundleManifest::RestoreIndex() {
    _bundles.clear();
    _assets.clear();
    for (std::size_t i = 0; i < BundleInfos.size(); ++i) {
        if (!_bundles.emplace(BundleInfos[i].Name, i).second)
            throw runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                             BundleInfos[i].Name);
        for (const auto& asset : BundleInfos[i].Assets) {
            if (!_assets.emplace(asset, i).second)
                throw runtime::ArgumentException("An item with the same key has already been added. Key: " +
                                                 asset);
        }
    }
}

void BundleManifest::Merge(const BundleManifest& other) {
    // The copy keeps the inserted range valid when `other` is this same manifest, since a vector
    // cannot insert from its own elements.
    const auto copy = other.BundleInfos;
    BundleInfos.insert(BundleInfos.end(), copy.begin(), copy.end());
    // Names and assets must be unique across both manifests; a clash throws after the entries have
    // been appended.
    RestoreIndex();
}

// The reference points into `BundleInfos` and is valid until that vector changes, for example by
// `Merge`; copy the entry to keep it longer.
const BundleInfo& BundleManifest::GetBundle(std::string_view bundleName) const {
    if (bundleName.empty())
        throw runtime::ArgumentNullException("bundleName");
    const auto name = runtime::Ascii::ToLower(bundleName);
    auto found = _bundles.find(name);
    if (found == _bundles.end())
        throw runtime::KeyNotFoundException("Bundle " + name + " not't found in Manifest");
    return BundleInfos[found->second];
}

// Finds the one bundle that lists the asset, with the same errors and reference lifetime as
// `GetBundle`.
const BundleInfo& BundleManifest::GetBundleByAssetName(std::string_view assetName) const {
    if (assetName.empty())
        throw runtime::ArgumentNullException("assetName");
    const auto name = runtime::Ascii::ToLower(assetName);
    auto found = _assets.find(name);
    if (found == _assets.end())
        throw runtime::KeyNotFoundException("Asset " + name + " not't found in Manifest");
    return BundleInfos[found->second];
}

// Unlike `GetBundle`, does not throw for an empty name but looks it up like any other.
bool BundleManifest::IsBundleExists(std::string_view bundleName) const {
    return _bundles.contains(runtime::Ascii::ToLower(bundleName));
}

bool BundleManifest::IsAssetExists(std::string_view assetName) const {
    return _assets.contains(runtime::Ascii::ToLower(assetName));
}

} // namespace framework
