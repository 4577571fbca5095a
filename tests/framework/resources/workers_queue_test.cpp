/*
 * Tests the worker queue with scripted workers that load nothing: they note when they start, wait
 * a set number of frames, then complete or throw. Adding a worker starts it if a slot is free and
 * it is not waiting for others; a completed or canceled worker frees its slot, and the queue then
 * picks the next one. The shared list of started addresses shows that order. The last test stands
 * apart and checks the event collector's limit and text format.
 */
#include "framework/resources/resource_diagnostics.hpp"
#include "framework/resources/workers_queue.hpp"
#include "framework/routines/fake_time_provider.hpp"
#include "framework/routines/routine_manager.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>

namespace framework::testing {
namespace {

const ResourceType& TextType() {
    return ResourceTypeOf<engine::TextContent>();
}

/// A worker that records when it starts, then finishes after `frames` frames, or throws.
class ScriptedWorker final : public BaseWorker {
public:
    // The queue and the started list are held by reference, so both must outlive the worker's use
    // of them.
    ScriptedWorker(std::string uri, IRoutineManager* routines, WorkersQueue& queue,
                   std::vector<std::string>& started, int frames = 1, bool throws = false)
        : BaseWorker(
              uri, TextType(), routines, [&queue](BaseWorker& w) { Complete(w, queue); }, nullptr)
        , _started(started)
        , _frames(frames)
        , _throws(throws) {}

    bool IsWaitDependentResource() const override { return waiting; }
    std::string Name() const override { return "Scripted"; }
    bool waiting = false;
    bool innerCanceled = false;

    // Adds one request to this worker; calling it twice makes two owners share one load. The
    // callback holds a bare pointer to the worker, so the worker must live as long as the request
    // may still call it.
    std::shared_ptr<ResourceLoadingOperation> Request(const OwnerPtr& owner) {
        auto operation = std::make_shared<ResourceLoadingOperation>(
            owner, Uri(), [this](ResourceLoadingOperation& r) { UnregisterLoadingOperation(r); });
        RegisterLoadingOperation(operation);
        return operation;
    }

protected:
    // Not a coroutine itself, so the address is recorded at the moment of the call. Run begins its
    // own work only when it is stepped.
    engine::Routine LoadProcess() override {
        _started.push_back(Uri());
        return Run(std::static_pointer_cast<ScriptedWorker>(shared_from_this()));
    }
    void InnerCancelRequest() override { innerCanceled = true; }

private:
    // Iterates over a copy, because completing requests may change the worker's own list. Requests
    // are answered first, then the queue is told, and the worker is disposed of last, when nobody
    // needs its state.
    static void Complete(BaseWorker& worker, WorkersQueue& queue) {
        const auto requests = worker.LoadingOperations();
        for (const auto& request : requests) {
            request->LoadingComplete(nullptr, worker.Error(), worker.IsLoadingCanceled());
        }
        queue.LoadingComplete(worker);
        worker.Dispose();
    }
    // Static, with the shared pointer as a parameter, so the coroutine frame itself keeps the
    // worker alive between frames.
    static engine::Routine Run(std::shared_ptr<ScriptedWorker> self) {
        for (int i = 0; i < self->_frames; ++i) {
            co_yield nullptr;
        }
        // Skips FireComplete, so the base class has to turn the exception into a completion with
        // an error.
        if (self->_throws)
            throw runtime::InvalidOperationException("worker broke");
        self->FireComplete();
    }

    std::vector<std::string>& _started;
    int _frames;
    bool _throws;
};

class WorkersQueueTest : public ::testing::Test {
protected:
    WorkersQueueTest() { routines.SetTimeProvider(&time); }
    ~WorkersQueueTest() override { routines.SetTimeProvider(nullptr); }

    std::shared_ptr<ScriptedWorker> Worker(std::string uri, int frames = 1, bool throws = false) {
        return std::make_shared<ScriptedWorker>(std::move(uri), &routines, queue, started, frames, throws);
    }

    FakeTimeProvider time;
    RoutineManager routines;
    // Two slots: a third worker has to wait.
    WorkersQueue queue{2};
    std::vector<std::string> started;
    OwnerPtr owner = std::make_shared<ResourceOwner>();
};

TEST_F(WorkersQueueTest, StartsTheMostRecentEligibleWorkersFirst) {
    std::vector<std::shared_ptr<ResourceLoadingOperation>> requests;
    for (const char* uri : {"1", "2", "3", "4", "5"}) {
        // Worker 1 takes one frame and the others three, so the slots become free one at a time.
        auto worker = Worker(uri, std::string(uri) == "1" ? 1 : 3);
        requests.push_back(worker->Request(owner));
        queue.AddToQueue(worker);
    }
    // 1 and 2 start as they are added, because both slots are free. When 1 ends, 5 starts as the
    // newest one waiting; when 2 ends, 4 follows, and 3 is still waiting.
    EXPECT_EQ(started, (std::vector<std::string>{"1", "2"}));
    time.Frame(2);
    EXPECT_TRUE(requests[0]->IsCompleted());
    EXPECT_EQ(started, (std::vector<std::string>{"1", "2", "5"}));
    time.Frame(2);
    EXPECT_TRUE(requests[1]->IsCompleted());
    EXPECT_EQ(started, (std::vector<std::string>{"1", "2", "5", "4"}));
    // A worker that has not started can be found by its address too; an unknown address gives
    // null.
    EXPECT_EQ(queue.GetExistResourceWorker("3")->Uri(), "3");
    EXPECT_EQ(queue.GetExistResourceWorker("9"), nullptr);
}

TEST_F(WorkersQueueTest, AWorkerWaitingForOthersStartsAtTheNextChange) {
    auto dependent = Worker("dependent");
    // With this flag set the worker is passed over although a slot is free, and "other" starts
    // ahead of it.
    dependent->waiting = true;
    dependent->Request(owner);
    queue.AddToQueue(dependent);
    auto other = Worker("other");
    other->Request(owner);
    queue.AddToQueue(other);
    EXPECT_EQ(started, (std::vector<std::string>{"other"}));
    // Clearing the flag does not start anything by itself; the queue looks again when "other"
    // completes.
    dependent->waiting = false;
    time.Frame(2);
    EXPECT_EQ(started, (std::vector<std::string>{"other", "dependent"}));
}

TEST_F(WorkersQueueTest, AThrowingWorkerCompletesItsRequestsWithTheError) {
    auto broken = Worker("broken", 1, true);
    auto request = broken->Request(owner);
    queue.AddToQueue(broken);
    runtime::LogCapture log;
    time.Frame(2);
    ASSERT_TRUE(request->IsCompleted());
    EXPECT_EQ(request->Error(), std::optional<std::string>("worker broke"));
    // A failed worker must give its slot back, or later loads would be held up.
    EXPECT_TRUE(queue.Running().empty());
}

TEST_F(WorkersQueueTest, CancelingOneOfTwoRequestsKeepsTheWorkerGoing) {
    auto worker = Worker("shared", 2);
    auto first = worker->Request(owner);
    auto second = worker->Request(std::make_shared<ResourceOwner>());
    queue.AddToQueue(worker);
    first->CancelLoading();
    EXPECT_TRUE(first->IsCanceled());
    // The second request still needs the load, so the worker's own cancel hook is not called.
    EXPECT_FALSE(worker->innerCanceled);
    time.Frame(3);
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_FALSE(second->IsCanceled());

    auto lone = Worker("lone", 5);
    auto only = lone->Request(owner);
    queue.AddToQueue(lone);
    only->CancelLoading();
    // With no request left the hook runs and the slot is free at once, without a frame.
    EXPECT_TRUE(lone->innerCanceled);
    EXPECT_TRUE(queue.Running().empty());
    // Longer than the worker's five frames, so a leftover routine would have had time to complete
    // the request; it must stay canceled.
    time.Frame(6);
    EXPECT_TRUE(only->IsCanceled());
}

TEST_F(WorkersQueueTest, CancelingAnOwnersRequestsStartsTheLoadsThatWait) {
    WorkersQueue single(1);
    auto make = [&](std::string uri) {
        return std::make_shared<ScriptedWorker>(std::move(uri), &routines, single, started, 5);
    };
    auto other = std::make_shared<ResourceOwner>();
    auto running = make("mine");
    running->Request(owner);
    single.AddToQueue(running);
    auto waiting = make("theirs");
    auto theirs = waiting->Request(other);
    single.AddToQueue(waiting);
    EXPECT_EQ(started, (std::vector<std::string>{"mine"}));
    // Cancels only this owner's requests. That empties the single slot, and "theirs" starts within
    // the call, before any frame.
    single.CancelAllRequests(owner.get());
    EXPECT_EQ(started, (std::vector<std::string>{"mine", "theirs"}));
    time.Frame(6);
    EXPECT_TRUE(theirs->IsCompleted());
    EXPECT_FALSE(theirs->IsCanceled());

    auto last = make("last");
    auto lastRequest = last->Request(other);
    single.AddToQueue(last);
    // Without an owner the call cancels the requests of all owners.
    single.CancelAllRequests();
    EXPECT_TRUE(lastRequest->IsCanceled());
    EXPECT_TRUE(single.Running().empty());
}

TEST(ResourceDiagnostics, KeepsTheLast8000EventsAndFormatsThem) {
    ResourceManagerEventCollector::Reset();
    int frame = 7;
    ResourceManagerEventCollector::SetFrameSource([&] { return frame; });
    ResourceManagerEventCollector::StartEvent("first", "u");
    // Together with the start event this makes 8001, one more than is kept, so the oldest is
    // dropped and the front is a destroy event.
    for (int i = 0; i < 8000; ++i) {
        ResourceManagerEventCollector::DestroyedEvent("LocalFolderBundle", "Bundle://a");
    }
    auto events = ResourceManagerEventCollector::GetLastEvents();
    EXPECT_EQ(events.size(), 8000u);
    EXPECT_EQ(events.front().Owner, "LocalFolderBundle");
    EXPECT_EQ(events.front().ToString(), "7: LocalFolderBundle destroys Bundle://a");
    EXPECT_EQ((DiagnosticEvent{DiagnosticType::Start, "L", "u", 3, 0}.ToString()), "3: L starts loading u");
    EXPECT_EQ((DiagnosticEvent{DiagnosticType::LoadingPercent, "W", "u", 3, 99}.ToString()),
              "3: W loading u progress 99");
    // A default event has a type with no text form, so formatting throws instead of returning an
    // empty string.
    EXPECT_THROW(DiagnosticEvent{}.ToString(), runtime::ArgumentOutOfRangeException);
    ResourceManagerEventCollector::Reset();
}

} // namespace
} // namespace framework::testing
