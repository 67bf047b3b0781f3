#include "app/features/feature_wiring.h"
#include "city/buildings/building_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "progression/research/research_manager.h"
#include "progression/research_book/book_of_knowledge1.h"
#include "progression/research_screen/lesson_icons.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_layout.h"

namespace app {

// Research puts its book into the gameplay scene: the screen's manager beside the others, the book's pages in
// the research manager's hands, and its own panel in the Academy's building screen.
void WireResearch(FeatureWiring& wiring) {
    auto* research = wiring.managers.GetComponent<progression::ResearchManager>();
    if (research == nullptr) {
        engine::LogError("WireResearch: no research manager; the book is not built");
        return;
    }
    progression::ResearchScreen& screen = progression::BuildResearchScreen(wiring.scene, wiring.managers);
    research->pagesParent = screen.bookOfKnowledge->Owner();
    research->lessonKeyToSpriteList = progression::LessonIcons();
    research->tierInfoSprite = progression::TierPictures();
    screen.HookIntoResearch();

    // What the book takes the place of: the bars, the castle view's camera, badges and touch surface.
    screen.gamePlayObjects.emplace_back(wiring.bars);
    for (const char* root : {"Castle Camera", "Village Camera", "City Badges", "Gesture Canvas"}) {
        if (engine::Object* found = wiring.scene.FindRoot(root)) screen.gamePlayObjects.emplace_back(*found);
    }

    auto* buildings = wiring.managers.GetComponentInChildren<city::BuildingManager>(true);
    if (buildings == nullptr) {
        engine::LogError("WireResearch: the city has no building manager; the Academy offers no research");
        return;
    }
    for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
        if (panel != nullptr && entry.building_id == "Academy") progression::BuildAcademyPanel(*panel, screen);
    }
}

}  // namespace app
