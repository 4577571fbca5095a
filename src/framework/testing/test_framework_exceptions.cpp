/*
 * Builds the message prefix shared by step failures, asking `TestRun` for the index while the
 * exception is being constructed.
 */
#include "framework/testing/test_framework_exceptions.hpp"

#include "framework/testing/test_run.hpp"
#include "runtime/text/format.hpp"

namespace framework {

TestFrameworkException::TestFrameworkException(std::string command, const std::string& text)
    : runtime::Exception(runtime::Format("Step: {0}. {1}", TestRun::GetIndexCommand(), text))
    , _command(std::move(command)) {}

} // namespace framework
