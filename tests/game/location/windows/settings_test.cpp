// The settings window in the running game: the toggles follow the real volumes (only exactly 0 turns
// one on again), the language flips between English and Russian and is remembered, links go to the
// device's opener, and the support mail carries the save file in its mail form.
#include "app/persistence/build_version.hpp"
#include "app/persistence/save_game_utils.hpp"
#include "engine/device/preferences.hpp"
#include "engine/widgets/label.hpp"
#include "game/location/windows/settings_window.hpp"
#include "game/shell/api/game_texts.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/startup/client_config.hpp"
#include "ui/controls/ui_toggle_button.hpp"
#include "windows_fixture.hpp"

namespace windows_test {
namespace {

const std::string Window = "UiRoot/Settings/Window";

// Works on the real sound service, texts and preferences of the running app, while opened links
// and sent mails are only recorded by the fixture.
class SettingsTest : public WindowsTest {
protected:
    game::ISoundService& Sound() { return *App().Resolve<game::ISoundService>(); }
    game::SettingsView& View() { return *Get<game::SettingsView>(); }
};

TEST_F(SettingsTest, TogglesShowTheVolumesAsTheyAreAndOnlyExactlyZeroTurnsOnAgain) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    // Both volumes are set before opening, one between the ends and one at zero, so the toggles
    // have to take their first state from the service.
    Sound().SetSoundVolume(0.5f);
    Sound().SetMusicVolume(0);
    ASSERT_TRUE(Open<game::SettingsScreen>());
    EXPECT_TRUE(View()._tgSound->IsOn);
    EXPECT_FALSE(View()._tgMusic->IsOn) << "shown as it is on opening";

    host->Tap(Window + "/Sound/Toggle");
    // Any volume above zero is switched off by a tap, here from 0.5 to 0.
    EXPECT_EQ(Sound().SoundVolume(), 0);
    EXPECT_FALSE(View()._tgSound->IsOn);
    host->Tap(Window + "/Sound/Toggle");
    // Switching on goes to full volume; the earlier 0.5 is not brought back.
    EXPECT_EQ(Sound().SoundVolume(), 1);
    host->Tap(Window + "/Music/Toggle");
    EXPECT_EQ(Sound().MusicVolume(), 1);
    EXPECT_TRUE(View()._tgMusic->IsOn);
}

TEST_F(SettingsTest, TheLanguageFlipsAndIsRememberedAndLinksGoToTheOpener) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    auto& texts = *App().Resolve<engine::Localization>();
    auto& preferences = *App().Resolve<engine::IPreferences>();
    ASSERT_TRUE(Open<game::SettingsScreen>());
    EXPECT_EQ(texts.CurrentLanguage(), "English");
    host->Tap(Window + "/Language/Button");
    EXPECT_EQ(texts.CurrentLanguage(), "Russian");
    // Read from the preferences and not from the texts, since this is the value that outlives the
    // session.
    EXPECT_EQ(preferences.GetString(game::GameTexts::LanguageKey), "Russian");
    // The button names the language now in use, written in that language.
    EXPECT_EQ(Find(Window + "/Language/Button/Content/Label")->GetComponent<engine::Label>()->Text(),
              "Русский");
    host->Tap(Window + "/Language/Button");
    EXPECT_EQ(texts.CurrentLanguage(), "English");

    const auto& config = *App().Resolve<game::ClientConfig>();
    host->Tap(Window + "/Privacy");
    host->Tap(Window + "/Terms");
    host->Tap(Window + "/Rate");
    host->Tap(Window + "/SaveProgress"); // does nothing
    // Three links for four taps, in the order of the taps: the save button adds nothing to the
    // list.
    EXPECT_EQ(links->Opened(),
              (std::vector<std::string>{config.PrivacyUrl, config.LicenseUrl, config.RateUrl()}));
    EXPECT_FALSE(Active(Window + "/Info/Attribution")) << "no attribution id";
    EXPECT_EQ(Find(Window + "/Info/Version")->GetComponent<engine::Label>()->Text(),
              app::VersionService::FullVersionString());
}

TEST_F(SettingsTest, TheSupportMailCarriesTheClientInfoAndTheSaveFileWhenThereIsOne) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    locations->index = 0;
    ASSERT_TRUE(Open<game::SettingsScreen>());
    // The path is taken from the mediator, so the test looks at the same file that the mail would
    // attach.
    const std::string path = Get<game::SettingsMediator>()->GetRawSaveFilePath();
    host->Tap(Window + "/Contact");
    ASSERT_EQ(mail->sent.size(), 1u);
    const auto& message = mail->sent[0];
    EXPECT_EQ(message.to, App().Resolve<game::ClientConfig>()->SupportEMail);
    EXPECT_NE(message.body.find("\nCurrentLevel: Location01 (mission=0)\nUser id: "), std::string::npos)
        << message.body;
    // Whether a save exists yet depends on the run, so the attachment is checked only when the
    // file is there.
    if (std::filesystem::exists(path)) {
        EXPECT_EQ(message.attachmentName,
                  app::SaveGameUtils::GetFileName(app::VersionService::VersionCode()));
        ASSERT_GE(message.attachment.size(), 4u);
        EXPECT_EQ(message.attachment[0], 0xAF);
        // The mail form is the file with four bytes more, and 0xAF is the first byte of the
        // result.
        EXPECT_EQ(message.attachment.size(), std::filesystem::file_size(path) + 4);
    }

    // Without a file and without a mail program: both reported, nothing thrown.
    runtime::LogCapture capture;
    // Removing the whole data folder takes the save file with it, so the second mail has nothing
    // to attach.
    std::filesystem::remove_all(data);
    mail->result = false;
    host->Tap(Window + "/Contact");
    // The mail is still handed over when the file is missing, so the player can write to support
    // without a save.
    ASSERT_EQ(mail->sent.size(), 2u);
    EXPECT_TRUE(mail->sent[1].attachment.empty());
    EXPECT_TRUE(capture.Contains(runtime::LogLevel::Error, "Error composing mail message"));
    EXPECT_TRUE(
        capture.Contains(runtime::LogLevel::Error, "Cannot compose message - no mail program detected!"));
}

} // namespace
} // namespace windows_test
