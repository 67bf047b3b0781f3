#pragma once
// Overrides the sizes a layout group reads off a child. A negative value leaves that size to the child.

#include "engine/widgets/widget.h"

namespace engine {

class LayoutElement final : public CloneableComponent<LayoutElement, Widget> {
public:
    std::uint16_t Roles() const override { return kRoleLayoutElement; }
    bool ignoreLayout = false;  // placed by its own anchors, not by the group
    float minWidth = -1.0f, minHeight = -1.0f;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;

    bool LayoutInputsChanged() override {
        return seen_.Changed(
            {ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight});
    }

private:
    struct Values {
        bool ignoreLayout;
        float minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight;
        bool operator==(const Values&) const = default;
    };
    SeenSettings<Values> seen_;
};

}  // namespace engine
