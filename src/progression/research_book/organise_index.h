#pragma once
// One lesson entry of the research book's index: its number (chapter.lesson, such as 3.4), its name, and the
// button that turns the book to the lesson's page.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ui {
class ButtonMod0;
}

namespace progression {

class OrganiseIndex final : public engine::Component {
public:
    engine::Handle<engine::Label> pageNo;
    engine::Handle<engine::Label> LessonName;
    engine::Handle<ui::ButtonMod0> lessonTravelButton;
};

}  // namespace progression
