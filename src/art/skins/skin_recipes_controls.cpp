// Buttons, round buttons, badges and the small brass ornaments.
#include "art/skins/skin_frame.h"

namespace art::recipes {
namespace {

constexpr Colour kWhite = Colour::Hex(0xFFFFFF);

// Pressed and round variants share the colours of their kind, as pressing alters only the lip and
// the shadow. Skins not listed, such as ButtonPlain and RoundPlain, fall to kPlain. The result
// refers to a palette constant, so it outlives the call.
const palette::ButtonColours& ColoursOf(Skin skin) {
    switch (skin) {
        case Skin::ButtonGo:
        case Skin::ButtonGoPressed:
        case Skin::RoundGo:
            return palette::kGo;
        case Skin::ButtonStop:
        case Skin::ButtonStopPressed:
        case Skin::RoundStop:
            return palette::kStop;
        case Skin::ButtonGold:
        case Skin::ButtonGoldPressed:
        case Skin::RoundGold:
            return palette::kSpendGold;
        case Skin::ButtonDisabled:
        case Skin::RoundDisabled:
            return palette::kDisabled;
        default:
            return palette::kPlain;
    }
}

bool Pressed(Skin skin) {
    return skin == Skin::ButtonGoPressed || skin == Skin::ButtonPlainPressed || skin == Skin::ButtonStopPressed ||
           skin == Skin::ButtonGoldPressed;
}

// A face with its lip (a darker band along the bottom) and top light.
void PaintFace(SkinCanvas& canvas, const RoundedBox& face, const palette::ButtonColours& colours, float lip,
               float light) {
    canvas.Fill(face, VerticalPaint::Between(face.origin.y, face.origin.y + face.size.y,
                                             {colours.faceTop, colours.faceBottom}));
    // The copy raised by lip covers the face except along its bottom, and the band is that
    // remainder, so it follows the rounded corners. With no lip the two shapes would coincide and
    // there is nothing to paint.
    if (lip > 0.0f) canvas.FillBand(face, face.Moved({0.0f, -lip}), VerticalPaint::Solid(colours.lip));
    PaintTopLight(canvas, face, light, kWhite.WithAlpha(0.4f));
}

}  // namespace

// Layers go from back to front: shadow, outline, face. The face hides the middle of the outline,
// which leaves a ring 4 pixels wide.
SkinPicture Button(Skin skin) {
    constexpr float kRadius = 26.0f;
    constexpr float kOutline = 4.0f;
    const palette::ButtonColours& colours = ColoursOf(skin);
    const bool disabled = skin == Skin::ButtonDisabled;
    // The room is worked out for the resting drop of 9 even when the button is pressed, so both
    // states have the same canvas and outset and a swap does not shift the button. It comes to 21
    // at the sides, 30 below and 12 above, a canvas of 114 by 178.
    SkinFrame frame({72.0f, 136.0f}, Outset::ForShadow(12.0f, 2.0f, 9.0f, kOutline));
    const RoundedBox face = frame.Body(kRadius);
    SkinCanvas& canvas = frame.Canvas();
    // The growth of 2 is the spread given to ForShadow above; the two must change together or the
    // shadow may be cut off.
    canvas.DropShadow(face.Grown(2.0f), {0.0f, Pressed(skin) ? 5.0f : 9.0f}, 12.0f,
                      Colour::Hex(0x000000, disabled ? 0.2f : 0.33f));
    canvas.Fill(face.Grown(kOutline), VerticalPaint::Solid(colours.outline));
    // A pressed button has a lip of 4 instead of 10, and its shadow drops 5 instead of 9, so the
    // face seems to sink.
    PaintFace(canvas, face, colours, disabled ? 0.0f : Pressed(skin) ? 4.0f : 10.0f, 4.0f);
    // At 28 the corner holds the whole curve and the 10-pixel lip, so neither is stretched. The
    // body keeps 72 - 56 = 16 columns and 136 - 56 = 80 rows that can be.
    const float corner = kRadius + 2.0f;
    return frame.Finish({corner, corner, corner, corner});
}

SkinPicture RoundButton(Skin skin) {
    constexpr float kDiameter = 92.0f;
    // Spread 4 and ring 7 repeat what PaintBrassRim draws: a shadow cast from the body grown by 4
    // and a dark edge grown by 7. Blur 10 and drop 8 are passed to it again below.
    SkinFrame frame({kDiameter, kDiameter}, Outset::ForShadow(10.0f, 4.0f, 8.0f, 7.0f));
    const RoundedBox face = frame.Body(kDiameter / 2.0f);
    PaintBrassRim(frame.Canvas(), face, 8.0f, 10.0f, Colour::Hex(0x000000, 0.4f));
    PaintFace(frame.Canvas(), face, ColoursOf(skin), skin == Skin::RoundDisabled ? 0.0f : 7.0f, 4.0f);
    // Fixed, because stretching would turn the circle into an oval.
    return frame.FinishFixed();
}

SkinPicture Badge(Skin skin) {
    if (skin == Skin::BadgeLevel) {
        // An ink shield: small top corners, round bottom, a brass line round it.
        SkinFrame frame({42.0f, 42.0f}, Outset::ForShadow(6.0f, 3.0f, 4.0f, 3.0f));
        // The bottom radius is half of the 42 width, so the two lower corners meet in a half
        // circle.
        const RoundedBox body = frame.Body(9.0f, 21.0f);
        SkinCanvas& canvas = frame.Canvas();
        canvas.DropShadow(body.Grown(3.0f), {0.0f, 4.0f}, 6.0f, Colour::Hex(0x000000, 0.33f));
        canvas.Fill(body.Grown(3.0f), VerticalPaint::Solid(Colour::Hex(0xE2C070)));
        canvas.Fill(body, VerticalPaint::Between(frame.Row(0), frame.Row(1), {palette::kInkTop, palette::kInkBottom}));
        // This leaves 2 columns and 1 row of the body to stretch.
        return frame.Finish({20.0f, 21.0f, 20.0f, 20.0f});
    }
    SkinFrame frame({54.0f, 54.0f}, Outset::ForShadow(6.0f, 2.0f, 4.0f, 3.0f));
    const RoundedBox body = frame.Body(27.0f);
    SkinCanvas& canvas = frame.Canvas();
    canvas.DropShadow(body.Grown(3.0f), {0.0f, 4.0f}, 6.0f, Colour::Hex(0x000000, 0.44f));
    canvas.Fill(body.Grown(3.0f), VerticalPaint::Solid(palette::kTextOnInk));
    canvas.Fill(body,
                VerticalPaint::Between(frame.Row(0), frame.Row(1), {Colour::Hex(0xD23C30), Colour::Hex(0xA82620)}));
    // One less than the radius of 27: corners of 27 would meet and leave nothing to stretch, while
    // 26 leaves 2 pixels each way.
    return frame.Finish({26.0f, 26.0f, 26.0f, 26.0f});
}

SkinPicture Ornament(Skin skin) {
    switch (skin) {
        case Skin::BrassLine: {
            // There is room above and below only, so the dark edge, though grown on all sides,
            // does not show at the line's two ends.
            SkinFrame frame({16.0f, 8.0f}, {0, 2, 0, 2});
            const RoundedBox line = frame.Body(0.0f);
            frame.Canvas().Fill(line.Grown(2.0f), VerticalPaint::Solid(palette::kEdge));
            frame.Canvas().Fill(line,
                                VerticalPaint::Between(frame.Row(0), frame.Row(1),
                                                       {palette::kBrassLight, palette::kBrass, palette::kBrassDark}));
            // With the outset added, the border comes to 2 on all four sides, which keeps the dark
            // edge at its own thickness.
            return frame.Finish({2.0f, 0.0f, 2.0f, 0.0f});
        }
        case Skin::BrassStud: {
            SkinFrame frame({26.0f, 26.0f}, {4, 4, 4, 4});
            const glm::vec2 centre = frame.Origin() + frame.Size() * 0.5f;
            // 17 is half of the 34-pixel canvas and 13 half of the 26-pixel body, so the dark
            // diamond shows as an edge round the brass one.
            frame.Canvas().FillDiamond(centre, 17.0f, VerticalPaint::Solid(palette::kEdge));
            frame.Canvas().FillDiamond(
                centre, 13.0f,
                VerticalPaint::Between(frame.Row(0), frame.Row(1),
                                       {palette::kBrassLight, palette::kBrass, palette::kBrassDark}));
            return frame.FinishFixed();
        }
        case Skin::Knob: {
            // Spread is 0 because the shadow is cast from the knob itself, not from a grown copy;
            // ring 3 is the dark edge.
            SkinFrame frame({56.0f, 56.0f}, Outset::ForShadow(8.0f, 0.0f, 4.0f, 3.0f));
            const RoundedBox knob = frame.Body(28.0f);
            frame.Canvas().DropShadow(knob, {0.0f, 4.0f}, 8.0f, Colour::Hex(0x000000, 0.45f));
            frame.Canvas().Fill(knob.Grown(3.0f), VerticalPaint::Solid(palette::kEdge));
            frame.Canvas().Fill(knob,
                                VerticalPaint::Between(frame.Row(0), frame.Row(1),
                                                       {palette::kBrassLight, palette::kBrass, palette::kBrassDark}));
            PaintTopLight(frame.Canvas(), knob, 3.0f, kWhite.WithAlpha(0.45f));
            return frame.FinishFixed();
        }
        case Skin::CoinDisc: {
            // The bottom has 3 because the pale disc is moved down by 2.
            SkinFrame frame({60.0f, 60.0f}, {1, 3, 1, 1});
            const RoundedBox disc = frame.Body(30.0f);
            // The dark disc painted next covers this one except for a thin crescent along the
            // bottom.
            frame.Canvas().Fill(disc.Moved({0.0f, 2.0f}), VerticalPaint::Solid(Colour::Hex(0xFFF0B0)));
            frame.Canvas().Fill(disc, VerticalPaint::Solid(Colour::Hex(0x5A3408)));
            return frame.FinishFixed();
        }
        case Skin::Divider: {
            // Fades from brass to nothing, left to right; drawn whole, stretched to the line's length.
            SkinFrame frame({256.0f, 3.0f}, {0, 0, 0, 0});
            for (int x = 0; x < 256; ++x) {
                // Dividing by 255, not 256, makes column 0 fully opaque and column 255 fully
                // clear.
                const float t = static_cast<float>(x) / 255.0f;
                // The column is given in canvas coordinates, which match the body's here only
                // because the outset is zero.
                const RoundedBox column{{static_cast<float>(x), 0.0f}, {1.0f, 3.0f}, 0.0f, 0.0f};
                frame.Canvas().Fill(column, VerticalPaint::Solid(palette::kBrassLine.WithAlpha(1.0f - t)));
            }
            // No border on a picture that is not fixed marks it as stretched whole;
            // SkinAtlas::Paint tests for exactly that pair.
            return frame.Finish(glm::vec4(0.0f));
        }
        default: {
            // The page and bar fills: a plain gradient, drawn whole.
            const bool ink = skin == Skin::InkFill;
            SkinFrame frame({4.0f, 256.0f}, {0, 0, 0, 0});
            frame.Canvas().Fill(frame.Body(0.0f),
                                VerticalPaint::Between(frame.Row(0), frame.Row(1),
                                                       {ink ? palette::kInkTop : palette::kParchmentTop,
                                                        ink ? palette::kInkBottom : palette::kParchmentBottom}));
            return frame.Finish(glm::vec4(0.0f));
        }
    }
}

}  // namespace art::recipes
