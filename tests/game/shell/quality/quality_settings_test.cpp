/*
 * Checks how a graphics quality level is picked from the GPU name, kept in the preferences and
 * applied as a shader LOD and a named preset. The fixture serves the configuration from memory
 * under one asset address, and its Start builds a new service each time over the same preferences,
 * so two calls act as two launches. Clearing the preferences between calls makes the next one
 * detect the level again. Other tests cover parsing, the preferences file on disk, missing presets
 * and a failed load.
 */
#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/device/preferences.hpp"
#include "game/shell/quality/graphics_quality.hpp"
#include "game/shell/quality/quality_config.hpp"
#include "game/shell/quality/quality_settings_service.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace game {
namespace {

// Reads the real file from the source tree, so editing its GPU lists or LOD values can change the
// results of the tests that use it. A file that cannot be opened gives an empty string here, not
// an error.
std::string ShippedConfig() {
    std::ifstream in(std::string(PETAL_SOURCE_DIR) + "/content/settings/quality.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Quality : ::testing::Test {
    explicit Quality(std::string config = ShippedConfig())
        : system(files, engine::AssetManifest::Parse(R"({"labels": [], "assets": [
              {"address": "QualityConfig", "type": "qualityconfig", "file": "settings/quality.json"}]})",
                                                     "test")) {
        // The file can be added after the asset system is built because the configuration is
        // loaded only when a service initializes.
        files.Add("settings/quality.json", std::move(config));
        RegisterQualityConfigLoader(system);
    }

    /// One start of the game: a fresh service over the same preferences.
    QualityLevel Start(const std::string& gpu, int* changes = nullptr) {
        GraphicsQuality graphics(gpu);
        QualitySettingsService service(provider, preferences, graphics);
        // Subscribed before InitializeAsync, so a change announced during initialization is
        // counted.
        auto connection = service.QualityChanged.Subscribe([changes] {
            if (changes)
                ++*changes;
        });
        service.InitializeAsync().Result();
        // The graphics object ends with this call, so its LOD and preset are copied into the
        // fixture for the test to read.
        lod = graphics.GlobalMaximumLod();
        preset = graphics.CurrentPreset() >= 0 ? graphics.PresetNames()[graphics.CurrentPreset()] : "";
        return service.CurrentQuality();
    }

    // Declaration order matters: the system is built over files and the provider over the system,
    // so each must come after what it uses.
    engine::MemoryFileAccess files;
    engine::AssetSystem system;
    app::LabeledAssetProvider provider{system};
    engine::MemoryPreferences preferences;
    int lod = -1;
    std::string preset;
};

TEST_F(Quality, ShippedConfigHasThreeLevelsAndListsWithoutBlanks) {
    auto config = QualityConfig::Parse(ShippedConfig(), "quality.json");
    EXPECT_LT(config.LowQuality.GlobalShaderLod, config.MediumQuality.GlobalShaderLod);
    EXPECT_LT(config.MediumQuality.GlobalShaderLod, config.NormalQuality.GlobalShaderLod);
    // List entries are matched without being trimmed, as SpacedLists shows, so a name with a blank
    // at either end would never match a device.
    for (const auto* set : {&config.AndroidLowQualityGpu(), &config.AndroidMiddleQualityGpu(),
                            &config.AndroidHighQualityGpu()}) {
        EXPECT_FALSE(set->empty());
        for (const auto& name : *set) {
            EXPECT_FALSE(name.front() == ' ' || name.back() == ' ') << "'" << name << "'";
        }
    }
    EXPECT_THROW(QualityConfig::Parse(R"({"_lowQuality": {}})", "broken.json"), runtime::FormatException);
    EXPECT_THROW(config.ForLevel(QualityLevel{3}), runtime::ArgumentOutOfRangeException);
}

TEST_F(Quality, FirstStartPicksTheLevelFromTheDeviceName) {
    struct Case {
        const char* gpu;
        QualityLevel level;
    } cases[] = {{"Mali-G76", QualityLevel::Normal},
                 {"  adreno (tm) 506\n", QualityLevel::Medium}, // case and surrounding blanks ignored
                 {"MALI-400 MP", QualityLevel::Low},
                 {"Unheard-of GPU", QualityLevel::Medium}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gpu);
        // Without this, the level stored by the previous case would be used instead of detecting
        // the new name.
        preferences.DeleteAll();
        runtime::LogCapture log;
        int changes = 0;
        EXPECT_EQ(Start(c.gpu, &changes), c.level);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(preferences.GetInt(QualitySettingsService::PreferenceKey), static_cast<int>(c.level));
        EXPECT_EQ(preset, QualityLevelName(c.level));
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Info,
                                 "QualitySettings.Apply: " + std::string(QualityLevelName(c.level))));
        // Compares two booleans, so the warning is required for the unknown GPU and forbidden for
        // the three known ones.
        EXPECT_EQ(log.Contains(runtime::LogLevel::Warning,
                               "unable find Android gpu: Unheard-of GPU, used by default Medium"),
                  std::string(c.gpu) == "Unheard-of GPU");
    }
}

TEST_F(Quality, LaterStartsKeepTheStoredLevelAndIgnoreInvalidOnes) {
    EXPECT_EQ(Start("Mali-G76"), QualityLevel::Normal);
    int changes = 0;
    EXPECT_EQ(Start("Mali-400 MP", &changes), QualityLevel::Normal); // stored, not detected again
    // Restoring a stored level raises QualityChanged once too, just as a first detection does.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lod, QualityConfig::Parse(ShippedConfig(), "q").NormalQuality.GlobalShaderLod);

    // 3 is not a valid level, so the stored value is ignored, the GPU name decides again, and the
    // result, Low, is written back as 1.
    preferences.SetInt(QualitySettingsService::PreferenceKey, 3);
    EXPECT_EQ(Start("Mali-400 MP"), QualityLevel::Low);
    EXPECT_EQ(preferences.GetInt(QualitySettingsService::PreferenceKey), 1);
}

TEST_F(Quality, ChoiceSurvivesInThePreferencesFile) {
    // The process id in the name keeps test runs at the same time from sharing a file.
    auto path =
        std::filesystem::temp_directory_path() / ("quality_prefs_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(path);
    {
        // The inner scope ends the first preferences object before the file is reopened, so the
        // value below can only come from disk.
        engine::JsonFilePreferences file(path.string());
        GraphicsQuality graphics("Mali-400 MP");
        QualitySettingsService service(provider, file, graphics);
        service.InitializeAsync().Result();
    }
    engine::JsonFilePreferences reopened(path.string());
    // The default of -1 tells a missing entry apart from the stored 1, which is Low.
    EXPECT_EQ(reopened.GetInt(QualitySettingsService::PreferenceKey, -1), 1);
    std::filesystem::remove(path);
}

TEST_F(Quality, CurrentQualityBeforeAChoiceThrowsAndMissingPresetsOnlyLog) {
    // Neither preset is called Normal, so the preset stays unset at -1, yet initialization
    // succeeds and the LOD is still applied.
    GraphicsQuality graphics("Mali-G76", {"Fast", "Fancy"});
    QualitySettingsService service(provider, preferences, graphics);
    EXPECT_FALSE(service.HasQuality());
    EXPECT_THROW(service.CurrentQuality(), runtime::InvalidOperationException);
    runtime::LogCapture log;
    service.InitializeAsync().Result();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Cannot find quality: Normal"));
    EXPECT_EQ(graphics.CurrentPreset(), -1);
    EXPECT_GT(graphics.GlobalMaximumLod(), 0);
}

// The low list splits at its commas into "Alpha" and " Beta", the second keeping its leading
// blank.
struct SpacedLists : Quality {
    SpacedLists()
        : Quality(R"({"_lowQuality": {"_globalShaderLOD": 1}, "_mediumQuality": {"_globalShaderLOD": 2},
                     "_normalQuality": {"_globalShaderLOD": 3}, "_androidLowQualityGpu": "Alpha, Beta,,",
                     "_androidMiddleQualityGpu": "", "_androidHighQualityGpu": "Gamma"})") {}
};

TEST_F(SpacedLists, PiecesAreNotTrimmedSoOnlyTheFirstNameMatches) {
    EXPECT_EQ(Start("alpha"), QualityLevel::Low);
    preferences.DeleteAll();
    // "Beta" does not equal " Beta", so the device counts as unknown and gets the default Medium,
    // whose LOD here is 2.
    EXPECT_EQ(Start("Beta"), QualityLevel::Medium);
    EXPECT_EQ(lod, 2);
    preferences.DeleteAll();
    EXPECT_EQ(Start("GAMMA"), QualityLevel::Normal);
}

// Written without the fixture, which always supplies a configuration. The manifest has no assets,
// so the lookup fails, the exception comes out of Result(), and no level is set.
TEST(QualityMissing, AFailedConfigLoadStopsInitialization) {
    engine::MemoryFileAccess files;
    engine::AssetSystem system(files, engine::AssetManifest::Parse(R"({"labels": [], "assets": []})", "t"));
    app::LabeledAssetProvider provider(system);
    engine::MemoryPreferences preferences;
    GraphicsQuality graphics("x");
    QualitySettingsService service(provider, preferences, graphics);
    runtime::LogCapture log;
    EXPECT_THROW(service.InitializeAsync().Result(), runtime::KeyNotFoundException);
    EXPECT_FALSE(service.HasQuality());
}

} // namespace
} // namespace game
