#pragma once
// The gallery's widget page: every engine widget once, laid out plainly, so text, images, controls and lists
// can be checked by eye at any screen size. The kit's own look replaces the plain faces later.

namespace engine {
class Object;
}

namespace gallery {

// Builds the page under the root of a canvas (given a Canvas, or one is added). A UiSystem must be running.
void BuildWidgetGallery(engine::Object& canvasRoot);

}  // namespace gallery
