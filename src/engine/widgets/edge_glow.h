#pragma once
// A glow along the inside of a widget's rectangle, strongest at the edge and fading to nothing `depth` units in,
// in its colour; the middle stays clear. Drawn as bands of plain colour. It never takes a touch.

#include "engine/widgets/widget.h"

namespace engine {

class EdgeGlow final : public CloneableComponent<EdgeGlow, Graphic> {
public:
    EdgeGlow() { raycastTarget = false; }

    float depth = 160.0f;  // canvas units from the edge to where the glow is gone
    int bands = 24;

    void Fill(UiPainter& painter, const RectTransform& rect) override;
    bool HitTest(const RectTransform& rect, glm::vec2 local) const override;
};

}  // namespace engine
