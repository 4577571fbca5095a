/*
 * Reports a comparison value outside the enumeration by throwing an exception that names the
 * parameter and shows the value as a number, so a cast 6 reads "Actual value was 6."
 */
#include "framework/routines/comparison_helper.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

namespace framework {

namespace ComparisonHelper {

void ThrowUnknownComparison(ComparisonType comparisonType) {
    throw runtime::ArgumentOutOfRangeException(
        "comparisonType",
        runtime::Format("Specified argument was out of the range of valid values.\nActual value "
                        "was {0}.",
                        static_cast<int>(comparisonType)));
}

} // namespace ComparisonHelper

} // namespace framework
