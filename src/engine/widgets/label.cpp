/*
 * Lays text out, answers how large it wants to be, and draws its glyphs. SetText raises a version
 * number, and that version, the style and a box or width together key the cached results, so
 * asking again with nothing changed costs a comparison. Drawing takes the layout from Refresh and
 * a parallel list of atlas glyphs, while Measure builds in a layout of its own and leaves the
 * drawn one alone.
 */
#include "engine/widgets/label.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_painter.h"
#include "engine/widgets/ui_system.h"

namespace engine {
namespace {
TextSettings ForLayout(const TextSettings& style) {
    TextSettings settings = style;
    settings.color = 0;  // the label's colour is applied as it draws, so a colour change lays nothing out
    return settings;
}
}  // namespace

Label::Label() { raycastTarget = false; }

// Raising the version puts the drawn layout and both measured sizes out of date at once; equal
// text returns early and keeps all three.
void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    ++version_;
    if (Object* owner = TryOwner()) owner->MarkLayoutChanged();
}

bool Label::LayoutInputsChanged() { return seenStyle_.Changed(ForLayout(style)); }

bool Label::Refresh(glm::vec2 box) {
    if (laidVersion_ == version_ && laidBox_ == box && laidStyle_ == style) return false;
    UiSystem* ui = UiSystem::TryCurrent();
    // The keys are left as they were, so the next call made with a UiSystem tries again.
    if (ui == nullptr) return false;
    layout_.Build(ui->Fonts(), text_, ForLayout(style), box);
    laidVersion_ = version_;
    laidBox_ = box;
    laidStyle_ = style;
    ++layoutCount_;
    atlasDirty_ = true;
    return true;
}

const TextLayout& Label::Layout(glm::vec2 box) {
    Refresh(box);
    return layout_;
}

LayoutSizes Label::Measure(int axis, float width) {
    UiSystem* ui = UiSystem::TryCurrent();
    if (ui == nullptr) return {};
    if (axis != 0 && axis != 1) return {};
    TextSettings settings = ForLayout(style);
    settings.bestFit = false;
    if (oneLine_.version != version_ || oneLine_.style != style) {
        measure_.Build(ui->Fonts(), text_, settings, {0.0f, 0.0f});
        // Rounded up so that a box given this size is not narrower than the text: 99.2 becomes
        // 100.
        oneLine_ = {version_, style, glm::ceil(measure_.Measured())};
        ++layoutCount_;
    }
    // With one line of 240 by 30, the height at width 0 or 300 is 30 with no wrapping; at width
    // 100 the text is laid out wrapped.
    if (axis == 0 || width <= 0.0f || width >= oneLine_.size.x) return {0.0f, oneLine_.size[axis], 0.0f};
    if (wrapped_.version != version_ || wrapped_.style != style || wrapped_.width != width) {
        measure_.Build(ui->Fonts(), text_, settings, {width, 0.0f});
        wrapped_ = {version_, style, width, std::ceil(measure_.Measured().y)};
        ++layoutCount_;
    }
    return {0.0f, wrapped_.height, 0.0f};
}

void Label::Fill(UiPainter& painter, const RectTransform& rect) {
    UiSystem* ui = UiSystem::TryCurrent();
    if (ui == nullptr || text_.empty()) return;
    Refresh(rect.Size());
    const auto& glyphs = layout_.Glyphs();
    // Glyphs are rasterised at the canvas's scale. A label that is itself scaled or turned (a pressed button,
    // a popup growing in) draws those glyphs transformed, read through the atlas's mipmaps, rather than
    // rasterising every size an animation passes through.
    const float scale = glm::length(glm::vec2(painter.CanvasToPixels()[0]));
    if (scale <= 0.0f || painter.PixelScale() <= 0.0f) return;
    // Size 20 at scale 1.5 asks the atlas for 30. The pointers are kept between draws until the
    // layout or the scale changes.
    if (atlasDirty_ || atlasScale_ != scale) {
        atlasGlyphs_.resize(glyphs.size());
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            atlasGlyphs_[i] = &ui->Atlas().Get(glyphs[i].face, glyphs[i].glyph, glyphs[i].size * scale);
        }
        atlasScale_ = scale;
        atlasDirty_ = false;
    }
    const std::uint32_t own = PackColor(DrawColor());
    const glm::vec4 tintColor = tint;
    const glm::vec2 topLeft{rect.Rect().min.x, rect.Rect().Max().y};
    const bool aligned = painter.AxisAligned() && std::abs(painter.PixelScale() - scale) < 1e-4f * scale;
    const glm::vec2 origin = painter.ToPixels(topLeft);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const AtlasGlyph& atlas = *atlasGlyphs_[i];
        if (!atlas.texture) continue;
        const LaidGlyph& glyph = glyphs[i];
        // A glyph with a colour of its own takes the tint but only the alpha of the label's
        // colour, so it still fades with the label.
        const std::uint32_t drawn =
            glyph.color == 0
                ? own
                : PackColor(UnpackColor(glyph.color) * glm::vec4(glm::vec3(tintColor), tintColor.a * color.a));
        if (aligned) {
            // Whole pixels for the pen, so each glyph's texels land on the screen's pixels.
            const glm::vec2 pen{std::round(origin.x + glyph.x * scale), std::round(origin.y + glyph.baseline * scale)};
            painter.PixelQuad(atlas.texture, UiShading::Glyph, pen + atlas.offset, atlas.size, atlas.uv, drawn);
        } else {
            const glm::vec2 pen{topLeft.x + glyph.x, topLeft.y - glyph.baseline};
            // Atlas offsets and sizes are pixels with y down, the canvas has y up. At scale 2, an
            // offset of -20 and a height of 24 span from 2 below the baseline to 10 above it.
            const glm::vec2 lo{pen.x + atlas.offset.x / scale, pen.y - (atlas.offset.y + atlas.size.y) / scale};
            const glm::vec2 hi{lo.x + atlas.size.x / scale, pen.y - atlas.offset.y / scale};
            const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
            const glm::vec2 uvs[4] = {
                {atlas.uv.x, atlas.uv.w}, {atlas.uv.x, atlas.uv.y}, {atlas.uv.z, atlas.uv.y}, {atlas.uv.z, atlas.uv.w}};
            painter.Quad(atlas.texture, UiShading::Glyph, corners, uvs, drawn);
        }
    }
}

}  // namespace engine
