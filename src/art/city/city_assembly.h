#pragma once
// Puts what the model builders make into the scene for the city: every mesh under one shared material, so that
// the same mesh anywhere is one instanced draw, and the living bits (waving flags, chimney smoke, turning parts).

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "art/city/building_shape.h"
#include "art/model/attachments.h"

namespace engine {
struct Material;
class Mesh;
class Object;
}  // namespace engine

namespace art {

const std::shared_ptr<const engine::Material>& CityMaterial();

// A child of `parent` showing `mesh`.
engine::Object& ShowMesh(engine::Object& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                         glm::vec3 at = {}, float yaw = 0.0f, float scale = 1.0f);
// Flags that wave (a 1.2 s loop) and plumes of smoke (3 s) where the attachments note them, under `parent`.
void AddFlagsAndSmoke(engine::Object& parent, const Attachments& attachments, std::uint32_t seed);
// A moving part under `parent`, with its own looping animation when it moves all the time.
engine::Object& AddMovingPart(engine::Object& parent, const MovingPart& part);

}  // namespace art
