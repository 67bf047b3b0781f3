/*
 * Owns the roots of one scene and holds its building steps until World runs them; once the scene
 * is loaded, new steps skip the queue.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/scene/object.h"

namespace engine {

Scene::Scene(World& world, int buildIndex, std::string name)
    : world_(world), buildIndex_(buildIndex), name_(std::move(name)) {}

// Defined here, where Object is a complete type, because destroying roots_ deletes the objects.
Scene::~Scene() = default;

Object& Scene::CreateRoot(std::string name) {
    roots_.push_back(std::unique_ptr<Object>(new Object(*this, nullptr, std::move(name))));
    return *roots_.back();
}

void Scene::AddLoadStep(std::function<void(Scene&)> step) {
    if (loaded_) {
        step(*this);
        return;
    }
    loadSteps_.push_back(std::move(step));
}

Object& Scene::Root(std::size_t index) const {
    // Checked here because operator[] does not test its index.
    if (index >= roots_.size()) throw std::out_of_range("root " + std::to_string(index) + " of scene " + name_);
    return *roots_[index];
}

Object* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

}  // namespace engine
