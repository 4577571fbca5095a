// The content asset "QualityConfig": the shader level of detail of each quality level and the lists of
// graphics devices that get each level. The document:
//   {"_lowQuality": {"_globalShaderLOD": 200}, "_mediumQuality": {...}, "_normalQuality": {...},
//    "_androidLowQualityGpu": "name,name", "_androidMiddleQualityGpu": "...", "_androidHighQualityGpu":
//    "..."}
// A list is split at commas and empty pieces dropped; pieces are not trimmed, so "a, b" holds "a" and
// " b". Membership ignores case. The sets are built on first use and kept.
#pragma once

#include "game/shell/quality/quality_level.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class AssetSystem;
}

namespace game {

class IGraphicsQuality;

struct QualityLevelConfig {
    int GlobalShaderLod = 0;
    void Apply(IGraphicsQuality& graphics) const;
};

class QualityConfig {
public:
    static constexpr std::string_view AssetName = "QualityConfig";
    /// The asset type name of the loader that `RegisterQualityConfigLoader` adds.
    static constexpr std::string_view AssetType = "qualityconfig";

    QualityLevelConfig LowQuality;
    QualityLevelConfig MediumQuality;
    QualityLevelConfig NormalQuality;
    std::string AndroidLowQualityGpuText;
    std::string AndroidMiddleQualityGpuText;
    std::string AndroidHighQualityGpuText;

    /// `FormatException` naming `sourceName` and the field for a broken document.
    static QualityConfig Parse(std::string_view json, std::string_view sourceName);

    /// The sets hold lower-case names.
    const std::set<std::string>& AndroidLowQualityGpu() const;
    const std::set<std::string>& AndroidMiddleQualityGpu() const;
    const std::set<std::string>& AndroidHighQualityGpu() const;

    /// The level's entry; any other value is an `ArgumentOutOfRangeException` for "qualityLevel".
    const QualityLevelConfig& ForLevel(QualityLevel qualityLevel) const;
    /// Sets the global maximum shader level of detail of the level.
    void Apply(QualityLevel qualityLevel, IGraphicsQuality& graphics) const;

    /// The set membership test: ignoring case.
    static bool Contains(const std::set<std::string>& set, std::string_view name);

private:
    mutable std::optional<std::set<std::string>> _low, _middle, _high;
};

/// Registers the loader of the asset type "qualityconfig".
void RegisterQualityConfigLoader(engine::AssetSystem& system);

} // namespace game
