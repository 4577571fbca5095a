/*
 * Runs the settings popup as a view that knows only controls and a mediator that knows only
 * services. The view wires its controls once in Awake, and each click looks up the action stored
 * at that moment; the mediator fills those actions in ShowAsync and empties them in HideAsync.
 * State flows back through setters: a click changes a service, and the mediator then pushes the
 * service's new value to the toggle. The user id text built at showing serves both the label and
 * the support mail.
 */
#include "game/location/windows/settings_window.hpp"

#include "app/persistence/build_version.hpp"
#include "app/persistence/save_game_utils.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/links.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/shell/api/game_texts.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_toggle_button.hpp"

#include <fstream>
#include <iterator>

namespace game {

// Wires the controls to the action members, not to their current contents, so the actions may be
// assigned, replaced or cleared after this has run.
void SettingsView::Awake() {
    UIPopupView::Awake();
    using Action = std::function<void()> SettingsView::*;
    // Takes a pointer to member so that the action is read at click time. The copy keeps the
    // running function and its captures alive if the action clears its own member, for instance by
    // hiding the window; an unset action makes the click do nothing.
    const auto run = [this](Action action) {
        return [this, action] {
            auto copy = this->*action;
            if (copy)
                copy();
        };
    };
    if (auto* toggle = _tgSound.Get())
        toggle->Click = run(&SettingsView::SoundToggleStateChanged);
    if (auto* toggle = _tgMusic.Get())
        toggle->Click = run(&SettingsView::MusicToggleStateChanged);
    const std::pair<engine::Ref<ui::UIButton>*, Action> buttons[] = {
        {&_btLanguage, &SettingsView::ClickLanguages},
        {&_btRate, &SettingsView::ClickRate},
        {&_btContact, &SettingsView::ClickContact},
        {&_btRestore, &SettingsView::ClickRestore},
        {&_btSaveProgress, &SettingsView::ClickSaveProgress},
        {&_btPrivacyPolicy, &SettingsView::ClickPrivacyPolicy},
        {&_btLicenseAgreement, &SettingsView::ClickLicenseAgreement},
    };
    // Buttons missing from the template are skipped. The connections are stored in the view, so
    // they last as long as it does.
    for (const auto& [button, action] : buttons)
        if (auto* b = button->Get())
            _clicks.push_back(b->Click.Subscribe(run(action)));
}

void SettingsView::SetSoundToggle(bool on) {
    if (auto* toggle = _tgSound.Get())
        toggle->SetToggleState(on);
}

void SettingsView::SetMusicToggle(bool on) {
    if (auto* toggle = _tgMusic.Get())
        toggle->SetToggleState(on);
}

void SettingsView::SetTexts(const std::string& version, const std::string& userId,
                            const std::optional<std::string>& attribution) {
    if (auto* label = _txtVersion.Get())
        label->SetText(version);
    if (auto* label = _txtUserId.Get())
        label->SetText(userId);
    if (auto* label = _txtAttributionId.Get()) {
        // Without an attribution id the whole label object is hidden, and its text is emptied so
        // that an id from an earlier showing does not linger.
        label->Owner().SetActive(attribution.has_value());
        label->SetText(attribution.value_or(std::string()));
    }
}

// Has to cover each action member: the mediator's actions capture its `this`, and one left set
// would still call into it after the window is hidden.
void SettingsView::ClearActions() {
    SoundToggleStateChanged = {};
    MusicToggleStateChanged = {};
    ClickRate = {};
    ClickContact = {};
    ClickPrivacyPolicy = {};
    ClickLicenseAgreement = {};
    ClickRestore = {};
    ClickLanguages = {};
    ClickSaveProgress = {};
}

SettingsMediator::SettingsMediator(Services services)
    : _s(std::move(services)) {}

// A plain function, not a coroutine: the actions, texts and toggles are set during the call
// itself, before the returned task of the view is awaited.
runtime::Task<> SettingsMediator::ShowAsync(std::function<void()> onClose) {
    const std::string ids = "User id: " + _s.Ids.AnalyticsUserId;
    SettingsView& view = _s.View;
    view.SetCloseClick(std::move(onClose));
    view.SoundToggleStateChanged = [this] { OnSoundStateChanged(); };
    view.MusicToggleStateChanged = [this] { OnMusicStateChanged(); };
    // Captures the id text by value because the local string is gone by the time the button is
    // clicked.
    view.ClickContact = [this, ids] { OpenContact(ids); };
    view.ClickPrivacyPolicy = [this] { OpenPrivacy(); };
    view.ClickLicenseAgreement = [this] { OpenLicence(); };
    view.ClickRate = [this] { OpenRate(); };
    view.ClickRestore = [this] {
        if (_s.InApp)
            _s.InApp->RestorePurchases();
    };
    view.ClickLanguages = [this] { ChangeLanguage(); };
    view.ClickSaveProgress = [this] { SaveProgress(); };
    // An id of "abc" gives "Attribution id: abc"; an empty id leaves this unset, which hides the
    // label.
    std::optional<std::string> attribution;
    if (!_s.Ids.AttributionUserId.empty())
        attribution = std::string(AttributionLabel) + " id: " + _s.Ids.AttributionUserId;
    // The version service is asked only once it is initialized; until then the version label is
    // empty.
    view.SetTexts(app::VersionService::IsInitialized() ? app::VersionService::FullVersionString()
                                                       : std::string(),
                  ids, attribution);
    // The toggles show the volumes as they are now, not the look of the last showing.
    view.SetSoundToggle(_s.Sound.SoundVolume() > 0);
    view.SetMusicToggle(_s.Sound.MusicVolume() > 0);
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

// Unhooks the close action and the other actions before the hiding starts, so clicks made while
// the popup is still going away do nothing.
runtime::Task<> SettingsMediator::HideAsync() {
    _s.View.SetCloseClick({});
    _s.View.ClearActions();
    return _s.View.HideAsync(ui::UIHideFlags::None);
}

void SettingsMediator::OnSoundStateChanged() {
    // Switches between silent and full and does not remember a level in between: a volume of 0.4
    // goes to 0, and the next click makes it 1.
    _s.Sound.SetSoundVolume(_s.Sound.SoundVolume() == 0.0f ? 1.0f : 0.0f);
    // Reads the volume back from the service, so the toggle shows what was really applied rather
    // than what was asked for.
    _s.View.SetSoundToggle(_s.Sound.SoundVolume() > 0);
}

void SettingsMediator::OnMusicStateChanged() {
    _s.Sound.SetMusicVolume(_s.Sound.MusicVolume() == 0.0f ? 1.0f : 0.0f);
    _s.View.SetMusicToggle(_s.Sound.MusicVolume() > 0);
}

void SettingsMediator::ChangeLanguage() {
    if (!_s.Texts)
        return;
    // Any current language other than Russian switches to Russian, so a third language never leads
    // to English on the first click.
    const bool russian = _s.Texts->CurrentLanguage() == GameTexts::Russian;
    _s.Texts->SetCurrentLanguage(std::string(russian ? GameTexts::English : GameTexts::Russian));
    if (_s.Preferences) {
        // Must come after the switch, because StoreLanguage is handed the Localization object and
        // not a language name.
        GameTexts::StoreLanguage(*_s.Texts, *_s.Preferences);
        _s.Preferences->Save();
    }
}

void SettingsMediator::OpenPrivacy() {
    _s.Links.OpenUrl(_s.Config.PrivacyUrl);
}

void SettingsMediator::OpenLicence() {
    _s.Links.OpenUrl(_s.Config.LicenseUrl);
}

void SettingsMediator::OpenRate() {
    _s.Links.OpenUrl(_s.Config.RateUrl());
}

// The device's own version and platform win; without a device the version service and "Desktop"
// stand in. For mission index 4 the third line ends in "(mission=4)", the index being printed as
// it is, without adding 1.
std::string SettingsMediator::GetClientInfo(const std::string& ids) const {
    const std::string version =
        _s.Device
            ? _s.Device->ApplicationVersion()
            : (app::VersionService::IsInitialized() ? app::VersionService::VersionString() : std::string());
    const std::string platform = _s.Device ? _s.Device->PlatformName() : std::string("Desktop");
    return runtime::Format("Version: {0}\nPlatform: {1}\nCurrentLevel: {2} (mission={3})\n{4}", version,
                           platform, _s.Locations.LocationId(),
                           std::to_string(_s.Locations.CurrentMissionIndex()), ids);
}

// The save file is an extra: failing to find, read or encode it is logged, and the mail is still
// composed with its address, subject and client info.
void SettingsMediator::OpenContact(const std::string& ids) {
    engine::MailMessage message;
    message.to = _s.Config.SupportEMail;
    message.subject = _s.Device ? _s.Device->ProductName() : std::string("Petal Rush");
    message.body = GetClientInfo(ids);
    try {
        const std::string path = GetRawSaveFilePath();
        // Thrown only to reach the handler below, which turns a missing path into a mail without
        // an attachment.
        if (path.empty())
            throw runtime::InvalidOperationException("No save file is known");
        // Binary mode keeps the bytes as they are on disk; text mode could translate line endings
        // on some platforms and spoil the save.
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw runtime::InvalidOperationException("Cannot read " + path);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        message.attachment = app::SaveGameUtils::GetEncodedData(bytes);
        message.attachmentName = app::SaveGameUtils::GetFileName(
            app::VersionService::IsInitialized() ? app::VersionService::VersionCode() : 0);
    } catch (const std::exception& e) {
        runtime::Log::Error("Error composing mail message");
        runtime::Log::Error(e.what());
        // Both are cleared because the failure may come after the data was encoded but before the
        // name was made, which would leave a nameless attachment.
        message.attachment.clear();
        message.attachmentName.clear();
    }
    // A missing composer and a composer that returns false end in the same log line; nothing is
    // shown to the player.
    if (!_s.Mail || !_s.Mail->Compose(message))
        runtime::Log::Error("Cannot compose message - no mail program detected!");
}

} // namespace game
