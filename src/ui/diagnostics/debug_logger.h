#pragma once
// A place to hang a developer's log call; it logs nothing.

#include <string_view>

#include "engine/scene/component.h"

namespace ui {

class DebugLogger final : public engine::Component {
public:
    void DebugLogRhen(std::string_view) {}
};

}  // namespace ui
