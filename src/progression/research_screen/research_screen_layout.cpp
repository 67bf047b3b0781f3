/*
 * Builds the research screen's widget tree and hands its manager, the ResearchScreen component,
 * the handles it works with. BuildResearchScreen hangs desk, book, top bar and detail screen under
 * one root canvas, while the fade is a separate root, so it does not vanish when the screen's root
 * is hidden. Button callbacks keep engine handles and resolve them at each press, so a press after
 * the target is gone does nothing. Both roots are left inactive.
 */
#include "progression/research_screen/research_screen_layout.h"

#include <memory>
#include <string>

#include "core/timers/timer_row_pool.h"
#include "core/timers/timer_rows.h"
#include "core/timers/timer_script.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_factory.h"
#include "progression/research/enum_text.h"
#include "progression/research_book/book_mechanism.h"
#include "progression/research_book/book_of_knowledge1.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_enums.h"
#include "ui/input/ui_layers.h"
#include "ui/kit/bars.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace progression {
namespace {

// The screen sits above the gameplay bars and below the menu screens, so the shop opens over the book; its
// pages are canvases of their own whose orders count only inside it.
constexpr int kResearchScreenOrder = 6;
constexpr int kFadeOrder = 30;  // over every screen and popup at rest
constexpr float kTopBar = 150.0f;
constexpr glm::vec2 kBook{1820.0f, 900.0f};
// Centred in the cover, this leaves a rim of (1820 - 1744) / 2 = 38 units at the sides and (900 -
// 852) / 2 = 24 above and below.
constexpr glm::vec2 kLeaves{1744.0f, 852.0f};
constexpr float kSpine = 18.0f;
constexpr float kTimerWidth = 900.0f;
constexpr float kFadeIn = 2.0f;
constexpr float kFadeOut = 1.7f;

// Makes a one-shot clip with two alpha keys, at 0 and at `length`. Curve values are vectors, so
// the alpha is repeated in all three components.
std::shared_ptr<engine::AnimationClip> FadeClip(const char* name, float length, float from, float to) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = false;
    clip->curves.push_back({"", engine::AnimatedProperty::Alpha, {{0.0f, glm::vec3(from)}, {length, glm::vec3(to)}}});
    return clip;
}

// A dark veil over the whole screen, castle view or book, that the turn from one to the other passes under. Its
// canvas is hidden between fades, so it costs nothing then.
engine::Object& BuildFade(engine::Scene& scene) {
    engine::Object& root = scene.CreateRoot("Research Fade");
    engine::MakeCanvas(root, kFadeOrder);
    root.SetLayer(ui::kUILayer);
    engine::RectTransform& veil = engine::MakeWidget(root, "Veil");
    veil.Stretch();
    engine::MakeColorRect(veil.Owner(), kit::Rgba(kit::theme::colour::kWell), "Shade");
    engine::RectOf(*veil.Owner().Find("Shade")).Stretch();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    auto& animator = root.AddComponent<engine::Animator>();
    // Runs on real time, so the fade still moves while the game's time is slowed or stopped.
    animator.unscaledTime = true;
    // The names are told from the veil's side: SceneFadeIn darkens the screen, alpha 0 to 1 in 2.0
    // s, and SceneFadeOut clears it again in 1.7 s.
    animator.AddClip(FadeClip("SceneFadeIn", kFadeIn, 0.0f, 1.0f));
    animator.AddClip(FadeClip("SceneFadeOut", kFadeOut, 1.0f, 0.0f));
    root.SetActive(false);
    return root;
}

// The running research: the timer engine's row for a building screen (its line over its bar), with the
// speed-up of the timer it shows where the row keeps its options.
engine::Object& ResearchBar(engine::Object& parent) {
    engine::Object& row = core::BuildBuildingScreenTimerRow(parent);
    engine::RectOf(row).Stretch();
    const engine::Handle<core::TimerScript> timer(row.GetComponent<core::TimerScript>());
    // The options node is found by its path; if the row has none, the button hangs on the row
    // itself and the speed-up stays reachable.
    engine::Object* options = row.Find("Body/Options");
    engine::Button& speedUp =
        kit::RoundButton(options != nullptr ? *options : row, kit::ButtonKind::Plain, icons::SpeedUp, [timer] {
            if (core::TimerScript* live = timer.TryGet()) {
                live->TimerSpeedUp("SpeedUp");
            }
        });
    speedUp.Owner().SetName("Speed Up");
    // Anchor and pivot are both the middle of the right edge, so the button ends at the parent's
    // edge and reaches inwards.
    engine::RectOf(speedUp.Owner()).Place({1.0f, 0.5f}, glm::vec2(kit::theme::kRoundButtonPitch));
    engine::RectOf(speedUp.Owner()).pivot = {1.0f, 0.5f};
    return row;
}

// Fills the bar from left to right with the book tools, the running research and the close button.
// It also gives `screen` the timer node and row pool that GetAcademyTimerData puts into a research
// timer, so it has to run before the first such timer is built.
void BuildTopBar(engine::Object& root, ResearchScreen& screen, BookOfKnowledge1& book) {
    engine::Object& bar = kit::InkBar(root, "Research Bar", kTopBar, kit::BarEdge::Top);
    engine::Object& tools = kit::Row(bar, kit::theme::kGap);
    // Room for three buttons and the two gaps between them; a fourth tool needs both factors
    // raised.
    engine::RectOf(tools).Place(
        {0.0f, 0.5f}, {3.0f * kit::theme::kRoundButtonPitch + 2.0f * kit::theme::kGap, kit::theme::kRoundButtonPitch},
        {kit::theme::kScreenMargin, 0.0f});
    engine::RectOf(tools).pivot = {0.0f, 0.5f};
    const engine::Handle<BookOfKnowledge1> target(book);
    // Wraps a BookOfKnowledge1 method without arguments as a button callback, so the three tools
    // share one check that the book still exists.
    const auto act = [target](void (BookOfKnowledge1::*operation)()) {
        return [target, operation] {
            if (BookOfKnowledge1* live = target.TryGet()) (live->*operation)();
        };
    };
    kit::RoundButton(tools, kit::ButtonKind::Plain, "open-book", act(&BookOfKnowledge1::GoToFirstPage))
        .Owner()
        .SetName("Contents");
    kit::RoundButton(tools, kit::ButtonKind::Plain, icons::Bookmark, act(&BookOfKnowledge1::SetBookMark))
        .Owner()
        .SetName("Mark Page");
    kit::RoundButton(tools, kit::ButtonKind::Plain, "bookmarklet", act(&BookOfKnowledge1::GoToBookMark))
        .Owner()
        .SetName("To Mark");

    engine::RectTransform& timer = engine::MakeWidget(bar, "Research Timer");
    timer.Place({0.5f, 0.5f}, {kTimerWidth, kTopBar - kit::theme::kBrassLine});
    screen.openResearchTimerUINode = engine::Handle<engine::Object>(timer.Owner());
    // One node plays both parts: a research timer carries it as researchBookTimerNode, and the
    // hook set in InstallTimerHooks hides it.
    screen.closeResearchTimerUINode = screen.openResearchTimerUINode;
    auto pool = std::make_shared<core::TimerRowPool>();
    pool->parent = engine::Handle<engine::Object>(timer.Owner());
    // The key is the enum value's name. GetAcademyTimerData names its row the same way, so the two
    // must change together.
    pool->rows.emplace(std::string(NameOf(EnumData::ResearchPool::ResearchTimerProgressBarPrefab)), &ResearchBar);
    screen.researchUIPool = pool;
    timer.Owner().SetActive(false);

    const engine::Handle<ResearchScreen> owner(screen);
    engine::Button& close = kit::RoundButton(bar, kit::ButtonKind::Stop, icons::Cross, [owner] {
        if (ResearchScreen* live = owner.TryGet()) live->CloseLegitResearchScene();
    });
    close.Owner().SetName("Close Book");
    engine::RectOf(close.Owner())
        .Place({1.0f, 0.5f}, glm::vec2(kit::theme::kRoundButtonPitch), {-kit::theme::kScreenMargin, 0.0f});
    engine::RectOf(close.Owner()).pivot = {1.0f, 0.5f};
}

}  // namespace

ResearchScreen& BuildResearchScreen(engine::Scene& scene, engine::Object& managers) {
    // The manager sits on `managers` and not under the root, so hiding the screen does not
    // deactivate it.
    auto& screen = managers.AddComponent<ResearchScreen>();
    engine::Object& root = scene.CreateRoot("Research Screen");
    engine::Canvas& canvas = engine::MakeCanvas(root, kResearchScreenOrder);
    canvas.landscape = true;
    root.SetLayer(ui::kUILayer);
    screen.researchScene = engine::Handle<engine::Object>(root);

    // The desk the book lies on.
    engine::RectTransform& desk = engine::MakeWidget(root, "Desk");
    desk.Stretch();
    kit::SkinImage(desk.Owner(), art::Skin::InkFill);

    engine::RectTransform& area = engine::MakeWidget(root, "Book Area");
    // Keeps the 150 units of the top bar free; the book is centred in what remains.
    area.Stretch(0.0f, 0.0f, 0.0f, kTopBar);
    engine::RectTransform& bookRect = engine::MakeWidget(area.Owner(), "Book");
    bookRect.Place({0.5f, 0.5f}, kBook);
    kit::SkinImage(bookRect.Owner(), art::Skin::PanelInk, "Cover");

    // Two boards under the pages: the edges of the paper stack.
    engine::RectTransform& leaves = engine::MakeWidget(bookRect.Owner(), "Leaves");
    leaves.Place({0.5f, 0.5f}, kLeaves);
    auto& mechanism = leaves.Owner().AddComponent<BookMechanism>();
    mechanism.parentOfLeaves = engine::Handle<engine::RectTransform>(leaves);
    // The first letter of the name picks the handle: 'L' fills leftPage, anything else rightPage,
    // so the names matter to the code.
    for (const char* side : {"Left Board", "Right Board"}) {
        engine::RectTransform& board = engine::MakeWidget(leaves.Owner(), side);
        board.anchorMin = board.anchorMax = {0.0f, 0.5f};
        board.pivot = {0.0f, 0.5f};
        // Half of the spread for each board: 1744 / 2 = 872 units wide, at full height.
        board.sizeDelta = {kLeaves.x / 2.0f, kLeaves.y};
        kit::SkinImage(board.Owner(), art::Skin::ParchmentFill).color = kit::Rgba(kit::theme::colour::kRowRim);
        (side[0] == 'L' ? mechanism.leftPage : mechanism.rightPage) = engine::Handle<engine::RectTransform>(board);
    }

    engine::RectTransform& pages = engine::MakeWidget(leaves.Owner(), "Pages");
    pages.Stretch(6.0f, 6.0f, 6.0f, 6.0f);
    auto& book = pages.Owner().AddComponent<BookOfKnowledge1>();
    screen.bookOfKnowledge = engine::Handle<BookOfKnowledge1>(book);
    BuildBookPages(pages.Owner(), screen);

    // The spine's shadow lies over every page.
    engine::RectTransform& spine = engine::MakeWidget(leaves.Owner(), "Spine");
    spine.Place({0.5f, 0.5f}, {kSpine, kLeaves.y});
    // A nested canvas with its own sorting: the pages' orders must stay below 400 for the shadow
    // to lie over them.
    engine::MakeCanvas(spine.Owner(), 0);
    spine.Owner().GetComponent<engine::Canvas>()->overrideSorting = true;
    spine.Owner().GetComponent<engine::Canvas>()->sortOrder = 400;
    engine::MakeColorRect(spine.Owner(), kit::Rgba(kit::theme::colour::kRowShade), "Shade");
    engine::RectOf(*spine.Owner().Find("Shade")).Stretch();

    BuildTopBar(root, screen, book);
    BuildResearchDetail(root, screen);
    screen.fadePanel = engine::Handle<engine::Object>(BuildFade(scene));
    root.SetActive(false);
    return screen;
}

}  // namespace progression
