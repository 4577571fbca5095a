/*
 * Builds exception messages and reads errors held as `std::exception_ptr`. Such a pointer exposes
 * neither type nor text, so the functions that inspect one rethrow it locally and let the catch
 * clauses sort it. Causes form a chain through `Inner()`, which `Describe` walks from the
 * outermost error inward.
 */
#include "runtime/errors.hpp"

namespace runtime {

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message))
    , _inner(std::move(inner)) {}

std::string Exception::Describe() const {
    std::string text = _message;
    // Only this hierarchy carries an inner cause, so any other exception ends the walk. "load"
    // caused by "parse", itself caused by a thrown int, gives "load: parse: unknown error".
    for (auto cause = _inner; cause;) {
        text += ": ";
        try {
            std::rethrow_exception(cause);
        } catch (const Exception& e) {
            text += e.Message();
            cause = e.Inner();
        } catch (const std::exception& e) {
            text += e.what();
            cause = nullptr;
        } catch (...) {
            text += "unknown error";
            cause = nullptr;
        }
    }
    return text;
}

namespace {
std::string WithParam(std::string message, const std::string& paramName) {
    if (!paramName.empty())
        message += " (Parameter '" + paramName + "')";
    return message;
}
} // namespace

// The base is built before `_paramName`, so `WithParam` reads the name before it is moved from.
// "Bad value" with "id" becomes "Bad value (Parameter 'id')"; an empty name adds nothing.
ArgumentException::ArgumentException(std::string message, std::string paramName, std::exception_ptr inner)
    : Exception(WithParam(std::move(message), paramName), std::move(inner))
    , _paramName(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}

IndexOutOfRangeException::IndexOutOfRangeException(std::string message)
    : Exception(std::move(message)) {}

NotSupportedException::NotSupportedException(std::string message)
    : Exception(std::move(message)) {}

NullReferenceException::NullReferenceException(std::string message)
    : Exception(std::move(message)) {}

OperationCanceledException::OperationCanceledException(std::string message)
    : Exception(std::move(message)) {}

bool IsCancellation(const std::exception_ptr& error) noexcept {
    if (!error)
        return false;
    // The catch-all keeps the rethrown error inside, as `noexcept` requires.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace runtime
