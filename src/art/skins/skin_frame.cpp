/*
 * Lays out a skin's canvas as a body with room round it, then turns the painted canvas into a
 * SkinPicture. A painter builds the frame, paints through Canvas() from the back layer to the
 * front, and finishes last, because finishing exports the pixels as they then stand. Rows count
 * downwards, so a positive y moves a shape towards the bottom.
 */
#include "art/skins/skin_frame.h"

#include <cmath>

namespace art::recipes {

Outset Outset::ForShadow(float blur, float spread, float down, float ring) {
    // A blur of B (sigma B/2) has faded to nothing by 1.5 B.
    const float reach = std::ceil(spread + 1.5f * blur);
    // A panel's blur 22, spread 4, drop 12 and ring 7 give a reach of 37, so 38 at the sides, 50
    // below and 26 above.
    const float side = std::max(reach, ring) + 1.0f;
    return {side, std::max(reach + down, ring) + 1.0f, side, std::max(reach - down, ring) + 1.0f};
}

SkinFrame::SkinFrame(glm::vec2 bodySize, Outset outset)
    : body_(bodySize),
      outset_(outset),
      origin_(outset.left, outset.top),
      canvas_(static_cast<int>(std::ceil(bodySize.x + outset.left + outset.right)),
              static_cast<int>(std::ceil(bodySize.y + outset.top + outset.bottom))) {}

SkinPicture SkinFrame::Finish(glm::vec4 corner) const {
    SkinPicture picture;
    picture.image = canvas_.Export();
    picture.outset = {outset_.left, outset_.bottom, outset_.right, outset_.top};
    // The corner is measured from the body's edge but the border from the picture's, so the outset
    // has to be added.
    picture.border = picture.outset + corner;
    picture.naturalSize = body_;
    return picture;
}

SkinPicture SkinFrame::FinishFixed() const {
    SkinPicture picture = Finish(glm::vec4(0.0f));
    // Finish has put the outset into the border, so a zero corner alone would not leave it empty.
    picture.border = glm::vec4(0.0f);
    picture.fixedSize = true;
    return picture;
}

void PaintBrassRim(SkinCanvas& canvas, const RoundedBox& body, float shadowDown, float shadowBlur, Colour shadow) {
    canvas.DropShadow(body.Grown(4.0f), {0.0f, shadowDown}, shadowBlur, shadow);
    canvas.Fill(body.Grown(7.0f), VerticalPaint::Solid(palette::kEdge));
    // Raised by 2, this reaches 6 above the body; the brass ring painted next hides all but its
    // top sliver, and 1 pixel of dark edge remains above.
    canvas.Fill(body.Grown(4.0f).Moved({0.0f, -2.0f}), VerticalPaint::Solid(palette::kBrassLight));
    const float top = body.origin.y - 4.0f;
    const float bottom = body.origin.y + body.size.y + 4.0f;
    canvas.Fill(body.Grown(4.0f),
                VerticalPaint::Between(top, bottom, {palette::kBrassLight, palette::kBrass, palette::kBrassDark}));
}

void PaintTopLight(SkinCanvas& canvas, const RoundedBox& body, float height, Colour light) {
    canvas.FillBand(body, body.Moved({0.0f, height}), VerticalPaint::Solid(light));
}

}  // namespace art::recipes
