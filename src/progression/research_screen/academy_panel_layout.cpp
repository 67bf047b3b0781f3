// The Academy's own panel in its building screen: a word on research and the way into the book.

#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_layout.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace progression {

engine::Object& BuildAcademyPanel(engine::Object& parent, ResearchScreen& screen) {
    engine::Object& column = parent;  // the building screen gives each own panel as a column
    engine::Label& about =
        kit::Text(column, "Open the Book of Knowledge to choose the next lesson.", kit::theme::text::kBody);
    kit::FixSize(about.Owner(), 110.0f);
    const engine::Handle<ResearchScreen> owner(screen);
    engine::Button& open = kit::PrimaryButton(column, "Research", [owner] {
        if (ResearchScreen* live = owner.TryGet()) live->OpenLegitResearchScene();
    });
    open.Owner().SetName("Open Research");
    return column;
}

}  // namespace progression
