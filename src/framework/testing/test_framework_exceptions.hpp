// Failures of scripted test steps. Every message starts with "Step: <index>. ", the 0-based index of
// the step running when the failure was made.
#pragma once

#include "runtime/errors.hpp"

#include <string>

namespace framework {

// Keeps the failing command's name apart from the message, so that a handler can read it without
// parsing text.
class TestFrameworkException : public runtime::Exception {
public:
    TestFrameworkException(std::string command, const std::string& text);
    const std::string& Command() const { return _command; }

private:
    std::string _command;
};

// Adds the id of the object concerned. It is not always a target's id: `Click` also passes the
// camera's name or "FakeCursor".
class TestFrameworkObjectException : public TestFrameworkException {
public:
    TestFrameworkObjectException(std::string command, std::string objectId, const std::string& text)
        : TestFrameworkException(std::move(command), text)
        , _objectId(std::move(objectId)) {}
    const std::string& ObjectId() const { return _objectId; }

private:
    std::string _objectId;
};

class TestFrameworkNullObjectException final : public TestFrameworkObjectException {
public:
    // Both strings are used twice, copied into the base and joined into the text. Moving one would
    // make the text depend on the order in which arguments are evaluated.
    TestFrameworkNullObjectException(const std::string& command, const std::string& objectId)
        : TestFrameworkObjectException(command, objectId,
                                       "Object is null in " + command + ". Object id: " + objectId) {}
};

// The text names the command, not a duration: "Step: 1. Timeout is WaitCreateObjectTestCommand.
// Object info: Shop".
class TestFrameworkTimeOutException final : public TestFrameworkObjectException {
public:
    TestFrameworkTimeOutException(const std::string& command, const std::string& objectId)
        : TestFrameworkObjectException(command, objectId,
                                       "Timeout is " + command + ". Object info: " + objectId) {}
};

class TestFrameworkDuplicateException final : public TestFrameworkObjectException {
public:
    TestFrameworkDuplicateException(const std::string& command, const std::string& objectId)
        : TestFrameworkObjectException(
              command, objectId, "Object in " + command + " with this id: " + objectId + " already exists.") {
    }
};

} // namespace framework
