/*
 * Asks SDL for the languages and the platform name, and makes the installation's id from random
 * digits on first need.
 */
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
    // SDL ends the list with an entry whose language is null. The country is dropped, so en_US and
    // en_GB both give "en" and a code can appear twice.
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        codes.push_back(runtime::Ascii::ToLower(locale->language));
    }
    SDL_free(locales);
    return codes;
}

std::string RandomHexDigits(int count) {
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device device;
    std::string digits;
    // The low four bits of each draw pick one digit, so 32 digits take 128 bits; a count of zero
    // or less gives an empty string.
    for (int i = 0; i < count; ++i)
        digits += hex[device() & 15];
    return digits;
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
    id = RandomHexDigits(32);
    _preferences.SetString(DeviceIdKey, id);
    return id;
}

} // namespace engine
