#pragma once
// What the skin painters share: a canvas laid out as a widget's body plus the outset its shadows need, and the
// pieces that recur (the brass rim of panels and round buttons).

#include "art/skins/skin_canvas.h"
#include "art/skins/skin_recipes.h"
#include "art/skins/ui_palette.h"

namespace art::recipes {

struct Outset {
    float left, bottom, right, top;
    // Room for a shadow of this blur and spread, dropped `down`, and for `ring` pixels drawn round the body.
    static Outset ForShadow(float blur, float spread, float down, float ring);
};

class SkinFrame {
public:
    SkinFrame(glm::vec2 bodySize, Outset outset);
    SkinCanvas& Canvas() { return canvas_; }
    RoundedBox Body(float radius) const { return RoundedBox::Of(origin_, body_, radius); }
    RoundedBox Body(float topRadius, float bottomRadius) const { return {origin_, body_, topRadius, bottomRadius}; }
    glm::vec2 Origin() const { return origin_; }
    glm::vec2 Size() const { return body_; }
    // Rows of the body, for gradients: 0 is its top, 1 its bottom.
    float Row(float t) const { return origin_.y + body_.y * t; }

    // Finishes the picture; `corner` is how far the unstretchable corner reaches into the body on each side.
    SkinPicture Finish(glm::vec4 corner) const;
    SkinPicture FinishFixed() const;

private:
    glm::vec2 body_;
    Outset outset_;
    glm::vec2 origin_;
    SkinCanvas canvas_;
};

// The panel rim: a shadow, a dark edge 3 outside a brass ring 4 (lit along its top), the body's top light.
void PaintBrassRim(SkinCanvas& canvas, const RoundedBox& body, float shadowDown, float shadowBlur, Colour shadow);
void PaintTopLight(SkinCanvas& canvas, const RoundedBox& body, float height, Colour light);

}  // namespace art::recipes
