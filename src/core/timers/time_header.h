#pragma once
// On a timer list panel: the header's selected-state marker and the container of the panel's rows, from which
// the engine tells whether the row going is the open panel's last.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace core {

class TimeHeader final : public engine::Component {
public:
    engine::Handle<engine::Object> timeHeaderSelectionObj;
    engine::Handle<engine::Object> parentContent;

    // The panel is shown and only the row now going is left in it. A row asked to be destroyed still counts
    // until the end of its frame.
    bool HasNoTimerAndIsOpenWhenTimerFinished() const {
        const engine::Object* marker = timeHeaderSelectionObj.TryGet();
        const engine::Object* content = parentContent.TryGet();
        if (marker == nullptr || content == nullptr) return false;
        std::size_t rows = 0;
        for (const engine::Object& row : content->Children()) rows += row.PendingDestroy() ? 0 : 1;
        return marker->ActiveInHierarchy() && rows == 1;
    }
};

}  // namespace core
