// Who hears of a faulted task that nobody awaited and whose failure nobody read.
//
// Without a handler the runtime writes one error line, "Unobserved task failure: <message>". A handler
// takes that report over while its handle lives; a newer handler hides an older one until the newer
// handle goes, so two games in one process each keep their own and the older comes back when the
// newer ends. Cancelled tasks are never reported. A handler that throws is ignored for that report.
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace runtime {

using UnobservedFailureHandler = std::function<void(const std::exception_ptr&)>;

/// Installs `handler` until the returned handle is destroyed.
[[nodiscard]] std::shared_ptr<void> SetUnobservedFailureHandler(UnobservedFailureHandler handler);

/// The cause `error` carries: the inner error of a `runtime::Exception`, the nested one of a
/// `std::nested_exception`; null when there is none.
std::exception_ptr InnerOf(const std::exception_ptr& error) noexcept;

namespace detail {
/// Hands the failure to the newest live handler, or writes the default line. Never throws.
void ReportUnobservedFailure(const std::exception_ptr& error) noexcept;
} // namespace detail

} // namespace runtime
