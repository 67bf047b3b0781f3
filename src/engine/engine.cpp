/*
 * Keeps the pointer to the running engine and drives its frames. RunFrame settles the frame's
 * clocks first, so that the hooks, world passes and tasks after it work from one set of times. All
 * hooks share one list, and RunHooks picks those of the point reached. The free functions at the
 * end go through Current, so they throw when no engine runs.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/system/clock.h"

namespace engine {
namespace {
Engine* running = nullptr;
}

// The engine that was running is remembered and put back by the destructor, so nested engines must
// end in reverse order of their making.
Engine::Engine(const platform::Clock& clock, std::uint64_t randomSeed)
    : clock_(clock), world_(tasks_), random_(randomSeed), previous_(running) {
    running = this;
    lastClock_ = clock_.MonotonicSeconds();
}

Engine::~Engine() {
    // The world goes first (its components may still stop tasks), then the scheduler.
    running = previous_;
}

Engine& Current() {
    if (running == nullptr) throw std::logic_error("no engine is running");
    return *running;
}

// Ids start at 1 and count up, so 0 never names a hook.
int Engine::AddHook(FrameHook hook, std::function<void()> pass) {
    hooks_.push_back({++nextHookId_, hook, std::move(pass)});
    return nextHookId_;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RunHooks(FrameHook at) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].at != at) continue;
        // Caught per pass, so one that throws is reported and the later ones still run.
        try {
            hooks_[i].pass();
        } catch (const std::exception& error) {
            ReportFault("a frame pass", error);
        }
    }
}

void Engine::RunFrame() {
    const double now = clock_.MonotonicSeconds();
    // Never negative, even if the clock reads lower than last time.
    const double real = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    // Only game time is capped. If maximumDeltaTime were 0.1 and timeScale 0.5, a stall of 2
    // seconds would give an unscaledDeltaTime of 2 but a deltaTime of 0.05.
    const float clamped = static_cast<float>(std::min<double>(real, time_.maximumDeltaTime));
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.unscaledTime += real;
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    RunHooks(FrameHook::Input);
    RunHooks(FrameHook::Network);
    world_.StartPending();

    fixedAccumulator_ += time_.deltaTime;
    time_.inFixedStep = true;
    // Runs as many whole steps as fit and carries the rest over: a deltaTime of 0.05 with steps of
    // 0.02 runs two and leaves about 0.01. A step length of zero would never use up the
    // accumulator, hence the first test.
    while (time_.fixedDeltaTime > 0.0f && fixedAccumulator_ >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        world_.RunFixedUpdate();
    }
    time_.inFixedStep = false;

    world_.RunUpdate();
    tasks_.RunFrame({time_.frameCount, time_.time, time_.unscaledTime});
    world_.RunLateUpdate();
    RunHooks(FrameHook::Layout);
    if (drawing_) RunHooks(FrameHook::Draw);
    tasks_.RunEndOfFrame();
    RunHooks(FrameHook::EndOfFrame);
    world_.EndOfFrame(time_.time);
    world_.AdvanceLoads();
}

Object& CreateObject(std::string name, Object* parent) { return GetWorld().CreateObject(std::move(name), parent); }
void Destroy(Object& object, float delaySeconds) { GetWorld().Destroy(object, delaySeconds); }
void Destroy(Component& component) { GetWorld().Destroy(component); }

}  // namespace engine
