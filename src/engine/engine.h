#pragma once
// The running engine: the world of scenes, the task scheduler, the frame's clocks and the frame loop.
//
// A frame runs: input and network, fixed steps, update, tasks, late pass, layout, draw, end of frame.
// One Engine exists at a time; the game reaches it through engine::Current(). The driver builds a new one
// for every restart, so nothing of a run survives into the next.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"

namespace platform {
class Clock;
}

namespace engine {

class Object;
class Component;

// The points of the frame where the layers above hook in their own passes.
enum class FrameHook { Input, Network, Layout, Draw, EndOfFrame };

class Engine {
public:
    explicit Engine(const platform::Clock& clock, std::uint64_t randomSeed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame, its length read off the clock.
    void RunFrame();
    // Skips drawing in the next frames (a test that takes no picture).
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool Drawing() const { return drawing_; }

    // Adds a pass at a hook; passes at one hook run in the order they were added. Returns an id for removal.
    int AddHook(FrameHook hook, std::function<void()> pass);
    void RemoveHook(int id);

    World& GetWorld() { return world_; }
    TaskScheduler& Tasks() { return tasks_; }
    FrameTime& Time() { return time_; }
    Random& Rand() { return random_; }
    engine::Templates& Templates() { return templates_; }
    const platform::Clock& Clock() const { return clock_; }

private:
    struct Hook {
        int id;
        FrameHook at;
        std::function<void()> pass;
    };
    void RunHooks(FrameHook at);

    const platform::Clock& clock_;
    TaskScheduler tasks_;
    World world_;
    FrameTime time_;
    Random random_;
    engine::Templates templates_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 0;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;
    bool drawing_ = true;
    Engine* previous_ = nullptr;
};

// The running engine; throws when there is none.
Engine& Current();
inline World& GetWorld() { return Current().GetWorld(); }
inline FrameTime& Time() { return Current().Time(); }

// Shorthands for the world's object calls.
Object& CreateObject(std::string name, Object* parent = nullptr);
void Destroy(Object& object, float delaySeconds = 0.0f);
void Destroy(Component& component);

}  // namespace engine
