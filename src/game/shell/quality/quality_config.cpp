/*
 * Reads the quality settings from JSON, applies the shader detail of a chosen level and answers
 * which graphics chip names belong to which list. Parse checks the whole document up front and
 * throws a FormatException naming the source, so a returned config has all its entries. The name
 * lists stay plain text until first asked for, then are split into lower-case sets and kept. The
 * asset loader at the end runs Parse on the content of an asset.
 */
#include "game/shell/quality/quality_config.hpp"

#include "engine/assets/asset_system.hpp"
#include "game/shell/quality/graphics_quality.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/json/value.hpp"
#include "runtime/text/ascii.hpp"

#include <cmath>
#include <string>

namespace game {
namespace {

// Splits at commas, lowers the case and drops empty pieces and duplicates: "Aa,,bB,AA" gives "aa"
// and "bb". Spaces are not trimmed, so a space after a comma becomes part of the name.
std::set<std::string> SplitList(const std::string& text) {
    std::set<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        // The last name has no comma after it, so the end of the text closes it; start then moves
        // past the size and ends the loop.
        if (comma == std::string::npos)
            comma = text.size();
        if (comma > start)
            names.insert(runtime::Ascii::ToLower(std::string_view(text).substr(start, comma - start)));
        start = comma + 1;
    }
    return names;
}

} // namespace

QualityConfig QualityConfig::Parse(std::string_view json, std::string_view sourceName) {
    // Builds the exception without throwing it, so the throw stays visible at each place of
    // failure.
    auto fail = [&](const std::string& what) {
        return runtime::FormatException(std::string(sourceName) + ": " + what);
    };
    runtime::json::Value root;
    try {
        root = runtime::json::Parse(json);
    } catch (const std::exception& e) {
        // Parser errors are turned into the same exception type as the checks below, with the
        // source name in front.
        throw fail(e.what());
    }
    if (!root.IsObject())
        throw fail("the document must be an object");
    auto level = [&](std::string_view key) {
        const auto* entry = root.Find(key);
        const auto* lod = entry && entry->IsObject() ? entry->Find("_globalShaderLOD") : nullptr;
        // A missing entry, an entry that is no object and a missing or fractional number all end
        // here. 300.0 passes, while 300.5 differs from its floor of 300 and is refused.
        if (!lod || !lod->IsNumber() || lod->AsDouble() != std::floor(lod->AsDouble()))
            throw fail("'" + std::string(key) + "._globalShaderLOD' must be a whole number");
        return QualityLevelConfig{static_cast<int>(lod->AsDouble())};
    };
    auto list = [&](std::string_view key) {
        const auto* entry = root.Find(key);
        if (!entry || !entry->IsString())
            throw fail("'" + std::string(key) + "' must be a string of comma-separated names");
        return entry->AsString();
    };
    QualityConfig config;
    config.LowQuality = level("_lowQuality");
    config.MediumQuality = level("_mediumQuality");
    config.NormalQuality = level("_normalQuality");
    config.AndroidLowQualityGpuText = list("_androidLowQualityGpu");
    config.AndroidMiddleQualityGpuText = list("_androidMiddleQualityGpu");
    config.AndroidHighQualityGpuText = list("_androidHighQualityGpu");
    return config;
}

// The set is built on the first call and kept, so a later change to the text is not seen. The
// other two lists work the same way.
const std::set<std::string>& QualityConfig::AndroidLowQualityGpu() const {
    if (!_low)
        _low = SplitList(AndroidLowQualityGpuText);
    return *_low;
}

const std::set<std::string>& QualityConfig::AndroidMiddleQualityGpu() const {
    if (!_middle)
        _middle = SplitList(AndroidMiddleQualityGpuText);
    return *_middle;
}

const std::set<std::string>& QualityConfig::AndroidHighQualityGpu() const {
    if (!_high)
        _high = SplitList(AndroidHighQualityGpuText);
    return *_high;
}

// Only the name is lowered here, so the set must already be in lower case, as SplitList leaves it.
// The whole name has to match, not a part of it.
bool QualityConfig::Contains(const std::set<std::string>& set, std::string_view name) {
    return set.contains(runtime::Ascii::ToLower(name));
}

const QualityLevelConfig& QualityConfig::ForLevel(QualityLevel qualityLevel) const {
    switch (qualityLevel) {
    case QualityLevel::Low:
        return LowQuality;
    case QualityLevel::Medium:
        return MediumQuality;
    case QualityLevel::Normal:
        return NormalQuality;
    }
    // Reached only by a value that is none of the three levels, such as a number cast to the
    // enumeration.
    throw runtime::ArgumentOutOfRangeException("qualityLevel");
}

void QualityConfig::Apply(QualityLevel qualityLevel, IGraphicsQuality& graphics) const {
    ForLevel(qualityLevel).Apply(graphics);
}

// Only the shader detail limit is set; the preset index stays as it was.
void QualityLevelConfig::Apply(IGraphicsQuality& graphics) const {
    graphics.SetGlobalMaximumLod(GlobalShaderLod);
}

void RegisterQualityConfigLoader(engine::AssetSystem& system) {
    system.RegisterLoader<QualityConfig>(std::string(QualityConfig::AssetType),
                                         [](const engine::AssetSource& source) {
                                             // The asset's address serves as the source name, so a
                                             // format error tells which asset is at fault.
                                             return std::make_shared<QualityConfig>(
                                                 QualityConfig::Parse(source.Read(), source.Entry().address));
                                         });
}

} // namespace game
