/*
 * Exercises coroutine tasks, the promises they wait for, the scope that owns detached tasks, and
 * events. The tests settle promises by hand, and a waiting task resumes inside that very call, so
 * its effects can be checked on the next line. Shared strings serve twice: their text shows how
 * far a coroutine got, and their use count shows whether its frame still exists.
 */
#include "base/task.h"

#include <string>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/event.h"
#include "base/log.h"

namespace Tessaril::Base {
namespace {

// Taking the task by value keeps it in the frame during the wait. The error is stored in the
// returned task and raised again in whoever awaits it.
Task<std::string> Shout(Task<std::string> word) {
    auto text = co_await word;
    if (text.empty()) throw InvalidDataError("nothing to shout");
    co_return text + "!";
}

/// Holds `witness` for as long as its frame lives.
Task<> Collect(Task<std::string> word, std::shared_ptr<std::string> witness) {
    // Waiting through Shout makes a chain of two tasks for results and errors to pass along.
    auto text = co_await Shout(std::move(word));
    *witness += text;
}

TEST(Task, RunsToItsFirstWaitAndResumesWithTheResult) {
    Promise<std::string> word;
    auto task = Shout(word.GetTask());
    EXPECT_FALSE(task.Done());

    word.Resolve("a text long enough to live on the heap");
    // A promise is settled once; the second value is ignored.
    word.Resolve("too late");
    ASSERT_TRUE(task.Done());
    EXPECT_EQ(task.Result(), "a text long enough to live on the heap!");
}

TEST(Task, DoesNotWaitForAPromiseAlreadyKept) {
    Promise<std::string> word;
    word.Resolve("early");
    EXPECT_EQ(Shout(word.GetTask()).Result(), "early!");
}

TEST(Task, AnErrorClimbsTheChainAndADetachedOneIsLogged) {
    std::string logged;
    const Log::Redirect redirect([&](Log::Level, std::string_view line) { logged += line; });
    Promise<std::string> empty;
    Promise<std::string> broken;
    TaskScope scope;
    // The null witness is never touched: the empty word makes Shout throw before Collect reaches
    // its last line.
    scope.Start(Collect(empty.GetTask(), nullptr));
    scope.Start(Shout(broken.GetTask()));

    empty.Resolve("");
    broken.Reject(std::make_exception_ptr(IoError("cable cut")));
    // Neither error escapes from Resolve or Reject. Each is logged once, whether it came through a
    // chain or straight from the promise.
    EXPECT_EQ(logged, "[Tessaril] Erro não tratado: nothing to shout[Tessaril] Erro não tratado: cable cut");
}

TEST(Task, IsDroppedWithItsOwnerWhileItWaits) {
    const auto witness = std::make_shared<std::string>();
    Promise<std::string> word;
    {
        TaskScope scope;
        scope.Start(Collect(word.GetTask(), witness));
        EXPECT_FALSE(word.Abandoned());
    }
    // Leaving the block destroyed the scope and with it the waiting frames, so nobody awaits the
    // promise now.
    EXPECT_TRUE(word.Abandoned());
    // The one remaining owner is the test itself; the frame's copy is gone.
    EXPECT_EQ(witness.use_count(), 1);

    // Settling an abandoned promise must resume nothing.
    word.Resolve("nobody listens");
    EXPECT_EQ(*witness, "");
}

TEST(Task, ADetachedOneLetsGoOfItsArgumentsWhenItEnds) {
    const auto witness = std::make_shared<std::string>();
    Promise<std::string> word;
    TaskScope scope;
    scope.Start(Collect(word.GetTask(), witness));

    word.Resolve("done");
    EXPECT_EQ(*witness, "done!");
    // The scope is still alive here, so the frame was freed when the task ended, not when its
    // owner went.
    EXPECT_EQ(witness.use_count(), 1);
}

Task<> CancelOwnScope(TaskScope* scope, Task<> first, Task<> second, std::shared_ptr<std::string> trace) {
    co_await first;
    // This cancels the very coroutine that is running. Its frame cannot vanish beneath it, so it
    // carries on until the next `co_await`.
    scope->CancelAll();
    *trace += "still running";
    co_await second;
    *trace += ", and after the wait";
}

TEST(Task, OneThatCancelsItselfEndsAtItsNextWait) {
    const auto trace = std::make_shared<std::string>();
    Promise<> first;
    Promise<> second;
    TaskScope scope;
    scope.Start(CancelOwnScope(&scope, first.GetTask(), second.GetTask(), trace));

    first.Resolve();
    // Without the cancellation this would resume the task and append the second half of the trace.
    second.Resolve();
    EXPECT_EQ(*trace, "still running");
    EXPECT_EQ(trace.use_count(), 1);
}

TEST(Event, CallsInOrderAndSurvivesItsHandlers) {
    std::string calls;
    // Held by pointer so that a handler can destroy the event while it is being raised.
    auto event = std::make_unique<Event<char>>();
    Subscription dropped;
    event->Add([&](char c) {
        calls += c;
        // Ends a later subscription during the same Raise, which must then skip that handler.
        dropped.reset();
    });
    dropped = event->Subscribe([&](char) { calls += "dropped"; });
    const Subscription last = event->Subscribe([&](char) {
        // Raise has to finish without touching the destroyed event, and `last` outlives the event
        // it subscribed to.
        event.reset();
        calls += "last";
    });

    event->Raise('x');
    EXPECT_EQ(calls, "xlast");
}

}  // namespace
}  // namespace Tessaril::Base
