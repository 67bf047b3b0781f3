#pragma once
// A sprite (or, without one, a plain colour) drawn in a widget's rectangle: stretched, nine-sliced, or filled
// as a bar or a ring, tinted by its colour.

#include <functional>

#include "engine/render/sprite.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget.h"

namespace engine {

class Image final : public CloneableComponent<Image, Graphic> {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial };

    // A simple or filled image with a sprite asks layouts for the sprite's size; a plain colour or a sliced
    // skin asks for the size it was given.
    std::uint16_t Roles() const override {
        return kRoleGraphic | ((sprite && type != Type::Sliced) ? kRoleLayoutSource : 0);
    }

    Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;    // 0..1; a bar from the left or the foot, a ring clockwise from the top
    bool fillReversed = false;  // from the right, the top, or counter-clockwise
    bool fillCenter = true;     // a sliced image without its middle is a frame

    // Touches on pixels below this alpha pass through (0: the whole rectangle takes them). Needs
    // `alphaAt`, which reads the sprite's alpha at a texture coordinate (the art layer keeps the pixels).
    float alphaHitThreshold = 0.0f;
    std::function<float(glm::vec2 uv)> alphaAt;

    void Fill(UiPainter& painter, const RectTransform& rect) override;
    bool HitTest(const RectTransform& rect, glm::vec2 local) const override;
    LayoutSizes Measure(int axis, float width) override;
    bool LayoutInputsChanged() override;

    // The sprite's own size in canvas units.
    glm::vec2 NativeSize() const;

private:
    struct Sizing {
        std::uint16_t roles;
        glm::vec2 nativeSize;
        bool operator==(const Sizing&) const = default;
    };
    SeenSettings<Sizing> seenSizing_;

    UiRect DrawRect(const RectTransform& rect) const;
    void FillSliced(UiPainter& painter, const UiRect& area, std::uint32_t color);
    void FillBar(UiPainter& painter, const UiRect& area, std::uint32_t color);
    void FillRadial(UiPainter& painter, const UiRect& area, std::uint32_t color);
};

}  // namespace engine
