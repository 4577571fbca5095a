/*
 * Binds the two device services and registers their installers as static modules. Each binding
 * carries a factory that takes the engine services it needs from the container, so Bind itself
 * resolves nothing.
 */
#include "app/native/native_modules.hpp"

#include "app/modules/module_marks.hpp"
#include "app/native/native_notifications_service.hpp"
#include "app/native/rate_us_service.hpp"
#include "engine/device/confirmation_dialog.hpp"
#include "engine/device/device_clock.hpp"
#include "engine/device/links.hpp"
#include "engine/device/notifications.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace app {

void NativeNotificationsInstaller::Bind(runtime::di::Container& container) {
    container.Bind<INativeNotificationsService, DeviceNotificationsService>()
        .FromMethod([](runtime::di::Container& c) {
            // The service keeps plain references to both engine objects, so they must outlive it.
            return std::make_shared<DeviceNotificationsService>(*c.Resolve<engine::ILocalNotifications>(),
                                                                *c.Resolve<engine::IDeviceClock>());
        })
        .AsSingle();
}

void NativeRateUsInstaller::Bind(runtime::di::Container& container) {
    container.Bind<IRateUsService, DeviceRateUsService>()
        .FromMethod([](runtime::di::Container& c) {
            // The same lifetime rule holds here: dialog and link opener are held by reference and
            // must outlive the service.
            return std::make_shared<DeviceRateUsService>(*c.Resolve<engine::IConfirmationDialog>(),
                                                         *c.Resolve<engine::ILinkOpener>());
        })
        .AsSingle();
}

// The contract interfaces must already be registered, since Implements refers to IModuleInstaller.
void RegisterNativeModules(runtime::ModuleBuilder& module) {
    module.Class<NativeNotificationsInstaller>("App.Native.NativeNotificationsInstaller")
        .Implements<IModuleInstaller>()
        .Attr<StaticModule>();
    module.Class<NativeRateUsInstaller>("App.Native.NativeRateUsInstaller")
        .Implements<IModuleInstaller>()
        .Attr<StaticModule>();
}

} // namespace app
