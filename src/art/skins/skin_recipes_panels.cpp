// Panels, rows, tiles, tabs and sunken fields.
#include "art/skins/skin_frame.h"

namespace art::recipes {
namespace {

using palette::kInkBottom;
using palette::kInkTop;

constexpr Colour kWhite = Colour::Hex(0xFFFFFF);

// Tall enough that a stretched body keeps its gradient nearly straight at any panel height.
constexpr float kTallBody = 400.0f;

}  // namespace

// The ink panel, the parchment panel and the picture frame share one brass rim and differ inside
// it. PopupHeader returns early, with neither rim nor shadow.
SkinPicture Panel(Skin skin) {
    if (skin == Skin::PopupHeader) {
        // Sits inside a popup body's top, so its top corners follow the body's.
        constexpr float kRadius = 28.0f;
        SkinFrame frame({72.0f, 124.0f}, {1, 1, 1, 1});
        const RoundedBox band = frame.Body(kRadius, 0.0f);
        frame.Canvas().Fill(band, VerticalPaint::Between(frame.Row(0), frame.Row(1), {kInkTop, kInkBottom}));
        PaintTopLight(frame.Canvas(), band, 3.0f, kWhite.WithAlpha(0.19f));
        // The line takes the last 5 of the band's 124 rows. The band's bottom corners are square,
        // so a plain rectangle fits it.
        const RoundedBox line{{frame.Origin().x, frame.Row(1) - 5.0f}, {frame.Size().x, 5.0f}, 0.0f, 0.0f};
        frame.Canvas().Fill(line, VerticalPaint::Solid(palette::kBrass));
        // 62 above and 62 below add up to the full height of 124, so no row is left to stretch:
        // the gradient and the brass line keep their proportions, and only the width grows.
        return frame.Finish({kRadius + 2.0f, 62.0f, kRadius + 2.0f, 62.0f});
    }
    constexpr float kRadius = 28.0f;
    // Spread 4 and ring 7 must agree with the growths in PaintBrassRim, and blur 22 and drop 12
    // with the arguments passed to it below.
    SkinFrame frame({72.0f, kTallBody}, Outset::ForShadow(22.0f, 4.0f, 12.0f, 7.0f));
    const RoundedBox body = frame.Body(kRadius);
    // The rim comes before the inside because its fills are solid shapes that cover the body as
    // well; what follows paints over that middle or cuts it out.
    PaintBrassRim(frame.Canvas(), body, 12.0f, 22.0f, palette::kShadow);
    if (skin == Skin::PictureFrame) {
        // The picture shows through the middle, cut to the body's rounded corners; a dark line inside the rim
        // sets it back from the brass.
        frame.Canvas().Cut(body);
        // This has to follow the cut, which would otherwise remove it. The band lies between the
        // body and a copy 3 smaller on each side.
        frame.Canvas().FillBand(body, body.Grown(-3.0f), VerticalPaint::Solid(palette::kEdge.WithAlpha(0.7f)));
        const float corner = kRadius + 2.0f;
        return frame.Finish({corner, corner, corner, corner});
    }
    const bool ink = skin == Skin::PanelInk;
    frame.Canvas().Fill(body, VerticalPaint::Between(frame.Row(0), frame.Row(1),
                                                     {ink ? kInkTop : palette::kParchmentTop,
                                                      ink ? kInkBottom : palette::kParchmentBottom}));
    PaintTopLight(frame.Canvas(), body, 3.0f, kWhite.WithAlpha(ink ? 0.19f : 0.5f));
    // Added to the outset, a corner of 30 gives borders of 68 left and right, 80 below and 56
    // above. Of the body, 12 columns and 340 rows stay free to stretch.
    const float corner = kRadius + 2.0f;
    return frame.Finish({corner, corner, corner, corner});
}

SkinPicture Row(Skin skin) {
    constexpr float kRadius = 20.0f;
    const bool unmet = skin == Skin::RowUnmet;
    const float rim = unmet ? 3.0f : 2.0f;
    // The shade below is grown by 1 and moved down by 5, so it ends 6 under the body; 7 leaves a
    // pixel to spare. The other sides need only the rim and a pixel.
    SkinFrame frame({64.0f, 204.0f}, {rim + 1, 7.0f, rim + 1, rim + 1});
    const RoundedBox body = frame.Body(kRadius);
    SkinCanvas& canvas = frame.Canvas();
    // Painted first so that the rim covers its upper part. What shows under the row is 4 pixels
    // deep for a plain row and 3 for an unmet one, whose rim is wider.
    canvas.Fill(body.Grown(1.0f).Moved({0.0f, 5.0f}), VerticalPaint::Solid(palette::kRowShade));
    canvas.Fill(body.Grown(rim), VerticalPaint::Solid(unmet ? palette::kUnmetRim : palette::kRowRim));
    canvas.Fill(body, VerticalPaint::Between(frame.Row(0), frame.Row(1),
                                             {unmet ? palette::kUnmetTop : palette::kRowTop,
                                              unmet ? palette::kUnmetBottom : palette::kRowBottom}));
    const float corner = kRadius + 2.0f;
    return frame.Finish({corner, corner, corner, corner});
}

SkinPicture Tile(Skin skin) {
    if (skin == Skin::TileInkPlain) {
        constexpr float kRadius = 14.0f;
        SkinFrame frame({84.0f, 76.0f}, {1, 1, 1, 1});
        const RoundedBox body = frame.Body(kRadius);
        frame.Canvas().Fill(body, VerticalPaint::Between(frame.Row(0), frame.Row(1), {kInkTop, kInkBottom}));
        PaintTopLight(frame.Canvas(), body, 2.0f, kWhite.WithAlpha(0.15f));
        const float corner = kRadius + 2.0f;
        return frame.Finish({corner, corner, corner, corner});
    }
    // TileInk matches none of the tests below and keeps this ink gradient.
    Gradient face{kInkTop, kInkBottom};
    if (skin == Skin::TileBlue) face = {Colour::Hex(0x4A86D0), Colour::Hex(0x24467F)};
    if (skin == Skin::TileGreen) face = {Colour::Hex(0x56A552), Colour::Hex(0x245C32)};
    if (skin == Skin::TilePurple) face = {Colour::Hex(0x9460C0), Colour::Hex(0x482A78)};
    constexpr float kRadius = 22.0f;  // 15% of the 150 tile
    // The outermost layer is grown by 6, plus a pixel to spare.
    SkinFrame frame({150.0f, 150.0f}, {7, 7, 7, 7});
    const RoundedBox body = frame.Body(kRadius);
    SkinCanvas& canvas = frame.Canvas();
    // Each layer covers the middle of the one before: 2 pixels of dark edge stay visible outside 4
    // pixels of brass.
    canvas.Fill(body.Grown(6.0f), VerticalPaint::Solid(Colour::Hex(0x5A3C1A)));
    canvas.Fill(body.Grown(4.0f), VerticalPaint::Solid(palette::kBrass));
    canvas.Fill(body, VerticalPaint::Between(frame.Row(0), frame.Row(1), {face.top, face.bottom}));
    PaintTopLight(canvas, body, 3.0f, kWhite.WithAlpha(0.27f));
    const float corner = kRadius + 2.0f;
    return frame.Finish({corner, corner, corner, corner});
}

SkinPicture Tab(Skin skin) {
    constexpr float kRadius = 24.0f;
    const bool active = skin == Skin::TabActive;
    // There is no room below, so the tab's square bottom lies on the picture's edge and can meet
    // what stands under it without a gap. The active tab is 10 taller.
    SkinFrame frame({72.0f, active ? 134.0f : 124.0f}, {1, 0, 1, 1});
    const RoundedBox body = frame.Body(kRadius, 0.0f);
    SkinCanvas& canvas = frame.Canvas();
    if (active) {
        // The blend is complete 60% of the way down, at the colour a parchment panel starts with
        // at its top.
        canvas.Fill(body,
                    VerticalPaint::Between(frame.Row(0), frame.Row(0.6f), {palette::kRowTop, palette::kParchmentTop}));
        PaintTopLight(canvas, body, 7.0f, palette::kBrass);
    } else {
        canvas.Fill(body, VerticalPaint::Between(frame.Row(0), frame.Row(1), {kInkTop, kInkBottom}));
        PaintTopLight(canvas, body, 3.0f, kWhite.WithAlpha(0.19f));
    }
    const float corner = kRadius + 2.0f;
    // The brass band is the body less a copy moved down by 7, so its lower curve ends at 24 + 7 =
    // 31; a top corner of 26 + 6 = 32 holds all of it. The square bottom needs just 4.
    return frame.Finish({corner, 4.0f, corner, corner + 6.0f});
}

SkinPicture Sunken(Skin skin) {
    const bool pill = skin == Skin::Track || skin == Skin::TrackFill || skin == Skin::Plate;
    // ProgressFill is 40 tall, the three pills 56, and Well and Field 72. A pill's radius is then
    // half its height, 28.
    const float height = skin == Skin::ProgressFill ? 40.0f : pill ? 56.0f : 72.0f;
    const float radius = pill ? height / 2.0f : skin == Skin::ProgressFill ? 14.0f : 18.0f;
    // The bottom has 3 because the default branch paints a light moved down by 2; the 2 on the
    // other sides is what Field's rim takes up.
    SkinFrame frame({pill ? 96.0f : 72.0f, height}, {2, 3, 2, 2});
    const RoundedBox body = frame.Body(radius);
    SkinCanvas& canvas = frame.Canvas();
    switch (skin) {
        case Skin::ProgressFill:
        case Skin::TrackFill:
            canvas.Fill(body, VerticalPaint::Between(frame.Row(0), frame.Row(1),
                                                     {palette::kGo.faceTop, palette::kGo.faceBottom}));
            PaintTopLight(canvas, body, 3.0f, Colour::Hex(0x9BE07A));
            break;
        case Skin::Field:
            canvas.Fill(body.Grown(2.0f), VerticalPaint::Solid(palette::kRowRim));
            canvas.Fill(body, VerticalPaint::Solid(palette::kRowTop));
            canvas.InsetShadow(body, {0.0f, 3.0f}, 5.0f, Colour::Hex(0x5A3C1A, 0.25f));
            break;
        default:
            // A dark sunken field, a faint light along its lower lip.
            canvas.Fill(body.Moved({0.0f, 2.0f}), VerticalPaint::Solid(kWhite.WithAlpha(0.15f)));
            // This covers the light just painted except for its lowest 2 pixels, so the order of
            // the two fills matters.
            canvas.Fill(body, VerticalPaint::Solid(palette::kWell));
            canvas.InsetShadow(body, {0.0f, 4.0f}, 6.0f, Colour::Hex(0x000000, 0.53f));
            // The fade is the only difference between Plate and Track. It names no shape and comes
            // last, once all the layers are down.
            if (skin == Skin::Plate) canvas.Fade(0.88f);
            break;
    }
    // A pill's ends are whole half-circles: its height never stretches.
    const float corner = radius + 2.0f;
    // For a pill, 28 above and 28 below use up its 56 rows. ProgressFill instead has a corner of
    // 16 on all sides, which leaves 8 of its 40 rows to stretch.
    const float vertical = pill ? height / 2.0f : corner;
    return frame.Finish({corner, vertical, corner, vertical});
}

}  // namespace art::recipes
