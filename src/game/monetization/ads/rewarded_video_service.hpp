// The video service under the ads controller: it loads one rewarded video of a unit, tells when it is
// ready, shows it and reports what happened. Everything is reported on the main thread, possibly
// inside the call that caused it.
#pragma once

#include "runtime/event.hpp"

#include <string>

namespace game {

class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    runtime::Event<> OnInitialized;
    runtime::Event<> OnLoaded;
    runtime::Event<int> OnLoadFailed;    ///< error code
    runtime::Event<int> OnDisplayFailed; ///< error code
    runtime::Event<> OnDisplayed;
    runtime::Event<> OnClicked;
    runtime::Event<> OnHidden;
    runtime::Event<> OnRewardReceived;

    /// Starts the service; `OnInitialized` follows.
    virtual void Initialize(const std::string& key) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;
};

} // namespace game
