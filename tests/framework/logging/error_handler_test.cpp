#include "framework/logging/error_handler.hpp"
#include "framework/logging/log_manager.hpp"
#include "framework/logging/memory_log_handler.hpp"
#include "framework/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace framework {
namespace {

using Journal = std::vector<std::string>;

// Notes each exception it sees; calls back at once unless told to hold, and may interrupt or throw.
class NoteProcessor final : public IExceptionProcessor {
public:
    NoteProcessor(Journal& journal, std::string name)
        : _journal(journal)
        , _name(std::move(name)) {}

    void ProcessException(std::exception_ptr exception,
                          const ErrorHandler::ProcessingFinished& onProcessingFinished) override {
        _journal.push_back(_name + ":" + runtime::MessageOf(exception));
        if (throwing)
            throw runtime::InvalidOperationException("processor broke");
        if (hold) {
            held = onProcessingFinished;
            return;
        }
        onProcessingFinished(this, ErrorHandler::ErroHandlingEventArgs(interrupt));
    }

    bool hold = false;
    bool interrupt = false;
    bool throwing = false;
    ErrorHandler::ProcessingFinished held;

private:
    Journal& _journal;
    std::string _name;
};

std::exception_ptr Error(const std::string& message) {
    return std::make_exception_ptr(runtime::Exception(message));
}

class ErrorHandlerTest : public ::testing::Test {
protected:
    ErrorHandlerTest() {
        handler.OnErrorProcessStarted.SubscribeForever([this](ErrorHandler*, const ExceptionEventArgs& args) {
            journal.push_back("started " + runtime::MessageOf(args.Error));
        });
        handler.OnErrorProcessFinished.SubscribeForever(
            [this](ErrorHandler*, const ExceptionEventArgs& args) {
                journal.push_back("finished " + runtime::MessageOf(args.Error));
            });
    }
    std::shared_ptr<NoteProcessor> Add(const std::string& name, std::optional<int> priority = std::nullopt) {
        auto processor = std::make_shared<NoteProcessor>(journal, name);
        handler.RegisterProcessor(processor, priority);
        return processor;
    }

    Journal journal;
    ErrorHandler handler;
};

TEST_F(ErrorHandlerTest, ProcessorsRunInPriorityOrder) {
    Add("a");
    Add("b");
    Add("c");
    Add("first", -1);
    handler.Process(Error("e1"));
    EXPECT_EQ(journal, (Journal{"started e1", "first:e1", "a:e1", "b:e1", "c:e1", "finished e1"}));
    EXPECT_TRUE(handler.ExceptionsProcessed);
    EXPECT_FALSE(handler.IsProcessing());
}

TEST_F(ErrorHandlerTest, InterruptEndsTheChainForThatExceptionOnly) {
    auto a = Add("a");
    Add("b");
    a->interrupt = true;
    handler.Process(Error("e1"));
    a->interrupt = false;
    handler.Process(Error("e2"));
    EXPECT_EQ(journal,
              (Journal{"started e1", "a:e1", "finished e1", "started e2", "a:e2", "b:e2", "finished e2"}));
}

TEST_F(ErrorHandlerTest, ALaterReportWaitsForTheOneInProcess) {
    auto a = Add("a");
    a->hold = true;
    handler.Process(Error("e1"));
    handler.Process(Error("e2"));
    EXPECT_EQ(journal, (Journal{"started e1", "a:e1"}));
    EXPECT_EQ(handler.QueuedCount(), 1u);

    Add("b"); // joins the chains that start from now on
    a->hold = false;
    auto callback = a->held;
    a->held = nullptr;
    callback(a.get(), ErrorHandler::ErroHandlingEventArgs::Empty);
    callback(a.get(), ErrorHandler::ErroHandlingEventArgs::Empty); // a second call changes nothing
    EXPECT_EQ(journal,
              (Journal{"started e1", "a:e1", "finished e1", "started e2", "a:e2", "b:e2", "finished e2"}));
}

TEST_F(ErrorHandlerTest, AFailingProcessorIsReportedAndTheHandlerStaysUsable) {
    auto a = Add("a");
    a->throwing = true;
    try {
        handler.Process(Error("e1"));
        FAIL();
    } catch (const ErrorHandlerProcessorException& e) {
        EXPECT_STREQ(e.what(), "Error in processing");
        EXPECT_EQ(runtime::MessageOf(e.Inner()), "processor broke");
    }
    EXPECT_FALSE(handler.IsProcessing());
    a->throwing = false;
    journal.clear();
    handler.Process(Error("e2"));
    EXPECT_EQ(journal, (Journal{"started e2", "a:e2", "finished e2"}));
}

TEST_F(ErrorHandlerTest, WithoutProcessorsAnExceptionStartsAndFinishes) {
    handler.Process(Error("e1"));
    handler.Process(Error("e2"));
    EXPECT_EQ(journal, (Journal{"started e1", "finished e1", "started e2", "finished e2"}));
}

TEST_F(ErrorHandlerTest, RefusedArgumentsChangeNothing) {
    auto a = Add("a");
    EXPECT_THROW(handler.RegisterProcessor(nullptr), runtime::ArgumentNullException);
    EXPECT_THROW(handler.Process(nullptr), runtime::ArgumentNullException);
    try {
        handler.RegisterProcessor(a);
        FAIL();
    } catch (const runtime::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "processor");
        EXPECT_NE(std::string(e.what()).find("already registered"), std::string::npos);
    }
    EXPECT_THROW(Add("taken", 0), runtime::ArgumentException);
    EXPECT_FALSE(handler.ExceptionsProcessed);
    EXPECT_EQ(handler.GetProcessor<NoteProcessor>(), a);
    EXPECT_EQ(handler.GetProcessor<LogExceptionProcessor>(), nullptr);
}

TEST(LogExceptionProcessorTest, WritesEveryInnerCauseIndentedByDepth) {
    runtime::ScopedTypeRegistry registry;
    RegisterFrameworkTypes(*registry);
    LogManager::Reset();
    auto memory = std::make_shared<MemoryLogHandler>("", 100000);
    LogManager::Instance().RegisterLogHandler(memory);

    ErrorHandler handler;
    handler.RegisterProcessor(std::make_shared<LogExceptionProcessor>());
    auto deepest = std::make_exception_ptr(runtime::ArgumentNullException("name"));
    auto middle = std::make_exception_ptr(runtime::Exception("middle", deepest));
    handler.Process(std::make_exception_ptr(ErrorHandlerSystemException("outer", middle)));

    ASSERT_EQ(memory->Records().size(), 1u);
    const auto& record = memory->Records()[0];
    EXPECT_EQ(record.Tag, "ErrorHandling");
    EXPECT_EQ(record.Level, LogLevel::Exception);
    EXPECT_EQ(record.Message,
              "ErrorHandlerSystemException occured\n"
              "Message: outer\nStacktrace:\n\n"
              "\tMessage: middle\n\tStacktrace:\n\t\n"
              "\t\tMessage: Value cannot be null. (Parameter 'name')\n\t\tStacktrace:\n\t\t\n");
    LogManager::Reset();
}

TEST(ExceptionTypeNameTest, RegisteredNamesFirstThenTheRuntimesKinds) {
    runtime::ScopedTypeRegistry registry;
    RegisterFrameworkTypes(*registry);
    EXPECT_EQ(ExceptionTypeName(std::make_exception_ptr(ErrorHandlerProcessorException("x"))),
              "ErrorHandlerProcessorException");
    EXPECT_EQ(ExceptionTypeName(std::make_exception_ptr(runtime::KeyNotFoundException("k"))),
              "KeyNotFoundException");
    EXPECT_EQ(ExceptionTypeName(std::make_exception_ptr(42)), "Exception");
}

} // namespace
} // namespace framework
