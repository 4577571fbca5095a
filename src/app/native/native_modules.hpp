// The device services' static installers: notifications and the rate prompt, each one shared instance.
// They need the engine's `ILocalNotifications`, `IDeviceClock`, `IConfirmationDialog` and `ILinkOpener`
// bound in the container.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace app {

class NativeNotificationsInstaller final : public IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class NativeRateUsInstaller final : public IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Registers both as static modules, notifications first.
void RegisterNativeModules(runtime::ModuleBuilder& module);

} // namespace app
