#pragma once
// Sits on each cell of a tree graph: the cell's label, the container its link lines hang from, and the cells
// of its node's children (filled as the links are drawn; what unlocks through them is the screen's affair).

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

class TextAndNeighBorGetter final : public engine::Component {
public:
    engine::Handle<engine::Label> uiText;
    engine::Handle<engine::RectTransform> extenders;
    std::vector<engine::Handle<engine::Object>> myUnlockables;
};

}  // namespace ui
