/*
 * Runs coroutines in slices and keeps what each one waits for in a shared state record. Start
 * takes the coroutine from its Task, lists it and resumes it to its first wait; the await_suspend
 * functions write that wait into the record, and RunFrame or RunEndOfFrame resumes the task once
 * Ready finds the wait over. Finish destroys the coroutine but leaves its record in tasks_ until
 * Compact, so stopping a task never shifts a list that is being walked.
 */
#include "engine/tasks/task.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {
TaskScheduler* current = nullptr;

detail::TaskState& StateOf(std::coroutine_handle<detail::TaskPromise> task) { return *task.promise().state; }
}  // namespace

namespace detail {

Task TaskPromise::get_return_object() {
    auto coroutine = std::coroutine_handle<TaskPromise>::from_promise(*this);
    state->coroutine = coroutine;
    return Task(coroutine);
}

// Rethrows to tell the exception types apart. Afterwards the coroutine goes to its final suspend
// point, where Resume finds it done and finishes it, so a fault ends its own task without reaching
// RunFrame.
void TaskPromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        ReportFault("task " + state->name, error);
    } catch (...) {
        ReportFault("task " + state->name);
    }
}

}  // namespace detail

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (coroutine_) coroutine_.destroy();
        coroutine_ = std::exchange(other.coroutine_, {});
    }
    return *this;
}

// A Task that was never started still owns its coroutine and destroys it without having run any of
// the body. After Release the handle is empty and the scheduler does the destroying.
Task::~Task() {
    if (coroutine_) coroutine_.destroy();
}

// Returning false lets the waiting task go on without suspending. The child gets the parent's
// owner, so StopAll on that owner ends both.
bool Task::await_suspend(std::coroutine_handle<detail::TaskPromise> waiting) {
    detail::TaskState& parent = StateOf(waiting);
    if (parent.owner == nullptr) return false;
    TaskHandle child = TaskScheduler::Current().Start(*parent.owner, std::move(*this), parent.name + "/sub");
    auto childState = child.state_.lock();
    // The lock also fails when Start refused the child because the owner is inactive: nothing
    // keeps that record alive once Start returns.
    if (!childState || childState->done) return false;  // ended inside its start: go on at once
    parent.wait = detail::WaitKind::Task;
    // Sharing the record keeps its done flag readable after Compact drops it from tasks_. The
    // child is listed behind its parent, so when it ends during a RunFrame pass, the parent goes
    // on in the next pass.
    parent.awaited = std::move(childState);
    return true;
}

void NextFrame::await_suspend(std::coroutine_handle<detail::TaskPromise> task) const {
    auto& state = StateOf(task);
    state.wait = detail::WaitKind::NextFrame;
    // Now() holds the clocks of the latest RunFrame. A wait recorded at frame 10 is over once
    // RunFrame brings frame 11.
    state.waitFrame = TaskScheduler::Current().Now().frame;
}

void EndOfFrame::await_suspend(std::coroutine_handle<detail::TaskPromise> task) const {
    StateOf(task).wait = detail::WaitKind::EndOfFrame;
}

void Seconds::await_suspend(std::coroutine_handle<detail::TaskPromise> task) const {
    auto& state = StateOf(task);
    state.wait = detail::WaitKind::GameTime;
    // With game time at 12.0, a wait of 0.5 ends in the first RunFrame that brings 12.5 or more.
    // The frame is recorded too, so a wait of 0 still lasts until a later frame.
    state.until = TaskScheduler::Current().Now().gameTime + seconds;
    state.waitFrame = TaskScheduler::Current().Now().frame;
}

void RealSeconds::await_suspend(std::coroutine_handle<detail::TaskPromise> task) const {
    auto& state = StateOf(task);
    state.wait = detail::WaitKind::RealTime;
    state.until = TaskScheduler::Current().Now().realTime + seconds;
    state.waitFrame = TaskScheduler::Current().Now().frame;
}

void TaskEnd::await_suspend(std::coroutine_handle<detail::TaskPromise> waiting) const {
    auto& state = StateOf(waiting);
    state.wait = detail::WaitKind::Task;
    // If the other task's record is already gone, awaited is null, which Ready counts as over.
    state.awaited = task.state_.lock();
}

void OperationEnd::await_suspend(std::coroutine_handle<detail::TaskPromise> task) const {
    auto& state = StateOf(task);
    state.wait = detail::WaitKind::Operation;
    state.operation = operation;
}

void Until::await_suspend(std::coroutine_handle<detail::TaskPromise> task) {
    auto& state = StateOf(task);
    state.wait = detail::WaitKind::Condition;
    state.condition = std::move(condition);
}

// Each scheduler remembers the one before it and puts it back when destroyed, so nested schedulers
// must be destroyed in reverse order of creation.
TaskScheduler::TaskScheduler() : previous_(current) { current = this; }

// Finish lowers the owner's task count, so the owners of unfinished tasks must still exist here.
TaskScheduler::~TaskScheduler() {
    for (auto& state : tasks_) {
        if (!state->done) Finish(*state);
    }
    current = previous_;
}

TaskScheduler& TaskScheduler::Current() {
    if (current == nullptr) throw std::logic_error("no task scheduler is running");
    return *current;
}

TaskHandle TaskScheduler::Start(Component& owner, Task task, std::string name) {
    auto coroutine = task.Release();
    if (!coroutine) return {};
    auto state = coroutine.promise().state;
    state->owner = &owner;
    state->name = std::move(name);
    if (!owner.IsActiveAndEnabled()) {
        LogWarning("task {} was not started: {} is hidden", state->name, owner.DebugName());
        state->done = true;
        // The coroutine still stands at its initial suspend point, so none of its body has run.
        coroutine.destroy();
        return TaskHandle(state);
    }
    // Counted and listed before the first resume: the task may end inside it, where Finish lowers
    // the count, or call StopAll, which searches the list.
    ++owner.taskCount_;
    tasks_.push_back(state);
    Resume(state);
    return TaskHandle(state);
}

void TaskScheduler::Resume(const std::shared_ptr<detail::TaskState>& state) {
    // The old wait is cleared before resuming, because the coroutine records its next one during
    // resume().
    state->wait = detail::WaitKind::None;
    state->awaited.reset();
    state->operation.reset();
    state->condition = nullptr;
    // A coroutine must not be destroyed while it runs. This flag makes Stop set stopped instead,
    // and the check below finishes the task once it has suspended.
    state->running = true;
    state->coroutine.resume();  // exceptions end in unhandled_exception
    state->running = false;
    if (state->coroutine.done() || state->stopped) Finish(*state);
}

void TaskScheduler::Finish(detail::TaskState& state) {
    if (state.done) return;
    // Set first, since destroying the coroutine runs the destructors of its locals, which may try
    // to stop this task again.
    state.done = true;
    if (state.owner != nullptr) --state.owner->taskCount_;
    state.owner = nullptr;
    state.awaited.reset();
    state.operation.reset();
    state.condition = nullptr;
    auto coroutine = std::exchange(state.coroutine, {});
    if (coroutine) coroutine.destroy();
    needsCompact_ = true;
}

void TaskScheduler::Stop(const TaskHandle& task) {
    auto state = task.state_.lock();
    if (!state || state->done) return;
    if (state->running) {
        state->stopped = true;  // runs on to its next wait
    } else {
        Finish(*state);
    }
}

void TaskScheduler::StopNamed(const Component& owner, std::string_view name) {
    if (owner.taskCount_ == 0) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto state = tasks_[i];
        if (state->owner == &owner && state->name == name) Stop(TaskHandle(state));
    }
}

void TaskScheduler::StopAll(const Component& owner) {
    if (owner.taskCount_ == 0) return;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto state = tasks_[i];
        if (state->owner == &owner) Stop(TaskHandle(state));
    }
}

bool TaskScheduler::Ready(const detail::TaskState& state, bool endOfFrame) const {
    using detail::WaitKind;
    if (state.done || state.running) return false;
    // Splits the waits between the two passes: RunFrame never ends an EndOfFrame wait, and
    // RunEndOfFrame ends no other kind.
    if (endOfFrame) return state.wait == WaitKind::EndOfFrame;
    switch (state.wait) {
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::NextFrame:
            return clocks_.frame > state.waitFrame;
        case WaitKind::GameTime:
            return clocks_.frame > state.waitFrame && clocks_.gameTime >= state.until;
        case WaitKind::RealTime:
            return clocks_.frame > state.waitFrame && clocks_.realTime >= state.until;
        case WaitKind::Task:
            return !state.awaited || state.awaited->done;
        case WaitKind::Operation:
            return !state.operation || state.operation->IsDone();
        case WaitKind::Condition:
            try {
                return !state.condition || state.condition();
            } catch (const std::exception& error) {
                ReportFault("the wait of task " + state.name, error);
                return true;  // a broken condition ends the wait rather than hang the task
            }
    }
    return false;
}

void TaskScheduler::RunFrame(const Clocks& clocks) {
    clocks_ = clocks;
    // Tasks started during this pass already ran to their first wait; their waits count from now on.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        auto state = tasks_[i];
        if (Ready(*state, false)) Resume(state);
    }
    Compact();
}

void TaskScheduler::RunEndOfFrame() {
    // Each listed task is visited once, so one that waits for EndOfFrame again during this pass
    // goes on in the next.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        auto state = tasks_[i];
        if (Ready(*state, true)) Resume(state);
    }
    Compact();
}

void TaskScheduler::Compact() {
    if (!needsCompact_) return;
    std::erase_if(tasks_, [](const auto& state) { return state->done; });
    needsCompact_ = false;
}

}  // namespace engine
