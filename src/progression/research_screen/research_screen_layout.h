#pragma once
// The research screen's scene: the landscape book on its desk, the index and title spread, the lesson page
// templates, the detail screen, the bar of the running research, the fade, and the Academy's own panel.

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace progression {

class ResearchScreen;

// Builds the screen (hidden) as its own root of `scene`, and the screen's manager on `managers`.
ResearchScreen& BuildResearchScreen(engine::Scene& scene, engine::Object& managers);

// The lesson page templates, the index entries and the first spread (in research_page_layout.cpp).
void BuildBookPages(engine::Object& pages, ResearchScreen& screen);
// The detail screen over the book (in research_detail_layout.cpp).
void BuildResearchDetail(engine::Object& canvasRoot, ResearchScreen& screen);
// The Academy's panel in its building screen: what the Academy does, and the way into the book.
engine::Object& BuildAcademyPanel(engine::Object& parent, ResearchScreen& screen);

}  // namespace progression
