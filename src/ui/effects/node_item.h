#pragma once
// One entry of a linked row of hero portraits: the hero it shows, its neighbours and its icon. The hero record
// belongs to the army, which the toolkit cannot name, so it is kept as it was given (read it back with
// std::any_cast to the army's hero type).

#include <any>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace ui {

class NodeItem final : public engine::Component {
public:
    std::any item;
    engine::Handle<NodeItem> nextItem;
    engine::Handle<NodeItem> prevItem;
    engine::Handle<engine::Image> ico;
};

}  // namespace ui
