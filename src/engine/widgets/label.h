#pragma once
// Text in a widget's rectangle. Markup is off unless `style.markup` is set, and must stay off for text from the
// server or another player, which is always drawn as it came.
//
// The label lays its text out only when the text, its style or its rectangle's size change, and rasterises at
// the size it covers on screen, snapped to whole pixels, so text stays crisp at any canvas scale. Scaled or
// turned on its own, it draws those same glyphs transformed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class Label final : public CloneableComponent<Label, Graphic> {
public:
    Label();
    std::uint16_t Roles() const override { return kRoleGraphic | kRoleLayoutSource; }

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // The typeface, size, alignment, wrapping and markup flag; the colour is the graphic's `color`.
    TextSettings style;

    void Fill(UiPainter& painter, const RectTransform& rect) override;
    LayoutSizes Measure(int axis, float width) override;
    bool LayoutInputsChanged() override;
    // The size its text wants: on one line, or wrapped within `width` when it is above 0.
    glm::vec2 PreferredSize(float width = 0.0f) { return {Measure(0, 0.0f).preferred, Measure(1, width).preferred}; }

    // The text laid out in the rectangle it was last drawn in (or `box`, when given).
    const TextLayout& Layout(glm::vec2 box);
    const TextLayout& LastLayout() const { return layout_; }
    // Times the text was laid out, to draw or to measure: a test's window on the cache.
    int LayoutCount() const { return layoutCount_; }

private:
    bool Refresh(glm::vec2 box);

    std::string text_;
    std::uint64_t version_ = 1;
    TextLayout layout_;
    std::uint64_t laidVersion_ = 0;
    TextSettings laidStyle_;
    glm::vec2 laidBox_{-1.0f};
    // A layout group asks for both axes every pass: the width on one line, and the height wrapped within a
    // width, which one pass may ask at no width and at the width it then gives. The text on one line answers
    // the width, and the height at no width or at any width it fits in; only a narrower width lays it out
    // wrapped. Each keeps its answer until the text, its style or that width change.
    struct OneLine {
        std::uint64_t version = 0;
        TextSettings style;
        glm::vec2 size{0.0f};
    };
    struct Wrapped {
        std::uint64_t version = 0;
        TextSettings style;
        float width = -1.0f;
        float height = 0.0f;
    };
    TextLayout measure_;
    OneLine oneLine_;
    Wrapped wrapped_;
    std::vector<const AtlasGlyph*> atlasGlyphs_;
    float atlasScale_ = 0.0f;
    bool atlasDirty_ = true;
    int layoutCount_ = 0;
    SeenSettings<TextSettings> seenStyle_;
};

}  // namespace engine
