// The device itself: vibration and the names the game shows or reports.
#pragma once

#include "engine/device/preferences.hpp"

#include <string>
#include <vector>

namespace engine {

/// The user's preferred languages as lower-case ISO 639 codes ("ru", "en"), most wanted first; empty
/// when the system says nothing.
std::vector<std::string> PreferredLanguageCodes();

/// `count` lower-case hex digits drawn from the system's entropy: names that no other run picks.
std::string RandomHexDigits(int count);

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual void Vibrate() = 0;
    virtual std::string ProductName() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual std::string PlatformName() const = 0;
    /// Stays the same for this installation.
    virtual std::string DeviceId() const = 0;
};

/// The desktop device: vibration does nothing (it is counted), the platform is SDL's name for the
/// system, and the id is 32 random hex digits made on first use and kept in the preferences.
class DesktopDevice final : public IDevice {
public:
    static constexpr std::string_view DeviceIdKey = "Device.Id";

    DesktopDevice(std::string productName, std::string applicationVersion, IPreferences& preferences);
    void Vibrate() override { ++_vibrations; }
    std::string ProductName() const override { return _product; }
    std::string ApplicationVersion() const override { return _version; }
    std::string PlatformName() const override;
    std::string DeviceId() const override;
    int Vibrations() const { return _vibrations; }

private:
    std::string _product;
    std::string _version;
    IPreferences& _preferences;
    int _vibrations = 0;
};

} // namespace engine
