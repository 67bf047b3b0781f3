#pragma once
// The gallery's pages as scenes of a client: the village alone, and the widget and kit pages on a canvas over
// the village backdrop. A bar at the foot of the widget and kit pages switches between them by a tap.

#include <optional>
#include <string_view>

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace gallery {

enum class GalleryPage { Village = 0, Widgets = 1, Kit = 2 };

std::optional<GalleryPage> ParseGalleryPage(std::string_view name);
std::string_view GalleryPageName(GalleryPage page);

// Registers the three pages as scenes (their build indices are the enum's values) and sets the village light.
void RegisterGalleryPages(engine::Engine& engine, engine::Renderer& renderer, bool pageBar = true);
// The root object that holds a page's widgets ("Widget Page", "Kit Page"); the village has none.
std::string_view GalleryPageRootName(GalleryPage page);

}  // namespace gallery
