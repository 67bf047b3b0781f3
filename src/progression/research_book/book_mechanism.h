#pragma once
// Sizes two facing boards to half the book's width each, the right one starting at the spine. Both are
// anchored at the book's left edge with their pivots on their own left edges.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace progression {

class BookMechanism final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> parentOfLeaves;
    engine::Handle<engine::RectTransform> leftPage;
    engine::Handle<engine::RectTransform> rightPage;
    float parentWidth = 0.0f;

    void Start() override;
};

}  // namespace progression
