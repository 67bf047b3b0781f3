#pragma once
// The gallery's pages as scenes of a client: the village alone, the castle city with every plot built, and the widget,
// kit and toolkit pages on a canvas over the village backdrop. A bar of two rows at the foot of every page switches
// between them by a tap.

#include <optional>
#include <string_view>

namespace engine {
class Engine;
class Object;
class Renderer;
}  // namespace engine

namespace gallery {

enum class GalleryPage {
    Village = 0,
    Widgets,
    Kit,
    Scroll,
    Text,
    Effects,
    Sound,
    Input,
    Messages,
    Timers,
    City,
    Portrait,
    Army,
    Barracks,
    Troops,
    Map,
    Diagnostics
};
inline constexpr int kGalleryPageCount = 17;

std::optional<GalleryPage> ParseGalleryPage(std::string_view name);
std::string_view GalleryPageName(GalleryPage page);

// Registers the pages as scenes (their build indices are the enum's values) and sets the village light.
void RegisterGalleryPages(engine::Engine& engine, engine::Renderer& renderer, bool pageBar = true);
// The root object that holds a page's widgets ("Widget Page", "Kit Page", "Scroll Page" ...); the village has
// none.
std::string_view GalleryPageRootName(GalleryPage page);
// Fills `canvasRoot` (a canvas's object, or a stretched child of one) with a page's widgets; nothing for the
// village.
void BuildGalleryPageContent(GalleryPage page, engine::Object& canvasRoot);

}  // namespace gallery
