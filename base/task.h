#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/fwd.h"

// Coroutines of the main thread. A `Task` waits for another `Task`; at the bottom of every chain is a `Promise` that
// the code which knows the answer resolves.
//
// g++ 12 destroys an aggregate, lambda or `?:` temporary inside a `co_await` expression twice. Build arguments in
// named locals, and write only `auto result = co_await f(std::move(x));` or `co_await f(x);`. Coroutines take their
// parameters by value, and wait only for a task that they own: a temporary, a local or a parameter, never a member.

namespace Tessaril::Base {

template <class T = void>
class Task;

namespace TaskDetail {

/// The result of a task or promise, and who waits for it.
template <class T>
struct Outcome {
    struct Nothing {};
    using Stored = std::conditional_t<std::is_void_v<T>, Nothing, T>;

    bool Ready() const { return Value || Error; }

    T Take() {
        if (Error) std::rethrow_exception(Error);
        if constexpr (!std::is_void_v<T>) return std::move(*Value);
    }

    std::optional<Stored> Value;
    std::exception_ptr Error;
    std::coroutine_handle<> Waiter;
};

/// A task that is dropped while it runs cannot be destroyed under its own feet: it ends itself at its next wait.
struct Life {
    bool Running = true;
    bool Dropped = false;
};

template <class T>
class Awaiter {
public:
    Awaiter(Outcome<T>& outcome, Life& waiting) : _outcome(outcome), _waiting(waiting) {}

    bool await_ready() const { return _outcome.Ready() && !_waiting.Dropped; }

    void await_suspend(std::coroutine_handle<> self) {
        if (_waiting.Dropped) {
            self.destroy();
            return;
        }
        _waiting.Running = false;
        _outcome.Waiter = self;
    }

    T await_resume() {
        _waiting.Running = true;
        return _outcome.Take();
    }

private:
    Outcome<T>& _outcome;
    Life& _waiting;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

    template <class Frame>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Frame> self) const noexcept {
        Frame& frame = self.promise();
        frame.Running = false;
        if (frame.Dropped) {
            self.destroy();
            return std::noop_coroutine();
        }
        return frame.Waiter ? frame.Waiter : std::noop_coroutine();
    }
};

template <class T>
struct Returning : Outcome<T> {
    void return_value(T value) { this->Value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Outcome<void> {
    void return_void() { Value.emplace(); }
};

template <class T>
struct Frame : Returning<T>, Life {
    Frame() = default;  // Not an aggregate, or it would be initialised from the coroutine's arguments.

    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Frame>::from_promise(*this)); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { this->Error = std::current_exception(); }

    template <class U>
    Awaiter<U> await_transform(Outcome<U>& outcome) {
        return Awaiter<U>(outcome, *this);
    }

    template <class U>
    Awaiter<U> await_transform(const Task<U>& task) {
        return Awaiter<U>(task._handle.promise(), *this);
    }
};

}  // namespace TaskDetail

/// A coroutine that runs at once, up to its first wait. Destroying the task cancels it, with all that it waits for.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = TaskDetail::Frame<T>;

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }

    ~Task() {
        if (!_handle) return;
        if (_handle.promise().Running) {
            _handle.promise().Dropped = true;
        } else {
            _handle.destroy();
        }
    }

    bool Done() const { return _handle.promise().Ready(); }

    /// The result of a task that is done, once; raises what the task raised.
    T Result() { return _handle.promise().Take(); }

private:
    template <class>
    friend struct TaskDetail::Frame;

    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Gives a result to a task later. Keep the promise and hand out `GetTask()`, once; copies are the same promise.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() { return Await(_state); }

    /// Whether the task was destroyed, so that the work for it can stop.
    bool Abandoned() const { return _state->Abandoned; }

    /// Resumes the waiting task before it returns. Only the first result counts; likewise `Reject`.
    template <class... Args>
    void Resolve(Args&&... value) {
        if (_state->Result.Ready()) return;
        _state->Result.Value.emplace(std::forward<Args>(value)...);
        Resume();
    }

    void Reject(const std::exception_ptr& error) {
        if (_state->Result.Ready()) return;
        _state->Result.Error = error;
        Resume();
    }

private:
    struct State {
        TaskDetail::Outcome<T> Result;
        bool Abandoned = false;
    };

    static Task<T> Await(std::shared_ptr<State> state) {
        const auto abandon = [](State* left) { left->Abandoned = true; };
        const std::unique_ptr<State, decltype(abandon)> onLeaving(state.get());
        TaskDetail::Outcome<T>& result = state->Result;
        co_return co_await result;
    }

    void Resume() {
        const std::coroutine_handle<> waiter = _state->Result.Waiter;
        if (waiter && !_state->Abandoned) waiter.resume();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Owns tasks that nobody waits for: logs what they raise, and cancels the unfinished ones when it is destroyed.
/// Declare it after the members that its tasks use.
class TaskScope {
public:
    void Start(Task<> task);

    /// Starts a task whose result is not wanted.
    template <class T>
    void Start(Task<T> task) {
        Start(Discard(std::move(task)));
    }

    /// May be called from one of the tasks, which then ends at its next wait.
    void CancelAll();

private:
    template <class T>
    static Task<> Discard(Task<T> task) {
        co_await task;
    }

    std::vector<Task<>> _tasks;
};

}  // namespace Tessaril::Base
