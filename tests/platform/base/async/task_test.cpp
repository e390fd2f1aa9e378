/*
 * Tests coroutine tasks, the main thread's queue and the thread pool without an engine. A finished
 * task queues its waiters on the main thread, so most tests alternate between completing a source
 * and draining the queue, and assert what has not happened yet in between. Finish does that
 * draining in a loop, while Wait blocks without it. Errors that nobody reads land in the fixture's
 * list, which must be empty again when a test ends.
 */
#include "base/async/task.h"

#include <latch>
#include <memory>
#include <thread>

#include "base/async/delay.h"
#include "base/async/thread_pool.h"
#include "base/errors.h"
#include "platform/base/async/async_fixture.h"

namespace Base {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using MainThreadTest = Testing::AsyncFixture;
using ThreadPoolTest = Testing::AsyncFixture;
using TaskTest = Testing::AsyncFixture;
using AsyncShutdownTest = Testing::AsyncFixture;

Task<int> AddOne(Task<int> input) {
    co_return co_await input + 1;
}

// Counts a normal end and an error alike, so a count of 0 means the coroutine never went on. The
// counter is held by the frame, so its use count tells whether the frame was freed.
Task<> CountWhenDone(Task<> input, std::shared_ptr<int> counter) {
    try {
        co_await input;
        ++*counter;
    } catch (const Error&) {
        ++*counter;
    }
}

Task<std::string> Doubled(std::string text) {
    // The lambda owns a string, so its task needs a name before the await; awaiting the call
    // directly does not compile.
    const auto work = RunOnPool([text] { return text + text; });
    co_return co_await work;
}

/// Counts the copies made of it.
struct Counted {
    explicit Counted(std::shared_ptr<int> copies) : copies(std::move(copies)) {}
    Counted(const Counted& other) : copies(other.copies) { ++*copies; }
    Counted(Counted&&) = default;
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() = default;

    std::shared_ptr<int> copies;
};

Task<Counted> PassedOn(Task<Counted> input) {
    // Waits through a second handle that is gone after this line. The input is then the only
    // handle again, as taking the result demands.
    co_await Task<>(input);
    co_return std::move(input).TakeResult();
}

Task<> Fail(std::string message) {
    throw IoError(message);
    // Never reached, but it makes this a coroutine. Without it the error would leave the call
    // itself instead of being stored in the task.
    co_return;
}

TEST_F(MainThreadTest, DrainRunsWhatWasQueuedBeforeItAndSurvivesErrors) {
    std::vector<int> order;
    MainThread::Post([&] {
        order.push_back(1);
        MainThread::Post([&] { order.push_back(3); });
        throw IoError("first");
    });
    std::jthread([&] {
        // Draining is refused on a thread other than the main one, while posting is allowed there.
        EXPECT_THROW(MainThread::Drain(), InvalidOperation);
        MainThread::Post([&] { order.push_back(2); });
    }).join();

    MainThread::Drain();
    // The 3 was posted during this drain, so it waits for the next.
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_THAT(TakeUnhandled(), ElementsAre("first"));
    MainThread::Drain();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(ThreadPoolTest, GrowsForBlockedJobsAndShrinksWhenIdle) {
    constexpr int kJobs = 40;
    for (int round = 0; round < 2; ++round) {
        const auto allRunning = std::make_shared<std::latch>(kJobs);
        std::vector<Task<>> tasks;
        for (int job = 0; job < kJobs; ++job) {
            // No job returns until all 40 run at the same time, so a pool that stopped growing
            // earlier would hang here.
            tasks.push_back(RunOnPool([allRunning] { allRunning->arrive_and_wait(); }));
        }
        Finish(WhenAll(tasks));
        // Waits until the idle threads are gone, so the second round has to grow the pool from
        // nothing.
        while (round == 0 && ThreadPool::ThreadCount() > 0) {
            std::this_thread::sleep_for(10ms);
        }
    }
}

TEST_F(ThreadPoolTest, CatchesWhateverAJobRaises) {
    ThreadPool::Submit([] { throw 7; });
    // Shutting down joins the pool, so the job has ended and its error is in the list.
    ShutdownAsync();
    EXPECT_EQ(TakeUnhandled().size(), 1U);
}

TEST_F(TaskTest, PoolWorkIsPolledAndWaitedForWithoutTheMainThread) {
    auto captured = std::make_shared<int>(20);
    const std::weak_ptr<int> watch = captured;
    const Task<int> task = RunOnPool([captured = std::move(captured)] {
        const Task<int> inner = RunOnPool([] { return MainThread::IsCurrent() ? 0 : 22; });
        // Blocks one pool thread on work that needs another. The main thread does not drain
        // meanwhile, and an inner job run there would give 0 instead of 22.
        inner.Wait();
        return *captured + inner.Result();
    });
    task.Wait();
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 42);
    // The job's captures are already destroyed, though the task still exists.
    EXPECT_TRUE(watch.expired());
}

template <class T>
concept Awaitable = requires {
    std::declval<T>().operator co_await();
};

TEST_F(TaskTest, PoolWorkThatOwnsSomethingIsAwaitedByName) {
    const std::string text(50, 'x');
    const auto owning = [text] {};
    static_assert(!Awaitable<decltype(RunOnPool(owning))>);
    static_assert(Awaitable<decltype(RunOnPool([] {}))>);
    EXPECT_EQ(Finish(Doubled(text)), text + text);
}

TEST_F(TaskTest, TheOnlyHandleTakesTheResultWithoutACopy) {
    const auto copies = std::make_shared<int>(0);
    Task<Counted> chain = PassedOn(PassedOn(RunOnPool([copies] { return Counted(copies); })));
    // Finishes through a handle without a result type, as reading the result here would copy it.
    Finish(Task<>(chain));
    {
        const Task<Counted> other = chain;
        // With a second handle alive, taking is refused, because the other one could still read
        // the result.
        EXPECT_THROW(std::move(chain).TakeResult(), InvalidOperation);
    }
    // NOLINTNEXTLINE(bugprone-use-after-move): a refused take leaves the task whole.
    EXPECT_EQ(std::move(chain).TakeResult().copies, copies);
    EXPECT_EQ(*copies, 0);
    EXPECT_THROW(Task<Counted>().TakeResult(), NullReference);
}

TEST_F(TaskTest, OneDrainResumesEveryWaiterAndTheirChains) {
    const TaskSource<int> source;
    const Task<int> chain = AddOne(AddOne(AddOne(source.GetTask())));
    const Task<int> sibling = AddOne(source.GetTask());
    EXPECT_THROW(chain.Result(), InvalidOperation);

    EXPECT_TRUE(source.SetResult(10));
    EXPECT_FALSE(source.SetResult(20));
    EXPECT_FALSE(source.Cancel());
    // Setting the result only queues the waiters; they go on in the drain, the chain giving 10 + 3
    // = 13.
    EXPECT_FALSE(sibling.IsCompleted());

    MainThread::Drain();
    EXPECT_EQ(chain.Result(), 13);
    EXPECT_EQ(sibling.Result(), 11);
    const TaskSource<int> done;
    done.SetResult(1);
    // A source completed on the main thread is different: the await goes straight on, with no
    // drain.
    EXPECT_EQ(AddOne(done.GetTask()).Result(), 2);
}

TEST_F(TaskTest, AWaitForPoolWorkNeverGoesOnInsideTheCallThatStartedIt) {
    const Task<int> work = RunOnPool([] { return 1; });
    work.Wait();
    const Task<int> next = AddOne(work);
    // The work is already done, but its waiter still goes through the queue. The same holds for a
    // source that another thread completed.
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_EQ(Finish(next), 2);

    const TaskSource<int> source;
    std::thread([source] { source.SetResult(5); }).join();
    const Task<int> fromThread = AddOne(source.GetTask());
    EXPECT_FALSE(fromThread.IsCompleted());
    EXPECT_EQ(Finish(fromThread), 6);
}

TEST_F(TaskTest, WaitsThatRaceWithCompletionAllResume) {
    std::vector<Task<int>> tasks;
    for (int index = 0; index < 300; ++index) {
        const auto start = [index] { return AddOne(RunOnPool([index] { return index; })); };
        // Even tasks start waiting on the main thread. Odd ones start inside a pool job, whose own
        // result is the task, so the wait itself races from another thread.
        tasks.push_back(index % 2 == 0 ? start() : Finish(RunOnPool(start)));
    }
    Finish(WhenAll(tasks));
    for (int index = 0; index < 300; ++index) {
        EXPECT_EQ(At(tasks, index).Result(), index + 1);
    }
}

TEST_F(TaskTest, ErrorsTravelThroughAwaitsWithTheirType) {
    const Task<int> task = AddOne(RunOnPool([]() -> int { throw KeyNotFound("lost"); }));
    EXPECT_THROW(Finish(task), KeyNotFound);
    EXPECT_TRUE(task.IsFaulted());

    const Task<int> empty;
    EXPECT_FALSE(empty);
    // The await inside the coroutine raises this, so it shows up in the result and not at the
    // call.
    EXPECT_THROW(AddOne(empty).Result(), NullReference);
}

TEST_F(TaskTest, OnlyErrorsThatNobodyReadAreReported) {
    Fail("dropped");
    EXPECT_TRUE(Fail("polled").IsFaulted());
    EXPECT_NE(Fail("read").Exception(), nullptr);
    TaskSource<>().Cancel();
    // Asking whether a task failed does not count as reading its error, but fetching the exception
    // does. A cancellation is not reported.
    EXPECT_THAT(TakeUnhandled(), ElementsAre("dropped", "polled"));

    {
        const TaskSource<int> source;
        AddOne(source.GetTask());
        source.SetException(std::make_exception_ptr(IoError("late")));
    }
    // The waiter has not resumed yet. Once drained, it takes over the source's error and, with no
    // handle left, reports it once.
    EXPECT_THAT(TakeUnhandled(), IsEmpty());
    MainThread::Drain();
    EXPECT_THAT(TakeUnhandled(), ElementsAre("late"));
}

TEST_F(TaskTest, WhenAllOutwaitsAFailureAndRaisesTheFirst) {
    const TaskSource<> slow;
    const Task<> all = WhenAll({Fail("first"), slow.GetTask(), Fail("second")});
    MainThread::Drain();
    EXPECT_FALSE(all.IsCompleted());
    slow.SetResult();
    // The first is meant by position in the list. The second error counts as read, or the fixture
    // would fail the test.
    EXPECT_THAT([&] { Finish(all); }, testing::ThrowsMessage<IoError>("first"));
}

TEST_F(AsyncShutdownTest, JoinsThePoolAndFreesFramesWithoutResumingThem) {
    const auto counter = std::make_shared<int>(0);
    const TaskSource<> never;
    const TaskSource<> queued;
    const Task<> nested = CountWhenDone(CountWhenDone(never.GetTask(), counter), counter);
    CountWhenDone(RunOnPool([] { SleepFor(1h); }), counter);
    CountWhenDone(queued.GetTask(), counter);
    queued.SetResult();
    MainThread::Post([counter] { ++*counter; });
    // Blocks a pool thread on a task that will not complete, so the shutdown must wake it before
    // it can join.
    const Task<> blocked = RunOnPool([nested] { nested.Wait(); });
    const Task<bool> sleeper = RunOnPool([] { return SleepFor(1h); });

    ShutdownAsync();
    EXPECT_EQ(ThreadPool::ThreadCount(), 0U);
    EXPECT_TRUE(blocked.IsCancelled());
    // A sleep cut short by the shutdown returns false.
    EXPECT_FALSE(sleeper.Result());
    EXPECT_TRUE(nested.IsCancelled());

    // After the shutdown, completing a source, posting and starting pool work run nothing.
    never.SetResult();
    MainThread::Post([counter] { ++*counter; });
    EXPECT_TRUE(RunOnPool([counter] { ++*counter; }).IsCancelled());
    MainThread::Drain();
    EXPECT_EQ(*counter, 0);
    // The test's own pointer is the last one, so the frames and queued lambdas that held the
    // counter have been freed.
    EXPECT_EQ(counter.use_count(), 1);
}

} // namespace
} // namespace Base
