/*
 * Builds the message of each scheduler error and passes it, with the optional inner cause, to
 * `runtime::Exception`. Errors about a particular routine or instruction also keep that value, so
 * a catcher can inspect it instead of parsing the text.
 */
#include "framework/routines/routine_exceptions.hpp"

#include "framework/managers/type_name.hpp"
#include "runtime/text/format.hpp"

namespace framework {

namespace {

// Finds the type to name by asking which alternative the variant holds. Any alternative not tested
// here falls through to the variant type itself, so the message stays printable but does not tell
// what was yielded.
const std::type_info& InstructionType(const engine::RoutineValue& instruction) {
    if (std::holds_alternative<engine::WaitForSeconds>(instruction))
        return typeid(engine::WaitForSeconds);
    if (std::holds_alternative<engine::WaitForSecondsRealtime>(instruction))
        return typeid(engine::WaitForSecondsRealtime);
    if (std::holds_alternative<engine::WaitForFrameEnd>(instruction))
        return typeid(engine::WaitForFrameEnd);
    return typeid(engine::RoutineValue);
}

// The instruction's text form is its class's full name, with or without an inner cause.
std::string UnsupportedText(const engine::RoutineValue& instruction, const std::string& analogue) {
    // `{0}` receives the instruction's type name and `{1}` the name of the suggested replacement.
    return runtime::Format(EngineWaitNotSupportedException::ExceptionMsg,
                           FullTypeName(InstructionType(instruction)), analogue);
}

} // namespace

DuplicateEnumeratorException::DuplicateEnumeratorException(engine::Routine enumerator,
                                                           std::exception_ptr inner)
    : runtime::Exception("Can't add same enumerator twice", std::move(inner))
    , _enumerator(std::move(enumerator)) {}

// The order is current state first, requested state second. `ToString` gives a `string_view`,
// which is turned into a `std::string` so that `+` can join it to the literals.
RoutineWrongStateException::RoutineWrongStateException(RoutineState from, RoutineState to,
                                                       std::exception_ptr inner)
    : runtime::Exception("Routine state can't be changed from " + std::string(ToString(from)) + " to " +
                             std::string(ToString(to)),
                         std::move(inner)) {}

// The base is initialized before the member, so the text is read from `instruction` while it is
// still intact; the move into `_instruction` comes after.
EngineWaitNotSupportedException::EngineWaitNotSupportedException(engine::RoutineValue instruction,
                                                                 std::exception_ptr inner)
    : runtime::Exception(UnsupportedText(instruction, ""), std::move(inner))
    , _instruction(std::move(instruction)) {}

// `analogue` serves only to put a name into the message and is not kept.
EngineWaitNotSupportedException::EngineWaitNotSupportedException(engine::RoutineValue instruction,
                                                                 const std::type_info& analogue,
                                                                 std::exception_ptr inner)
    : runtime::Exception(UnsupportedText(instruction, FullTypeName(analogue)), std::move(inner))
    , _instruction(std::move(instruction)) {}

UsingRoutineProcessorInYieldingException::UsingRoutineProcessorInYieldingException(std::exception_ptr inner)
    : runtime::Exception(ErrorMessage, std::move(inner)) {}

} // namespace framework
