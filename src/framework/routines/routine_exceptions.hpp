// The errors of the routine scheduler.
#pragma once

#include "engine/routines/routine.hpp"
#include "framework/routines/routine_processor.hpp"
#include "runtime/errors.hpp"

#include <typeinfo>

namespace framework {

/// The enumerator is already in the manager's list (a stopped one counts until it has left it).
class DuplicateEnumeratorException : public runtime::Exception {
public:
    explicit DuplicateEnumeratorException(engine::Routine enumerator, std::exception_ptr inner = nullptr);
    const engine::Routine& Enumerator() const { return _enumerator; }

private:
    engine::Routine _enumerator;
};

/// A state change that a completed routine refuses.
class RoutineWrongStateException : public runtime::Exception {
public:
    RoutineWrongStateException(RoutineState from, RoutineState to, std::exception_ptr inner = nullptr);
};

/// A routine yielded one of the engine's own wait instructions.
class EngineWaitNotSupportedException : public runtime::Exception {
public:
    static constexpr const char* ExceptionMsg = "RoutineManager doesn't support {0}. Use {1} instead";

    explicit EngineWaitNotSupportedException(engine::RoutineValue instruction,
                                             std::exception_ptr inner = nullptr);
    /// `analogue` is the routine manager's wait to use in its place.
    EngineWaitNotSupportedException(engine::RoutineValue instruction, const std::type_info& analogue,
                                    std::exception_ptr inner = nullptr);
    const engine::RoutineValue& Instruction() const { return _instruction; }

private:
    engine::RoutineValue _instruction;
};

/// A routine yielded a processor object.
class UsingRoutineProcessorInYieldingException : public runtime::Exception {
public:
    static constexpr const char* ErrorMessage =
        "You are not allow use IProcessor in yieldinig. Looks like you don't understand what you doing";
    explicit UsingRoutineProcessorInYieldingException(std::exception_ptr inner = nullptr);
};

} // namespace framework
