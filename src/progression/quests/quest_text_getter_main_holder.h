#pragma once
// A quest heading whose arrow opens and closes its sub-category lines.

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

namespace progression {

class QuestTextGetterSubCat;

class QuestTextGetterMainHolder final : public engine::Component {
public:
    engine::Handle<engine::Label> mainQuestText;
    engine::Handle<engine::Label> QuestCompletedText;
    engine::Handle<engine::Object> arrowButtonTransform;
    std::vector<engine::Handle<QuestTextGetterSubCat>> subCatList;
    engine::Handle<engine::Button> dropDownButton;
    bool isOpen = false;

    // Shows the lines and turns the arrow down when closed; hides them and turns it back when open.
    void DropDown();
};

}  // namespace progression
