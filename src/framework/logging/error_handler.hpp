// Takes reported exceptions, queues them, and runs each in turn through a chain of processors ordered
// by ascending priority. A processor calls back when it is done, at once or later from the same thread,
// and may interrupt the chain for that exception. `OnErrorProcessStarted` and `OnErrorProcessFinished`
// frame the handling of each exception. With no processor registered an exception is started and
// finished at once. An exception reported while another is in process waits for it.
//
// Main thread only; with processors that call back at once the whole queue is handled inside
// `Process`.
#pragma once

#include "framework/utils/event_args.hpp"
#include "runtime/errors.hpp"
#include "runtime/event.hpp"

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace framework {

class ErrorHandler;
class IExceptionProcessor;

class ErrorHandlerSystemException : public runtime::Exception {
public:
    explicit ErrorHandlerSystemException(std::string message, std::exception_ptr inner = nullptr)
        : runtime::Exception(std::move(message), std::move(inner)) {}
};

class ErrorHandlerProcessorException : public ErrorHandlerSystemException {
public:
    explicit ErrorHandlerProcessorException(std::string message)
        : ErrorHandlerSystemException(std::move(message)) {}
    ErrorHandlerProcessorException(std::exception_ptr inner, std::string message)
        : ErrorHandlerSystemException(std::move(message), std::move(inner)) {}
};

struct ExceptionEventArgs : EventArgs {
    explicit ExceptionEventArgs(std::exception_ptr error)
        : Error(std::move(error)) {}
    std::exception_ptr Error;
};

class ErrorHandler {
public:
    struct ErroHandlingEventArgs : EventArgs {
        ErroHandlingEventArgs() = default;
        explicit ErroHandlingEventArgs(bool interrupt)
            : Interrupt(interrupt) {}
        bool Interrupt = false;
        static const ErroHandlingEventArgs Empty;
    };

    /// What a processor calls, exactly once, when it is done with an exception.
    using ProcessingFinished = std::function<void(const void* sender, const ErroHandlingEventArgs& args)>;

    ErrorHandler();
    ~ErrorHandler();
    ErrorHandler(const ErrorHandler&) = delete;
    ErrorHandler& operator=(const ErrorHandler&) = delete;

    /// Adds a processor under `priority`, or under the number of processors registered so far. A null
    /// processor is an `ArgumentNullException`, one already registered an `ArgumentException`
    /// "<name> already registered", a priority already taken an `ArgumentException`.
    void RegisterProcessor(std::shared_ptr<IExceptionProcessor> processor,
                           std::optional<int> priority = std::nullopt);

    /// The first processor in priority order that is a `T`; null when none.
    template <typename T>
    std::shared_ptr<T> GetProcessor() const {
        for (const auto& [key, processor] : _processors)
            if (auto typed = std::dynamic_pointer_cast<T>(processor))
                return typed;
        return nullptr;
    }

    /// Queues the exception and starts processing. A null exception is an `ArgumentNullException`.
    /// Anything that escapes a processor or a listener is an `ErrorHandlerProcessorException`
    /// "Error in processing" holding it; the exception in process is then dropped, so that later
    /// reports are handled again.
    void Process(std::exception_ptr exception);

    /// Drops the waiting exceptions; the one in process goes on.
    void ClearQueue() { _queue.clear(); }

    bool ExceptionsProcessed = false;

    bool IsProcessing() const { return static_cast<bool>(_inProcess); }
    std::size_t QueuedCount() const { return _queue.size(); }

    runtime::Event<ErrorHandler*, const ExceptionEventArgs&> OnErrorProcessStarted;
    runtime::Event<ErrorHandler*, const ExceptionEventArgs&> OnErrorProcessFinished;

private:
    class ErrorProcessingGroup;

    std::shared_ptr<ErrorProcessingGroup> MakeGroup();
    void StartProcessing();
    void OnGroupFinished();

    std::deque<std::exception_ptr> _queue;
    std::map<int, std::shared_ptr<IExceptionProcessor>> _processors;
    std::shared_ptr<ErrorProcessingGroup> _group;
    std::exception_ptr _inProcess;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class IExceptionProcessor {
public:
    virtual ~IExceptionProcessor() = default;
    /// Handles one exception and calls `onProcessingFinished` exactly once when done.
    virtual void ProcessException(std::exception_ptr exception,
                                  const ErrorHandler::ProcessingFinished& onProcessingFinished) = 0;
};

/// Writes the exception and each of its inner causes to the framework log, tag "ErrorHandling", level
/// Exception, then calls back at once.
class LogExceptionProcessor : public IExceptionProcessor {
public:
    void ProcessException(std::exception_ptr exception,
                          const ErrorHandler::ProcessingFinished& onProcessingFinished) override;

protected:
    /// Appends one block for `exception` at `depth`, each of its lines indented by `depth` tabs.
    virtual void AppendInfo(const std::exception_ptr& exception, std::string& report, int depth);
};

/// The short registered name of the exception's class; the runtime's own error kinds are known by
/// name too, and anything else is "Exception".
std::string ExceptionTypeName(const std::exception_ptr& exception);

} // namespace framework
