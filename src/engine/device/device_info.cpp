#include "engine/device/device_info.hpp"

#include "runtime/text/ascii.hpp"

#include <SDL.h>
#include <random>

namespace engine {

std::vector<std::string> PreferredLanguageCodes() {
    std::vector<std::string> codes;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr)
        return codes;
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        codes.push_back(runtime::Ascii::ToLower(locale->language));
    }
    SDL_free(locales);
    return codes;
}

DesktopDevice::DesktopDevice(std::string productName, std::string applicationVersion,
                             IPreferences& preferences)
    : _product(std::move(productName))
    , _version(std::move(applicationVersion))
    , _preferences(preferences) {}

std::string DesktopDevice::PlatformName() const {
    return SDL_GetPlatform();
}

std::string DesktopDevice::DeviceId() const {
    std::string id = _preferences.GetString(DeviceIdKey);
    if (!id.empty())
        return id;
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device device;
    for (int i = 0; i < 32; ++i)
        id += hex[device() & 15];
    _preferences.SetString(DeviceIdKey, id);
    return id;
}

} // namespace engine
