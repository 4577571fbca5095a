// Chooses the device's quality level, keeps it in the preferences and applies it. The first start picks
// the level from the graphics device's name and the lists of "QualityConfig" (an unlisted device gets
// Medium with a warning); later starts read it back from "QualitySettingsService.QualityLevel" (a
// stored value other than 1, 2 or 4 counts as none). Applying selects the engine preset of the level's
// name and sets the shader level of detail. Main thread only.
#pragma once

#include "game/shell/quality/quality_level.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"
#include "toolkit/prefs/stored_value.hpp"

#include <memory>
#include <optional>

namespace app {
class IAssetProvider;
}
namespace engine {
class IPreferences;
}

namespace game {

class IGraphicsQuality;
class QualityConfig;

class QualitySettingsService final : public runtime::di::IDisposable {
public:
    static constexpr std::string_view PreferenceKey = "QualitySettingsService.QualityLevel";

    /// Every argument must outlive the service.
    QualitySettingsService(app::IAssetProvider& assetProvider, engine::IPreferences& preferences,
                           IGraphicsQuality& graphics);

    /// Loads "QualityConfig" ("Persistent"), takes the stored level when there is one (raising
    /// `QualityChanged`), then applies. A failed load propagates.
    runtime::Task<> InitializeAsync();
    /// Autodetects (and stores) a level when none is current, then applies it.
    void Apply();
    /// Makes the level current, stores it, raises `QualityChanged` and applies when asked.
    void SetQuality(QualityLevel quality, bool apply);
    /// `InvalidOperationException` before a level is chosen.
    QualityLevel CurrentQuality() const;
    bool HasQuality() const { return _currentLevel.has_value(); }
    runtime::Event<> QualityChanged;
    void Dispose() override {}

    /// The level for a device name among the configured lists, none when unlisted.
    static std::optional<QualityLevel> LevelForDevice(const QualityConfig& config,
                                                      std::string_view deviceName);

private:
    void Autodetect();
    const QualityConfig& Config() const;

    app::IAssetProvider& _assetProvider;
    engine::IPreferences& _preferences;
    IGraphicsQuality& _graphics;
    toolkit::StoredValue<int> _storedLevel;
    std::shared_ptr<QualityConfig> _qualityConfig;
    std::optional<QualityLevel> _currentLevel;
};

} // namespace game
