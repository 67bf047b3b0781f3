/*
 * Builds the research book from the research table and swaps it with the castle view behind a
 * fading veil. HookIntoResearch lends the research manager two callbacks: MakeLessonPage makes the
 * pages one by one, then ConstructBook adds the index and starts the book widget. The order in
 * which pages join the book's allPages gives the page numbers that the index jumps to. Opening and
 * closing share the FadeIn coroutine under one task name, so a new change replaces a running one.
 */
#include "progression/research_screen/research_screen.h"

#include <stdexcept>
#include <string>

#include "art/icons/icons.h"
#include "city/buildings/building_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/screen_orientation.h"
#include "progression/research/enum_text.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/research_manager.h"
#include "progression/research_book/book_of_knowledge1.h"
#include "progression/research_book/organise_index.h"
#include "progression/research_screen/tier_script_getter.h"
#include "ui/input/button_expander.h"
#include "ui/input/button_mod0.h"
#include "ui/navigation/ui_node.h"

namespace progression {
namespace {

// The views are swapped 2.0 seconds after a fade starts and the veil is hidden 1.7 seconds later,
// so a whole change takes about 3.7 seconds. The waits are not read from the animations, so a
// change in clip length must be matched here.
constexpr double kFadeInSeconds = 2.0;
constexpr double kFadeOutSeconds = 1.7;

std::string Spaced(std::string title) {
    for (char& c : title) {
        if (c == '_') c = ' ';
    }
    return title;
}

// Places a new page on the spine: a left page hinged on its right edge and standing, a right one hinged on its
// left edge and flat; hidden until the book shows it.
void Hinge(engine::Object& page, bool left, std::int32_t sortOrder) {
    if (auto* canvas = page.GetComponent<engine::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortOrder = sortOrder;
    }
    if (auto* rect = page.GetComponent<engine::RectTransform>()) {
        rect->pivot = left ? glm::vec2(1.0f, 0.5f) : glm::vec2(0.0f, 0.5f);
        rect->rotation = left ? glm::vec3(0.0f, -90.0f, 0.0f) : glm::vec3(0.0f);
    }
    page.SetActive(false);
}

}  // namespace

void ResearchScreen::Awake() {
    instance = engine::Handle<ResearchScreen>(*this);
    InstallTimerHooks();
    // The hook captures nothing and goes through the static handle, so it answers false when no
    // screen is alive.
    core::DashboardManager::hooks().researchScreenOpen = [] {
        const ResearchScreen* screen = instance.TryGet();
        return screen != nullptr && screen->inResearchScreen;
    };
}

void ResearchScreen::Start() { JoinResourcePanel(); }

void ResearchScreen::OnDestroy() {
    // The orientation is the game's, not this scene's: a scene that goes while the book is open leaves portrait.
    if (inResearchScreen) engine::ScreenOrientationControl::Set(engine::ScreenOrientation::Portrait);
    core::DashboardManager::hooks().researchScreenOpen = nullptr;
}

// The page builder has to return a reference, so it uses Get and needs a live screen. The
// after-building step has nothing to return, so it can do nothing when the screen is gone.
void ResearchScreen::HookIntoResearch() {
    const engine::Handle<ResearchScreen> self(*this);
    ResearchManager::pageBuilder() = [self](engine::Object& parent, std::int32_t tierRows) -> LessonUIData& {
        return self.Get().MakeLessonPage(parent, tierRows);
    };
    ResearchManager::onPagesBuilt() = [self](ResearchManager& research) {
        if (ResearchScreen* screen = self.TryGet()) screen->ConstructBook(research);
    };
}

LessonUIData& ResearchScreen::MakeLessonPage(engine::Object& parent, std::int32_t tierRows) {
    // Pages alternate from the left: the first lesson gets a left page, the second a right one,
    // the third a left one again.
    const bool left = lessonPagesMade_ % 2 == 0;
    engine::Object& page = left ? leftPage(parent, tierRows) : rightPage(parent, tierRows);
    ++lessonPagesMade_;
    // Left orders climb from 201 and right orders fall from 199, so four pages get 201, 199, 202
    // and 198. On the left a later page has the higher order, on the right an earlier one, as in a
    // stack of turned and unturned sheets.
    Hinge(page, left, left ? nextLeftOrder_++ : nextRightOrder_--);
    auto* getter = page.GetComponent<TierScriptGetter>();
    auto* lesson = page.GetComponent<LessonUIData>();
    // The caller is owed a lesson page by reference, so a template without either component cannot
    // be passed over and throws.
    if (getter == nullptr || lesson == nullptr) throw std::logic_error("a research page template lacks its parts");
    getter->lessonUIDataScripts = engine::Handle<LessonUIData>(*lesson);
    if (engine::Button* travel = getter->travelBookButton.TryGet()) {
        const engine::Handle<ResearchScreen> self(*this);
        travel->onClick.Add(*this, [self, left] {
            const ResearchScreen* screen = self.TryGet();
            BookOfKnowledge1* book = screen != nullptr ? screen->bookOfKnowledge.TryGet() : nullptr;
            if (book == nullptr) return;
            if (left) {
                book->GoPrevious();
            } else {
                book->GoNext();
            }
        });
    }
    lesson->onResearchThisLevel = [self = engine::Handle<ResearchScreen>(*this)](LessonUIData& chosen) {
        if (ResearchScreen* screen = self.TryGet()) screen->ShowResearchThisLevel(chosen);
    };
    // Pages are appended in the order they are made; PageIndexOf depends on this. Without a book
    // the page is still made and returned.
    if (BookOfKnowledge1* book = bookOfKnowledge.TryGet()) {
        if (auto* rect = page.GetComponent<engine::RectTransform>()) book->allPages.emplace_back(*rect);
    }
    return *lesson;
}

void ResearchScreen::AppendBlankPage() {
    BookOfKnowledge1* book = bookOfKnowledge.TryGet();
    // The blank page goes under the same parent as the last page in the book, so a book without
    // pages gets none.
    engine::Object* parent = book != nullptr && !book->allPages.empty() && book->allPages.back()
                                 ? book->allPages.back()->Owner().Parent()
                                 : nullptr;
    if (parent == nullptr || !rightPage) return;
    // Zero tier rows are enough, as the holder is hidden below. lessonPagesMade_ is left alone, so
    // it still counts lessons only.
    engine::Object& page = rightPage(*parent, 0);
    Hinge(page, false, nextRightOrder_--);
    if (auto* getter = page.GetComponent<TierScriptGetter>()) {
        if (engine::Object* holder = getter->holder.TryGet()) holder->SetActive(false);
        if (engine::Button* travel = getter->travelBookButton.TryGet()) travel->Owner().SetActive(false);
    }
    if (auto* rect = page.GetComponent<engine::RectTransform>()) book->allPages.emplace_back(*rect);
}

std::int32_t ResearchScreen::PageIndexOf(const LessonUIData& page) const {
    const BookOfKnowledge1* book = bookOfKnowledge.TryGet();
    if (book == nullptr) return -1;
    for (std::size_t i = 0; i < book->allPages.size(); ++i) {
        const engine::RectTransform* rect = book->allPages[i].TryGet();
        // The book stores rect transforms and the caller has a lesson component, so the two are
        // matched by the object that owns them.
        if (rect != nullptr && &rect->Owner() == &page.Owner()) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void ResearchScreen::ConstructBook(ResearchManager& research) {
    BookOfKnowledge1* book = bookOfKnowledge.TryGet();
    if (book == nullptr) {
        engine::LogError("research: the screen has no book");
        return;
    }
    // An odd count leaves the last left page with no page facing it. With three lessons the blank
    // becomes index 3, and being last it shifts no lesson's index.
    if (lessonPagesMade_ % 2 == 1) AppendBlankPage();

    // The index: one chapter entry each, folding out its lesson entries, which turn the book to their page.
    engine::Object* index = parentTransformIndex.TryGet();
    int chapterNumber = 0;
    for (const Researchdata& chapter : research.researchStatsData->data) {
        ++chapterNumber;
        // Without the index parent or either template the index is left out, but the book is still
        // initialised below.
        if (index == nullptr || !ChapterPrefabGO || !LessonPrefabGO) break;
        engine::Object& chapterEntry = ChapterPrefabGO(*index, std::to_string(chapterNumber), chapter.chapter_name);
        auto* expander = chapterEntry.GetComponentInChildren<ui::ButtonExpander>(true);
        int lessonNumber = 0;
        for (const Lessondata& lesson : chapter.lessondata) {
            ++lessonNumber;
            // The third lesson of the second chapter is "2.3", and the same text goes on its index
            // entry and its page. Numbers follow the table's order, so a lesson without a page
            // still uses up its number.
            const std::string number = std::to_string(chapterNumber) + "." + std::to_string(lessonNumber);
            engine::Object& lessonEntry = LessonPrefabGO(*index, number, Spaced(lesson.title));
            lessonEntry.SetActive(false);
            if (expander != nullptr) expander->expandees.emplace_back(lessonEntry);
            // The key joins both identifiers: chapter "c1" and lesson "l4" are looked up as
            // "c1#l4".
            const auto found = research.lessonUIDataDic.find(chapter._id + "#" + lesson._id);
            LessonUIData* page = found != research.lessonUIDataDic.end() ? found->second.TryGet() : nullptr;
            if (page == nullptr) {
                engine::LogError("{}", lesson.title);
                engine::LogError("research: the lesson has no page in the book; its index entry leads nowhere");
                continue;
            }
            if (engine::Label* pageNo = page->PageNoUI.TryGet()) pageNo->SetText(number);
            if (const auto* getter = page->Owner().GetComponent<TierScriptGetter>()) {
                // An empty sprite name leaves the icon that the template came with.
                if (engine::Image* icon = getter->lessonIcon.TryGet(); icon != nullptr && !page->sp.empty()) {
                    icon->sprite = art::Icons::Shared().Get(page->sp);
                }
            }
            // The index counts from zero and is captured by the click handler now, so a page
            // inserted ahead of this one later would make the entry open the wrong page.
            const std::int32_t pageIndex = PageIndexOf(*page);
            auto* entry = lessonEntry.GetComponent<OrganiseIndex>();
            ui::ButtonMod0* travel = entry != nullptr ? entry->lessonTravelButton.TryGet() : nullptr;
            if (travel != nullptr && pageIndex >= 0) {
                const engine::Handle<BookOfKnowledge1> target(*book);
                travel->onClickFunctions.Add(*this, [target, pageIndex] {
                    if (BookOfKnowledge1* shown = target.TryGet()) shown->GoToPageNo(pageIndex);
                });
            }
        }
    }
    // Runs last, when the lesson pages and any blank page are already in allPages.
    book->InitialiseBookOfKnowledge();
}

void ResearchScreen::OpenLegitResearchScene() {
    if (inResearchScreen) return;
    // Set before the fade starts, so a second call during the fade returns at once.
    inResearchScreen = true;
    // A fade still running would hide the veil halfway through this one.
    StopTask("fade");
    StartTask(FadeIn(true), "fade");
}

void ResearchScreen::CloseLegitResearchScene() {
    const BookOfKnowledge1* book = bookOfKnowledge.TryGet();
    // A book in transition refuses to close; the call is dropped, not queued, so it has to be made
    // again.
    if (book != nullptr && book->transitioning) return;
    if (!inResearchScreen) return;
    StopTask("fade");
    StartTask(FadeIn(false), "fade");
    // Cleared without waiting for the fade, so the book can be reopened while it is still closing.
    // FadeIn gets its direction as an argument and does not read this flag.
    inResearchScreen = false;
}

// Serves both directions: the veil comes in, the views are swapped, the veil goes out. A task
// stopped during the first wait leaves orientation and views as they were.
engine::Task ResearchScreen::FadeIn(bool researchOn) {
    engine::Object* fade = fadePanel.TryGet();
    if (fade != nullptr) {
        fade->SetActive(true);
        if (auto* animator = fade->GetComponent<engine::Animator>()) animator->Play("SceneFadeIn");
    }
    co_await engine::Seconds{kFadeInSeconds};
    engine::ScreenOrientationControl::Set(researchOn ? engine::ScreenOrientation::LandscapeLeft
                                                     : engine::ScreenOrientation::Portrait);
    if (engine::Object* scene = researchScene.TryGet()) scene->SetActive(researchOn);
    // The castle view's objects get the opposite state of the book's scene.
    SetThem(!researchOn, gamePlayObjects);
    // The layers are refreshed only on opening, after the scene has been made active.
    if (BookOfKnowledge1* book = bookOfKnowledge.TryGet(); researchOn && book != nullptr) book->RefreshLayers();
    // The Academy's building screen gives way to the book, and the castle view comes back after it.
    if (researchOn) {
        if (const city::BuildingManager* city = city::BuildingManager::instance.TryGet()) {
            if (ui::UINode* close = city->closeModifierScreenUINode.TryGet()) close->GoNextNode();
        }
    }
    // Leaving the book also closes the detail screen, so it is not left open for the next visit.
    if (!researchOn) CloseDetail();
    // The handle is looked up again after the wait, since the panel may have been destroyed in the
    // meantime.
    if (engine::Object* shownFade = fadePanel.TryGet()) {
        if (auto* animator = shownFade->GetComponent<engine::Animator>()) animator->Play("SceneFadeOut");
    }
    co_await engine::Seconds{kFadeOutSeconds};
    if (engine::Object* shownFade = fadePanel.TryGet()) shownFade->SetActive(false);
}

void ResearchScreen::SetThem(bool active, const std::vector<engine::Handle<engine::Object>>& myObjects) {
    // Handles whose object is gone are passed over, so the list may hold stale entries.
    for (const auto& handle : myObjects) {
        if (engine::Object* object = handle.TryGet()) object->SetActive(active);
    }
}

}  // namespace progression
