#include "game/consent/gdpr_view.hpp"

#include "engine/widgets/button.hpp"

namespace game {

namespace {
// Runs a copy: an action may clear or replace itself.
void Run(const std::function<void()>& action) {
    if (auto copy = action)
        copy();
}
} // namespace

void GDPRView::Awake() {
    UIPopupView::Awake();
    _clicks.Add(_acceptButton->onClick.Subscribe([this] { Run(AcceptClick); }));
    _clicks.Add(_privacyPolicyButton->onClick.Subscribe([this] { Run(ClickPrivacyPolicy); }));
    _clicks.Add(_licenseAgreementButton->onClick.Subscribe([this] { Run(ClickLicenseAgreement); }));
}

} // namespace game
