#pragma once
// A sprite stretched over a widget's rectangle with its corners rounded off, drawn as one fan: a picture set in
// a frame whose rim is rounded too.

#include "engine/render/sprite.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget.h"

namespace engine {

class RoundedImage final : public CloneableComponent<RoundedImage, Graphic> {
public:
    Sprite sprite;
    float radius = 0.0f;  // canvas units; no more than half the shorter side is used

    void Fill(UiPainter& painter, const RectTransform& rect) override;

    // Points along each corner's arc.
    static constexpr int kArcPoints = 8;
};

}  // namespace engine
