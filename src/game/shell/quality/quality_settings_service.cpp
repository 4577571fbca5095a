/*
 * Settles on one quality level and pushes it to the graphics layer. Initialization loads the
 * configuration, restores a stored level and ends in `Apply`, which falls back to detection by
 * device name while no level is current. Detection and an explicit choice both go through
 * `SetQuality`, which stores the level and tells listeners. The configuration must be loaded
 * before `Apply` runs, since both the device lists and the shader detail come from it.
 */
#include "game/shell/quality/quality_settings_service.hpp"

#include "app/assets/asset_provider.hpp"
#include "game/shell/quality/graphics_quality.hpp"
#include "game/shell/quality/quality_config.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/ascii.hpp"

#include <algorithm>
#include <string>

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

QualitySettingsService::QualitySettingsService(app::IAssetProvider& assetProvider,
                                               engine::IPreferences& preferences, IGraphicsQuality& graphics)
    : _assetProvider(assetProvider)
    , _preferences(preferences)
    , _graphics(graphics)
    , _storedLevel(preferences, std::string(PreferenceKey), -1) {}

runtime::Task<> QualitySettingsService::InitializeAsync() {
    _qualityConfig = co_await _assetProvider.LoadAsync<QualityConfig>(
        std::string(QualityConfig::AssetName), std::string(app::AssetCategory::Default));
    // The default of -1 is no level, so a first start skips this and leaves the choice to `Apply`.
    // A restored level is assigned directly, because `SetQuality` would write the same value back
    // to the preferences.
    if (auto stored = QualityLevelFromInt(_storedLevel.Value())) {
        _currentLevel = *stored;
        QualityChanged.Raise();
    }
    Apply();
}

const QualityConfig& QualitySettingsService::Config() const {
    if (!_qualityConfig)
        throw runtime::InvalidOperationException("QualitySettingsService is not initialized");
    return *_qualityConfig;
}

QualityLevel QualitySettingsService::CurrentQuality() const {
    if (!_currentLevel)
        throw runtime::InvalidOperationException("No quality level has been chosen yet");
    return *_currentLevel;
}

std::optional<QualityLevel> QualitySettingsService::LevelForDevice(const QualityConfig& config,
                                                                   std::string_view deviceName) {
    // The lists are tried from low to high, so a name that stands in two of them gets the lower
    // level.
    auto name = runtime::Ascii::ToLower(Trim(deviceName));
    if (QualityConfig::Contains(config.AndroidLowQualityGpu(), name))
        return QualityLevel::Low;
    if (QualityConfig::Contains(config.AndroidMiddleQualityGpu(), name))
        return QualityLevel::Medium;
    if (QualityConfig::Contains(config.AndroidHighQualityGpu(), name))
        return QualityLevel::Normal;
    return std::nullopt;
}

void QualitySettingsService::Autodetect() {
    auto device = _graphics.GraphicsDeviceName();
    auto level = LevelForDevice(Config(), device);
    if (!level) {
        runtime::Log::Warning("unable find Android gpu: " + device + ", used by default " +
                              std::string(QualityLevelName(QualityLevel::Medium)));
        level = QualityLevel::Medium;
    }
    // Passing `false` avoids a nested `Apply`: detection is called from there, and that call goes
    // on with the level set here.
    SetQuality(*level, false);
}

void QualitySettingsService::Apply() {
    // Detection ends with a level in every case, so the dereference below is valid.
    if (!_currentLevel)
        Autodetect();
    auto level = *_currentLevel;
    auto name = QualityLevelName(level);
    runtime::Log::Info("QualitySettings.Apply: " + std::string(name));
    // The preset is chosen by its position in the engine's list, not by the enum's number: with
    // "Low", "Medium", "Normal" in that order, Normal (4) selects index 2. A missing preset is
    // logged and the shader detail is still applied.
    const auto& names = _graphics.PresetNames();
    auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        _graphics.SetPreset(static_cast<int>(found - names.begin()), true);
    else
        runtime::Log::Error("Cannot find quality: " + std::string(name));
    Config().Apply(level, _graphics);
}

void QualitySettingsService::SetQuality(QualityLevel quality, bool apply) {
    // The level is set before the event, so a listener that reads `CurrentQuality` gets the new
    // one. With `apply`, listeners run before the preset changes.
    _currentLevel = quality;
    _storedLevel.SetValue(static_cast<int>(quality));
    _preferences.Save(); // the choice must survive a run that ends without a pause
    QualityChanged.Raise();
    if (apply)
        Apply();
}

} // namespace game
