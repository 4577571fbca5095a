// The consent window: the popup's close button, an accept button and the two link buttons (privacy
// policy, licence agreement). Each click runs its action when one is set; the close click goes through
// the popup's closeable widget and so only while closing is enabled.
#pragma once

#include "ui/views/ui_popup_view.hpp"

#include <functional>

namespace engine {
class Button;
}

namespace game {

class GDPRView final : public ui::UIPopupView {
public:
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _privacyPolicyButton;
    engine::Ref<engine::Button> _licenseAgreementButton;

    std::function<void()> ClickPrivacyPolicy;
    std::function<void()> ClickLicenseAgreement;
    std::function<void()> AcceptClick;

protected:
    void Awake() override;

private:
    runtime::ConnectionSet _clicks;
};

} // namespace game
