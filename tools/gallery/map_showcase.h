#pragma once
// The kingdom map's models for people to look at: every kind on its cell over the grassland, the regions, the
// border wall, a castle in each look (shielded, burning, holding captives, the king's in gold), flags in three
// colours, the lake sizes, march lines and the tapped cell's mark.

namespace engine {
class Scene;
}

namespace gallery {

void BuildMapShowcase(engine::Scene& scene);

}  // namespace gallery
