#include "framework/testing/build_stats_report.hpp"

#include "runtime/log.hpp"
#include "runtime/text/format.hpp"

namespace framework {

void BuildStatsReport::GenerateReport() const {
    for (const auto& [key, value] : _info)
        runtime::Log::Info(
            runtime::Format("##build[buildStatisticValue key='{0}' value='{1:F6}']", key, value));
}

} // namespace framework
