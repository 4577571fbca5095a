// Statistics of a build, printed as one information line each in a build server's service-message
// form: ##build[buildStatisticValue key='fps' value='59.500000'].
#pragma once

#include "runtime/ordered_map.hpp"

#include <string>

namespace framework {

class BuildStatsReport {
public:
    /// Sets the key's value; a later report of the same key replaces it in its first place.
    void Report(const std::string& key, double value) { _info.Set(key, value); }
    /// Logs every entry in the order the keys were first reported.
    void GenerateReport() const;

private:
    runtime::OrderedMap<std::string, double> _info;
};

} // namespace framework
