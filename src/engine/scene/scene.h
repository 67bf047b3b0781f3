#pragma once
// A scene: the roots of one loaded level, built by a registered builder function.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

class Object;
class World;

class Scene final : public detail::Tracked {
public:
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    // Loaded: its objects are awake and take part in frames.
    bool IsLoaded() const { return loaded_; }
    World& GetWorld() const { return world_; }

    Object& CreateRoot(std::string name);
    // More of the scene's building, after its builder and before it wakes: one step a frame, in the order
    // added, so that a large scene never holds up a frame. A step may add more. Once the scene is loaded, a step
    // runs at once.
    void AddLoadStep(std::function<void(Scene&)> step);
    std::size_t RootCount() const { return roots_.size(); }
    Object& Root(std::size_t index) const;  // throws std::out_of_range
    Object* FindRoot(std::string_view name) const;

private:
    friend class World;
    friend class Object;
    Scene(World& world, int buildIndex, std::string name);

    World& world_;
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
    std::deque<std::function<void(Scene&)>> loadSteps_;
};

}  // namespace engine
