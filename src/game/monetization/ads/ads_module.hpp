// The video module of the application: the desktop video service (unless one is bound already), the
// ads controller (ticked by the container), the sound mute made at start-up, the counters' record and
// the video price and no-ads reward processors.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace game {

class RewardedAdsModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

void RegisterAdsModules(runtime::ModuleBuilder& module);

} // namespace game
