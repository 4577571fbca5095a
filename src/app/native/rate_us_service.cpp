#include "app/native/rate_us_service.hpp"

#include "engine/device/confirmation_dialog.hpp"
#include "engine/device/links.hpp"

namespace app {

DeviceRateUsService::DeviceRateUsService(engine::IConfirmationDialog& dialog, engine::ILinkOpener& links)
    : _dialog(dialog)
    , _links(links) {}

void DeviceRateUsService::RequestRateUs(AndroidWindowArgs args) {
    *_rateUrl = args.RateUrl;
    // The answer may come after this service is gone: the handler holds only the link's holder.
    std::weak_ptr<std::string> url = _rateUrl;
    engine::ILinkOpener* links = &_links;
    _dialog.Show({args.Title, args.Body, args.Yes, args.No}, [url, links](engine::DialogAnswer answer) {
        if (answer != engine::DialogAnswer::Yes)
            return;
        if (auto link = url.lock())
            links->OpenUrl(*link);
    });
}

} // namespace app
