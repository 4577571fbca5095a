/*
 * Handles reported exceptions strictly one at a time, with `_inProcess` as the busy mark.
 * `Process` queues, `StartProcessing` takes the oldest and starts the group, and the group moves
 * from processor to processor as each calls back. The last callback leads to `OnGroupFinished`,
 * which clears the mark and starts the next waiting exception. Listeners and processors run in the
 * middle of this and may report, register or destroy the handler, hence the local copies and the
 * shared `_alive` flag.
 */
#include "framework/logging/error_handler.hpp"

#include "framework/logging/framework_log.hpp"
#include "framework/utils/type_extensions.hpp"
#include "runtime/text/format.hpp"

#include <cstdint>
#include <typeindex>

namespace framework {

// `Interrupt` is false here, so passing this value means "go on with the next processor".
const ErrorHandler::ErroHandlingEventArgs ErrorHandler::ErroHandlingEventArgs::Empty{};

// Runs one exception through a fixed list of processors. Each callback it hands out works once and
// only for the exception it was handed out for, so a processor that calls back twice, or late after
// a failure, cannot advance a later exception's chain.
class ErrorHandler::ErrorProcessingGroup : public std::enable_shared_from_this<ErrorProcessingGroup> {
public:
    ErrorProcessingGroup(std::function<void()> completed, std::function<void()> failed)
        : _completed(std::move(completed))
        , _failed(std::move(failed)) {}

    // Begins as if a processor had just finished, so an empty list completes at once through the
    // same path as a chain that has run out.
    void Start(std::exception_ptr exception, std::vector<std::shared_ptr<IExceptionProcessor>> processors) {
        _exception = std::move(exception);
        _processors = std::move(processors);
        _left = _processors.size();
        // Makes callbacks from an earlier run stale before the first processor of this one is
        // called.
        ++_generation;
        OnProcessorFinished(ErroHandlingEventArgs::Empty);
    }

private:
    void OnProcessorFinished(const ErroHandlingEventArgs& args) {
        // An interrupted chain completes the same way as an exhausted one, so the finished event
        // is raised for it too.
        if (_left == 0 || args.Interrupt) {
            _completed();
            return;
        }
        --_left;
        // `_left` has already been lowered: with three processors it is 2, 1, 0 on successive
        // steps, which gives the indexes 0, 1, 2.
        auto next = _processors[_processors.size() - _left - 1];
        auto used = std::make_shared<bool>(false);
        // Held strongly: a registration in the meantime replaces the handler's group, and the chain
        // that is running must still be able to finish.
        auto self = shared_from_this();
        const auto generation = _generation;
        next->ProcessException(_exception,
                               [self, used, generation](const void*, const ErroHandlingEventArgs& a) {
                                   if (*used || self->_generation != generation)
                                       return;
                                   *used = true;
                                   try {
                                       self->OnProcessorFinished(a);
                                   } catch (...) {
                                       // Needed when the processor calls back after `Process` has
                                       // returned, because no catch block there can clear the busy
                                       // mark any more. The exception still goes on to whoever
                                       // made the callback.
                                       self->_failed();
                                       throw;
                                   }
                               });
    }

    std::function<void()> _completed;
    std::function<void()> _failed;
    std::exception_ptr _exception;
    std::vector<std::shared_ptr<IExceptionProcessor>> _processors;
    std::size_t _left = 0;
    std::uint64_t _generation = 0;
};

ErrorHandler::ErrorHandler() {
    // With no processor registered an exception passes through an empty chain.
    _group = MakeGroup();
}

// A stored processor callback can keep the group alive longer than the handler, so both functions
// check the weak flag before they touch `this`.
std::shared_ptr<ErrorHandler::ErrorProcessingGroup> ErrorHandler::MakeGroup() {
    std::weak_ptr<bool> alive = _alive;
    return std::make_shared<ErrorProcessingGroup>(
        [this, alive] {
            if (auto flag = alive.lock(); flag && *flag)
                OnGroupFinished();
        },
        // A failure in a chain that resumed later still frees the handler for the next report.
        [this, alive] {
            if (auto flag = alive.lock(); flag && *flag)
                _inProcess = nullptr;
        });
}

ErrorHandler::~ErrorHandler() {
    *_alive = false;
}

void ErrorHandler::RegisterProcessor(std::shared_ptr<IExceptionProcessor> processor,
                                     std::optional<int> priority) {
    if (!processor)
        throw runtime::ArgumentNullException("processor");
    // Compares object identity, not class: two processors of one class may be registered, the same
    // object may not, even under another priority.
    for (const auto& [key, registered] : _processors)
        if (registered == processor) {
            // `typeid` on a reference to a polymorphic object yields its actual class, which the
            // message needs.
            const IExceptionProcessor& object = *processor;
            throw runtime::ArgumentException(
                runtime::Format("{0} already registered",
                                TypeExtentions::FullNameOf(typeid(object), "IExceptionProcessor")),
                "processor");
        }
    // The default is a count, not the next free key: with a single processor registered under 1,
    // the next one without a priority also gets 1 and is refused.
    const int key = priority.value_or(static_cast<int>(_processors.size()));
    if (_processors.contains(key))
        throw runtime::ArgumentException("An item with the same key has already been added.");
    _processors.emplace(key, std::move(processor));
    _group = MakeGroup();
}

void ErrorHandler::Process(std::exception_ptr exception) {
    if (!exception)
        throw runtime::ArgumentNullException("exception");
    ExceptionsProcessed = true;
    // Queued even while another exception is in process; `StartProcessing` then returns at once
    // and `OnGroupFinished` picks it up later.
    _queue.push_back(std::move(exception));
    try {
        // Takes the oldest waiting exception, not necessarily the one just added: if A failed
        // while B was waiting, a later report of C handles B first and then C.
        StartProcessing();
    } catch (...) {
        // Keep the handler usable: the failed exception is given up, the queue stays.
        _inProcess = nullptr;
        throw ErrorHandlerProcessorException(std::current_exception(), "Error in processing");
    }
}

void ErrorHandler::StartProcessing() {
    if (_inProcess || _queue.empty())
        return;
    // Marked as in process before the event is raised, so an exception reported by a listener
    // waits in the queue and does not start a second chain.
    _inProcess = _queue.front();
    _queue.pop_front();
    // A listener may destroy the handler. The local copy keeps the flag readable afterwards, and
    // no member may be touched once it is false.
    auto alive = _alive;
    OnErrorProcessStarted.Raise(this, ExceptionEventArgs(_inProcess));
    if (!*alive)
        return;
    // Copied after the started event, so a processor registered by its listener already takes
    // part. One registered while the chain runs joins from the next exception on.
    std::vector<std::shared_ptr<IExceptionProcessor>> processors;
    processors.reserve(_processors.size());
    for (const auto& [key, processor] : _processors)
        processors.push_back(processor);
    // Keeps the group alive through the call even if a processor registers another one and
    // `_group` is replaced.
    auto group = _group;
    group->Start(_inProcess, std::move(processors));
}

void ErrorHandler::OnGroupFinished() {
    auto alive = _alive;
    auto finished = _inProcess;
    // The exception still counts as in process here, so reports made by listeners are queued
    // behind those already waiting.
    OnErrorProcessFinished.Raise(this, ExceptionEventArgs(finished));
    if (!*alive)
        return;
    // Must come before the next start, which returns at once while the mark is set.
    _inProcess = nullptr;
    StartProcessing();
}

// ---- reporting ---------------------------------------------------------------------------------------

namespace {

template <typename E>
bool Is(const std::exception& error) {
    return dynamic_cast<const E*>(&error) != nullptr;
}

// The first match wins, so a derived class has to be tested before its base: an
// `ErrorHandlerProcessorException` is also an `ErrorHandlerSystemException`.
std::string_view KnownName(const std::exception& e) {
    using namespace runtime;
    if (Is<ErrorHandlerProcessorException>(e))
        return "ErrorHandlerProcessorException";
    if (Is<ErrorHandlerSystemException>(e))
        return "ErrorHandlerSystemException";
    if (Is<ArgumentNullException>(e))
        return "ArgumentNullException";
    if (Is<ArgumentOutOfRangeException>(e))
        return "ArgumentOutOfRangeException";
    if (Is<ArgumentException>(e))
        return "ArgumentException";
    if (Is<IndexOutOfRangeException>(e))
        return "IndexOutOfRangeException";
    if (Is<InvalidOperationException>(e))
        return "InvalidOperationException";
    if (Is<TypeLoadException>(e))
        return "TypeLoadException";
    if (Is<FormatException>(e))
        return "FormatException";
    if (Is<InvalidCastException>(e))
        return "InvalidCastException";
    if (Is<NotSupportedException>(e))
        return "NotSupportedException";
    if (Is<NullReferenceException>(e))
        return "NullReferenceException";
    if (Is<KeyNotFoundException>(e))
        return "KeyNotFoundException";
    if (Is<OperationCanceledException>(e))
        return "OperationCanceledException";
    if (Is<JsonException>(e))
        return "JsonException";
    return "Exception";
}

// An `exception_ptr` can be inspected only by rethrowing it, and it must not be null. Errors that
// are not a `runtime::Exception` carry no cause and end the chain.
std::exception_ptr InnerOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const runtime::Exception& e) {
        return e.Inner();
    } catch (...) {
        return nullptr;
    }
}

} // namespace

std::string ExceptionTypeName(const std::exception_ptr& exception) {
    if (!exception)
        return "Exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return TypeExtentions::ShortNameOf(typeid(e), KnownName(e));
    } catch (...) {
        return "Exception";
    }
}

void LogExceptionProcessor::AppendInfo(const std::exception_ptr& exception, std::string& report, int depth) {
    const std::string tabs(static_cast<std::size_t>(depth), '\t');
    // No stack trace is recorded with an error in this program; the line stays for readers of the log.
    const std::string stackTrace;
    // At depth 1 the message "x" becomes "\tMessage: x\n\tStacktrace:\n\t\n".
    report += runtime::Format("{2}Message: {0}\n{2}Stacktrace:\n{2}{1}\n", runtime::MessageOf(exception),
                              stackTrace, tabs);
}

void LogExceptionProcessor::ProcessException(std::exception_ptr exception,
                                             const ErrorHandler::ProcessingFinished& onProcessingFinished) {
    std::string report;
    int depth = 0;
    // Walks from the reported exception to its innermost cause, so a wrapper stands at depth 0 and
    // what it wraps at depth 1.
    for (auto current = exception; current; current = InnerOf(current))
        AppendInfo(current, report, depth++);
    FrameworkLog::LogException("ErrorHandling",
                               runtime::Format("{0} occured\n{1}", ExceptionTypeName(exception), report));
    onProcessingFinished(this, ErrorHandler::ErroHandlingEventArgs::Empty);
}

} // namespace framework
