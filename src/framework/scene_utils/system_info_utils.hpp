// A text report of the device for support mails and logs.
#pragma once

#include <string>

namespace engine {
class ISystemInfo;
}

namespace framework::SystemInfoUtils {

/// Thirteen lines, each "Label: value" and a line break: model, name, system, processor and its count,
/// memory, and the graphics device's interface, name, vendor, version, memory and largest cube map
/// and texture sizes. Memory sizes end in " MB".
std::string GetSystemReport(const engine::ISystemInfo& device);
/// The report of the running machine.
std::string GetSystemReport();

} // namespace framework::SystemInfoUtils
