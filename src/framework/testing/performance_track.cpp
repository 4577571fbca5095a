/*
 * Computes statistics directly from the stored samples at each call, so a new sample needs no
 * bookkeeping. All four check for samples first.
 */
#include "framework/testing/performance_track.hpp"

#include "runtime/errors.hpp"

#include <algorithm>

namespace framework {

// Without this check an empty track would dereference the end iterator or index outside the
// vector, and the average would be 0 / 0.
void PerformanceTrack::RequireSamples() const {
    if (_values.empty())
        throw runtime::InvalidOperationException("Sequence contains no elements");
}

double PerformanceTrack::Average() const {
    RequireSamples();
    double sum = 0;
    for (double v : _values)
        sum += v;
    return sum / static_cast<double>(_values.size());
}

double PerformanceTrack::Maximum() const {
    RequireSamples();
    return *std::max_element(_values.begin(), _values.end());
}

double PerformanceTrack::Minimum() const {
    RequireSamples();
    return *std::min_element(_values.begin(), _values.end());
}

double PerformanceTrack::Median() const {
    RequireSamples();
    // Sorting a copy keeps Values in arrival order.
    std::vector<double> sorted = _values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // With 5, 1, 3 the sorted index 1 gives 3; with 4, 1, 3, 2 the sorted indices 1 and 2 give (2
    // + 3) / 2 = 2.5.
    if (n % 2 == 1)
        return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

} // namespace framework
