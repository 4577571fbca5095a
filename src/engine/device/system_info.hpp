// What the device tells about itself for reports: model, system, processor, memory and the graphics
// device in use. Each query is cheap enough for a report, not for every frame.
#pragma once

#include <string>

namespace engine {

class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceName() const = 0;
    /// The system's name and version ("Linux 6.1.0").
    virtual std::string OperatingSystem() const = 0;
    virtual std::string ProcessorType() const = 0;
    virtual int ProcessorCount() const = 0;
    /// In megabytes.
    virtual int SystemMemorySize() const = 0;
    /// The graphics interface in use ("OpenGLES3"), "Null" without one.
    virtual std::string GraphicsDeviceType() const = 0;
    virtual std::string GraphicsDeviceName() const = 0;
    virtual std::string GraphicsDeviceVendor() const = 0;
    virtual std::string GraphicsDeviceVersion() const = 0;
    /// In megabytes; 0 when the driver does not say.
    virtual int GraphicsMemorySize() const = 0;
    virtual int MaxCubemapSize() const = 0;
    virtual int MaxTextureSize() const = 0;
};

/// The running machine, through SDL and the system. The graphics facts come from the GL context current
/// on the calling thread; without one the names are empty and the sizes 0.
class SdlSystemInfo final : public ISystemInfo {
public:
    std::string DeviceModel() const override;
    std::string DeviceName() const override;
    std::string OperatingSystem() const override;
    std::string ProcessorType() const override;
    int ProcessorCount() const override;
    int SystemMemorySize() const override;
    std::string GraphicsDeviceType() const override;
    std::string GraphicsDeviceName() const override;
    std::string GraphicsDeviceVendor() const override;
    std::string GraphicsDeviceVersion() const override;
    int GraphicsMemorySize() const override { return 0; }
    int MaxCubemapSize() const override;
    int MaxTextureSize() const override;
};

} // namespace engine
