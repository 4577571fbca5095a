// Samples in the order they came, with their mean, extremes and median. Asking for a statistic of an
// empty track is an `InvalidOperationException`. Each statistic walks every sample; the median sorts
// a copy.
#pragma once

#include <vector>

namespace framework {

class PerformanceTrack {
public:
    void AddValue(double value) { _values.push_back(value); }
    const std::vector<double>& Values() const { return _values; }

    double Average() const;
    double Maximum() const;
    double Minimum() const;
    /// The middle sample, or the mean of the two middle ones for an even count.
    double Median() const;

private:
    void RequireSamples() const;

    std::vector<double> _values;
};

} // namespace framework
