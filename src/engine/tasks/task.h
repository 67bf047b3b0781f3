#pragma once
// Frame tasks: C++20 coroutines owned by a component.
//
//   engine::Task Spinner::TurnCor() {
//       while (true) { Turn(); co_await engine::NextFrame(); }
//   }
//   StartTask(TurnCor(), "turn");
//
// A task runs to its first wait inside the call that starts it. It ends when it returns, when it is stopped
// (a task that stops itself runs on to its next wait), when its object is hidden or its component destroyed.
// Never write a capturing lambda that is itself a coroutine: its captures die before the task does.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/tasks/async_operation.h"

namespace engine {

class Component;
class TaskScheduler;
class Task;
struct TaskEnd;

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, GameTime, RealTime, Task, Operation, Condition };

struct TaskState {
    std::coroutine_handle<> coroutine;
    Component* owner = nullptr;
    std::string name;
    WaitKind wait = WaitKind::None;
    std::int64_t waitFrame = 0;
    double until = 0.0;
    std::shared_ptr<TaskState> awaited;
    std::shared_ptr<const AsyncOperation> operation;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

struct TaskPromise {
    std::shared_ptr<TaskState> state = std::make_shared<TaskState>();
    Task get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();
};

}  // namespace detail

// The return type of a frame-task coroutine. Hand it to Component::StartTask, or co_await it inside another
// task to run it on the same owner and wait for it.
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;
    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // Waiting for a sub-task from inside a task.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<detail::TaskPromise> waiting);
    void await_resume() const noexcept {}

private:
    friend struct detail::TaskPromise;
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<detail::TaskPromise> coroutine) : coroutine_(coroutine) {}
    std::coroutine_handle<detail::TaskPromise> Release() { return std::exchange(coroutine_, {}); }

    std::coroutine_handle<detail::TaskPromise> coroutine_;
};

// Refers to a started task; safe to keep after the task ended.
class TaskHandle {
public:
    TaskHandle() = default;
    bool Running() const {
        auto state = state_.lock();
        return state && !state->done;
    }
    explicit operator bool() const { return Running(); }

private:
    friend class TaskScheduler;
    friend class Task;
    friend struct TaskEnd;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::TaskState> state_;
};

// The waits. Use as `co_await engine::Seconds(0.5)`.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> task) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> task) const;
    void await_resume() const noexcept {}
};
// Seconds of game time: stands still while time is scaled to 0.
struct Seconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> task) const;
    void await_resume() const noexcept {}
};
// Seconds of unscaled time.
struct RealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> task) const;
    void await_resume() const noexcept {}
};
// Another started task.
struct TaskEnd {
    TaskHandle task;
    bool await_ready() const noexcept { return !task.Running(); }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> waiting) const;
    void await_resume() const noexcept {}
};
// A transfer, a scene load: checked once a frame.
struct OperationEnd {
    std::shared_ptr<const AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->IsDone(); }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> task) const;
    void await_resume() const noexcept {}
};
// Until a condition holds: checked once a frame.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<detail::TaskPromise> task);
    void await_resume() const noexcept {}
};

// Resumes the tasks whose waits are over. One per Engine; the current one is reachable for the waits.
class TaskScheduler {
public:
    struct Clocks {
        std::int64_t frame = 0;
        double gameTime = 0.0;
        double realTime = 0.0;
    };

    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle Start(Component& owner, Task task, std::string name);
    void Stop(const TaskHandle& task);
    void StopNamed(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);

    // The task phase: everything waiting for a frame, a time, a task or an operation that is over.
    void RunFrame(const Clocks& clocks);
    // The end-of-frame phase.
    void RunEndOfFrame();

    const Clocks& Now() const { return clocks_; }
    std::size_t Count() const { return tasks_.size(); }
    static TaskScheduler& Current();

private:
    friend struct detail::TaskPromise;
    void Resume(const std::shared_ptr<detail::TaskState>& state);
    void Finish(detail::TaskState& state);
    bool Ready(const detail::TaskState& state, bool endOfFrame) const;
    void Compact();

    std::vector<std::shared_ptr<detail::TaskState>> tasks_;
    Clocks clocks_;
    bool needsCompact_ = false;
    TaskScheduler* previous_ = nullptr;
};

}  // namespace engine
