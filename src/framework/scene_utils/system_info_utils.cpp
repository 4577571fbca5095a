/*
 * Collects device facts into a labelled text, one per line. The overload taking an ISystemInfo
 * does the formatting and works with any implementation, while the one without arguments supplies
 * the SDL one.
 */
#include "framework/scene_utils/system_info_utils.hpp"

#include "engine/device/system_info.hpp"

namespace framework::SystemInfoUtils {

std::string GetSystemReport(const engine::ISystemInfo& d) {
    std::string report;
    // Appends to `report` through the captured reference, so the order of the calls below is the
    // order of the lines.
    auto line = [&report](const char* label, const std::string& value) {
        report += label;
        report += value;
        report += '\n';
    };
    line("DeviceModel: ", d.DeviceModel());
    line("DeviceName: ", d.DeviceName());
    line("Operating System: ", d.OperatingSystem());
    line("Processor Name: ", d.ProcessorType());
    line("Processor Count: ", std::to_string(d.ProcessorCount()));
    line("System Memory Size: ", std::to_string(d.SystemMemorySize()) + " MB");
    line("Graphics Device Type: ", d.GraphicsDeviceType());
    line("Graphics Device Name: ", d.GraphicsDeviceName());
    line("Graphics Device Vendor: ", d.GraphicsDeviceVendor());
    line("Graphics Device Version: ", d.GraphicsDeviceVersion());
    line("Graphics Memory Size: ", std::to_string(d.GraphicsMemorySize()) + " MB");
    line("Graphics Max Cubemap Size: ", std::to_string(d.MaxCubemapSize()));
    line("Graphics Max Texture Size: ", std::to_string(d.MaxTextureSize()));
    return report;
}

std::string GetSystemReport() {
    // The temporary lives until the full expression ends, and the report holds its own text, so
    // nothing refers to it afterwards.
    return GetSystemReport(engine::SdlSystemInfo{});
}

} // namespace framework::SystemInfoUtils
