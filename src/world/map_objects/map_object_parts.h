#pragma once
// The pieces of the map's templates: each kind's components and labels put on a new object. Only the templates
// call these.

#include <cstdint>

#include "art/kingdom/kingdom_models.h"

namespace engine {
class Object;
}

namespace world::map_parts {

// The canvas the labels go on; none: objects have no labels.
void SetLabelCanvas(engine::Object& canvasRoot);
// Tells apart the copies of one kind, so that woods and mountains do not all face the same way.
std::uint32_t NextCopy();
// The model on a child "Model" of `root`.
engine::Object& Model(engine::Object& root, art::MapModel model, bool shadows = true);
void Castle(engine::Object& root);
void ResourceTile(engine::Object& root, art::MapModel model);
void Monster(engine::Object& root, art::MapModel model);
void Lake(engine::Object& root);
void Line(engine::Object& root);

}  // namespace world::map_parts
