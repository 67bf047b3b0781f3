#pragma once
// What every page of the research book carries: the button that turns the book one spread, the lesson's level
// state, and the content that a blank page hides.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

namespace progression {

class LessonUIData;

class TierScriptGetter final : public engine::Component {
public:
    engine::Handle<engine::Button> travelBookButton;
    engine::Handle<LessonUIData> lessonUIDataScripts;
    engine::Handle<engine::Object> holder;
    engine::Handle<engine::Image> lessonIcon;  // the lesson's picture at the head of the page
};

}  // namespace progression
