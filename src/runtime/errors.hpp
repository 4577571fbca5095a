// The error kinds that every layer throws. Each carries an English message and, optionally, the error
// that caused it; `What()` is the message alone, `Describe()` the message followed by each inner cause.
#pragma once

#include <exception>
#include <string>

namespace runtime {

class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const noexcept { return _message; }
    const std::exception_ptr& Inner() const noexcept { return _inner; }

    /// The message, then ": " and the message of each inner cause in turn.
    std::string Describe() const;

private:
    std::string _message;
    std::exception_ptr _inner;
};

/// A bad argument. `ParamName()` names it; the message ends with " (Parameter 'name')" when one is given.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message, std::string paramName = {},
                               std::exception_ptr inner = nullptr);
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

/// A required argument was absent. The message is "Value cannot be null." unless given.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, std::string message = "Value cannot be null.");
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(
        std::string paramName,
        std::string message = "Specified argument was out of the range of valid values.");
};

class IndexOutOfRangeException : public Exception {
public:
    explicit IndexOutOfRangeException(std::string message = "Index was outside the bounds of the array.");
};

class InvalidOperationException : public Exception {
    using Exception::Exception;
};

/// A type could not be found or its table could not be built.
class TypeLoadException : public Exception {
    using Exception::Exception;
};

/// Text that does not have the expected form.
class FormatException : public Exception {
    using Exception::Exception;
};

class InvalidCastException : public Exception {
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    explicit NotSupportedException(std::string message = "Specified method is not supported.");
};

/// An absent object was used where one was needed.
class NullReferenceException : public Exception {
public:
    explicit NullReferenceException(
        std::string message = "Object reference not set to an instance of an object.");
};

class KeyNotFoundException : public Exception {
    using Exception::Exception;
};

/// An operation was cancelled. Expected outcomes of the game (a closed window, a refused payment) use it
/// or a class derived from it, so that callers can tell them from real failures.
class OperationCanceledException : public Exception {
public:
    explicit OperationCanceledException(std::string message = "The operation was canceled.");
};

/// Malformed JSON text, or JSON that does not fit the type it is read into.
class JsonException : public Exception {
    using Exception::Exception;
};

/// True when `error` holds an `OperationCanceledException` (or a class derived from it).
bool IsCancellation(const std::exception_ptr& error) noexcept;

/// The message of any exception; "unknown error" for a non-standard one.
std::string MessageOf(const std::exception_ptr& error);

} // namespace runtime
