#pragma once
// A label whose text is set through AssignTextValue. The label is found when the object is made: the text
// widget three levels down, through the first child at each level (the skin, its plate, the text).

#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace ui {

class AssignText final : public engine::Component {
public:
    engine::Handle<engine::Label> textComp;

    void AssignTextValue(std::string_view value);
    void Awake() override;

private:
    void FindText();
};

}  // namespace ui
