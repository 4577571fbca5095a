// The settings window: sound and music on or off, English or Russian, the terms, privacy and rating
// links, restoring purchases, a support mail with the save file attached, and the build's version and
// ids. Links and mail go to the device's opener and composer, never through a shell.
#pragma once

#include "game/location/windows/registered_popup_screen.hpp"
#include "runtime/di/inject.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class IDevice;
class ILinkOpener;
class IMailComposer;
class IPreferences;
class Label;
class Localization;
} // namespace engine
namespace ui {
class UIButton;
class UIToggleButton;
} // namespace ui

namespace game {

class IInAppController;

class ILocationsService;
class ISoundService;
struct ClientConfig;

class SettingsView final : public ui::UIPopupView {
public:
    engine::Ref<ui::UIToggleButton> _tgSound;
    engine::Ref<ui::UIToggleButton> _tgMusic;
    engine::Ref<ui::UIButton> _btLanguage;
    engine::Ref<ui::UIButton> _btRate;
    engine::Ref<ui::UIButton> _btContact;
    engine::Ref<ui::UIButton> _btRestore;
    engine::Ref<ui::UIButton> _btSaveProgress;
    engine::Ref<ui::UIButton> _btPrivacyPolicy;
    engine::Ref<ui::UIButton> _btLicenseAgreement;
    engine::Ref<engine::Label> _txtVersion;
    engine::Ref<engine::Label> _txtUserId;
    engine::Ref<engine::Label> _txtAttributionId;

    /// Set by the mediator while shown; each may clear itself while it runs.
    std::function<void()> SoundToggleStateChanged;
    std::function<void()> MusicToggleStateChanged;
    std::function<void()> ClickRate;
    std::function<void()> ClickContact;
    std::function<void()> ClickPrivacyPolicy;
    std::function<void()> ClickLicenseAgreement;
    std::function<void()> ClickRestore;
    std::function<void()> ClickLanguages;
    std::function<void()> ClickSaveProgress;

    void SetSoundToggle(bool on);
    void SetMusicToggle(bool on);
    void SetTexts(const std::string& version, const std::string& userId,
                  const std::optional<std::string>& attribution);
    void ClearActions();

protected:
    void Awake() override;

private:
    std::vector<runtime::Connection> _clicks;
};

/// The two ids the settings show; both empty until the reporting services are connected.
struct ReportingIds {
    std::string AnalyticsUserId;
    std::string AttributionUserId;
};

class SettingsMediator final : public ui::IUPopupMediator {
public:
    static constexpr const char* AttributionLabel = "Attribution";

    struct Services {
        SettingsView& View;
        const ClientConfig& Config;
        ISoundService& Sound;
        ILocationsService& Locations;
        engine::ILinkOpener& Links;
        engine::IMailComposer* Mail;       ///< null: no mail program
        engine::Localization* Texts;       ///< null: the language button does nothing
        engine::IPreferences* Preferences; ///< null: the language is not remembered
        const engine::IDevice* Device;     ///< null: fixed names
        ReportingIds Ids;
        /// The save file to attach, asked for at each mail; empty or unset: none.
        std::function<std::string()> SaveFilePath;
        IInAppController* InApp = nullptr; ///< null: the restore button does nothing
    };
    explicit SettingsMediator(Services services);

    runtime::Task<> ShowAsync(std::function<void()> onClose) override;
    runtime::Task<> HideAsync() override;

    void OnSoundStateChanged();
    void OnMusicStateChanged();
    void ChangeLanguage();
    void OpenPrivacy();
    void OpenLicence();
    void OpenRate();
    void OpenContact(const std::string& ids);
    void SaveProgress() {}
    /// "Version: ...\nPlatform: ...\nCurrentLevel: <location> (mission=<index>)\n<ids>".
    std::string GetClientInfo(const std::string& ids) const;
    std::string GetRawSaveFilePath() const { return _s.SaveFilePath ? _s.SaveFilePath() : std::string(); }

private:
    Services _s;
};

class SettingsScreen final : public RegisteredPopupScreen<SettingsMediator> {
public:
    using RegisteredPopupScreen::RegisteredPopupScreen;
};

} // namespace game
