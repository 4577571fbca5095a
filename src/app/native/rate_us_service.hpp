// The native rate prompt: a confirmation dialog whose positive answer opens the store's rating page.
// Returns before the answer; the latest request's link is the one opened.
#pragma once

#include <memory>
#include <string>

namespace engine {
class IConfirmationDialog;
class ILinkOpener;
} // namespace engine

namespace app {

struct AndroidWindowArgs {
    std::string Title;
    std::string Body;
    std::string Yes;
    std::string No;
    std::string RateUrl;
};

class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual void RequestRateUs(AndroidWindowArgs args) = 0;
};

class DeviceRateUsService final : public IRateUsService {
public:
    DeviceRateUsService(engine::IConfirmationDialog& dialog, engine::ILinkOpener& links);
    void RequestRateUs(AndroidWindowArgs args) override;

private:
    engine::IConfirmationDialog& _dialog;
    engine::ILinkOpener& _links;
    /// The link the next positive answer opens.
    std::shared_ptr<std::string> _rateUrl = std::make_shared<std::string>();
};

} // namespace app
