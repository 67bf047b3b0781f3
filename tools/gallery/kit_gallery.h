#pragma once
// The screen kit's gallery page for developers: every piece of the kit on a few screens (a shop with its
// purchase popup, an upgrade screen with requirements, the controls in all their states, the map's tile
// popup). The back and next buttons in each title bar walk through them.

namespace engine {
class Object;
}

// Builds the gallery's screens under `canvasRoot` (a canvas's object) and shows the first.
void BuildKitGallery(engine::Object& canvasRoot);

// For pictures: the number of screens, and showing one of them (an index out of range is logged and ignored).
int KitGalleryPageCount();
void ShowKitGalleryPage(engine::Object& canvasRoot, int page);
