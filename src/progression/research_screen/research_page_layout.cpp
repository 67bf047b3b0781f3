// The pages of the research book: the contents and the title page of the first spread, the lesson pages with
// their tier rows, the index entries and the bookmark.

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/tier_children_script.h"
#include "progression/research_book/book_of_knowledge1.h"
#include "progression/research_book/organise_index.h"
#include "progression/research_screen/page_shade.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_layout.h"
#include "progression/research_screen/tier_script_getter.h"
#include "ui/input/button_mod0.h"
#include "ui/input/chapter_row.h"
#include "ui/input/tap_area.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/scroll/scroll_list_template.h"

namespace progression {
namespace {

// Size of a single page; an open spread is two of these side by side, 1732 wide.
constexpr glm::vec2 kPage{866.0f, 840.0f};
constexpr float kPageMargin = 56.0f;
constexpr float kGutter = 44.0f;  // the page's side at the spine, in the fold's shadow
constexpr float kHeader = 48.0f;
constexpr float kTitleBlock = 140.0f;
constexpr float kTierRow = 104.0f;
constexpr float kTierIcon = 76.0f;
constexpr float kStatusIcon = 64.0f;
constexpr float kEntryHeight = 92.0f;
constexpr float kEntryArrow = 48.0f;
constexpr float kEmblem = 300.0f;

// The parchment of one page, hinged at the spine, as a canvas of its own. `left`: its right edge is the spine.
engine::RectTransform& PageSheet(engine::Object& parent, const std::string& name, bool left) {
    engine::RectTransform& page = engine::MakeWidget(parent, name);
    page.Place({0.5f, 0.5f}, kPage);
    // Both pages are placed on the centre of the parent, and the pivot puts their inner edges
    // there: the left page reaches from the centre to the left, the right one to the right.
    // Turning a page about y therefore swings it around the spine.
    page.pivot = left ? glm::vec2(1.0f, 0.5f) : glm::vec2(0.0f, 0.5f);
    // Stays below the 500 of the detail screen, which has to open over the pages.
    engine::Canvas& canvas = engine::MakeCanvas(page.Owner(), 200);
    canvas.overrideSorting = true;
    kit::SkinImage(page.Owner(), art::Skin::ParchmentFill, "Paper");
    // The fold: paper darkens towards the spine.
    engine::Image& fold = engine::MakeColorRect(page.Owner(), kit::Rgba(kit::theme::colour::kRowShade), "Fold");
    engine::RectTransform& foldRect = engine::RectOf(fold.Owner());
    // Anchors and pivot lie on the spine side, so the strip is kGutter wide, reaches inwards from
    // the spine and runs the full height of the page.
    foldRect.anchorMin = {left ? 1.0f : 0.0f, 0.0f};
    foldRect.anchorMax = {left ? 1.0f : 0.0f, 1.0f};
    foldRect.pivot = {left ? 1.0f : 0.0f, 0.5f};
    foldRect.sizeDelta = {kGutter, 0.0f};
    return page;
}

// The shade over a page that turns: over its content, taking no touches.
void ShadeWhenTurning(engine::Object& page) {
    engine::Image& shade = engine::MakeColorRect(page, kit::Rgba(kit::theme::colour::kShadow), "Shade");
    // Starts clear; PageShade sets this alpha from the page's angle and leaves the colour alone.
    shade.color.a = 0.0f;
    // The shade covers the whole page, so without this it would catch the touches meant for the
    // rows and buttons under it.
    shade.raycastTarget = false;
    engine::RectOf(shade.Owner()).Stretch();
    page.AddComponent<PageShade>().shade = shade;
}

// The column of a page's content, clear of the fold.
engine::Object& PageColumn(engine::Object& holder, bool left) {
    // The spine side gets margin plus gutter, 56 + 44 = 100, and the outer side 56, which leaves
    // 866 - 156 = 710 for the content on either page. The bottom margin also keeps the row of the
    // turn button free.
    engine::RectTransform& inner = engine::MakeWidget(holder, "Content");
    inner.Stretch(left ? kPageMargin : kPageMargin + kGutter, kPageMargin / 2.0f + kit::theme::kRoundButtonPitch,
                  left ? kPageMargin + kGutter : kPageMargin, kPageMargin);
    return kit::Column(inner.Owner(), kit::theme::kRowGap);
}

// The round button in the page's outer corner that turns one spread.
engine::Button& TurnButton(engine::Object& page, bool left) {
    // Made without an action; the title page adds its own, and a lesson page hands the button to
    // its TierScriptGetter.
    engine::Button& button = kit::RoundButton(page, kit::ButtonKind::Plain, left ? icons::Back : icons::Forward, {});
    button.Owner().SetName(left ? "Previous Page" : "Next Page");
    engine::RectTransform& rect = engine::RectOf(button.Owner());
    // Sits in the lower outer corner, 56 in from the side and 28 up, inside the strip PageColumn
    // leaves free.
    rect.Place({left ? 0.0f : 1.0f, 0.0f}, glm::vec2(kit::theme::kRoundButtonPitch),
               {left ? kPageMargin : -kPageMargin, kPageMargin / 2.0f});
    rect.pivot = {left ? 0.0f : 1.0f, 0.0f};
    return button;
}

// One tier row: the tier's frame and number, the lesson's icon, "levels researched/levels", and its state.
TierChildrenScript& TierRow(engine::Object& column, int index) {
    // The index counts from zero and the shown tier from one, so index 0 is "Tier 1".
    engine::RectTransform& row = kit::Block(column, "Tier " + std::to_string(index + 1), {0.0f, kTierRow});
    engine::Image& skin = kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& tier = row.Owner().AddComponent<TierChildrenScript>();
    // The skin takes no touches; a clear sheet over the row does.
    engine::Image& touch = engine::MakeColorRect(row.Owner(), glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    auto& button = row.Owner().AddComponent<engine::Button>();
    // Touches land on the clear sheet, while the button's target graphic is the visible skin.
    button.targetGraphic = engine::Handle<engine::Graphic>(skin);
    tier.TierButton = engine::Handle<engine::Button>(button);

    engine::RectTransform& badge = engine::MakeWidget(row.Owner(), "Tier Badge", glm::vec2(kTierIcon + 24.0f));
    // The badge is 76 + 24 = 100 square, and the frame fills it; the lesson's icon is smaller, so
    // the frame shows around it.
    badge.Place({0.0f, 0.5f}, glm::vec2(kTierIcon + 24.0f), {kit::theme::kRowPadding, 0.0f});
    badge.pivot = {0.0f, 0.5f};
    tier.tierFrameImage =
        kit::IconImage(badge.Owner(), "round-shield", kTierIcon + 24.0f, art::IconLook::Painted, "Frame");
    tier.tierIconImage =
        kit::IconImage(badge.Owner(), icons::Quests, kTierIcon * 0.62f, art::IconLook::Painted, "Lesson Icon");
    engine::Image& number = kit::IconImage(badge.Owner(), "rank-1", 48.0f, art::IconLook::Painted, "Number");
    // Centred near the badge's lower right corner, moved 4 inwards on both axes.
    engine::RectOf(number.Owner()).Place({1.0f, 0.0f}, glm::vec2(48.0f), {-4.0f, 4.0f});
    tier.tierNoImage = number;

    engine::RectTransform& caption = engine::MakeWidget(row.Owner(), "Caption");
    // Starts at 146, past the badge, and stops 134 before the right edge, clear of the status
    // icon.
    caption.Stretch(kTierIcon + 70.0f, 0.0f, kStatusIcon + 70.0f, 0.0f);
    kit::Text(caption.Owner(), "Tier " + std::to_string(index + 1), kit::theme::text::kName);
    engine::RectTransform& level = engine::MakeWidget(row.Owner(), "Levels");
    // The box is 160 wide and ends 120 from the right edge; with the text aligned right, the
    // figures of the rows line up beside the status icon.
    level.Place({1.0f, 0.5f}, {160.0f, kTierRow}, {-(kStatusIcon + 56.0f), 0.0f});
    level.pivot = {1.0f, 0.5f};
    // The 0/0 is a first text; the handle is how the real count gets in.
    tier.myLevelUI = kit::Text(level.Owner(), "0/0", kit::theme::text::kFigure, engine::HorizontalAlign::Right);

    engine::Image& status = kit::IconImage(row.Owner(), icons::Lock, kStatusIcon, art::IconLook::Painted, "Status");
    engine::RectOf(status.Owner()).Place({1.0f, 0.5f}, glm::vec2(kStatusIcon), {-kit::theme::kRowPadding, 0.0f});
    engine::RectOf(status.Owner()).pivot = {1.0f, 0.5f};
    tier.TierStatus = status;
    // These are icon names, not pictures; the row starts with the lock shown.
    tier.MaxedImage = std::string(icons::Check);
    tier.noneImage = "padlock-open";
    tier.unlockImage = std::string(icons::Lock);
    // The row keeps no pointer to its lesson. On a press it climbs from itself through the parents
    // to the first object with a LessonUIData, which LessonPage puts on the page's root. Moving
    // that component off the row's line of parents would leave the press without effect, as does a
    // row that is gone.
    button.onClick.Add(tier, [owner = engine::Handle<engine::Object>(row.Owner())] {
        engine::Object* live = owner.TryGet();
        // The row's page holds the lesson.
        LessonUIData* lesson = nullptr;
        for (engine::Object* up = live; up != nullptr && lesson == nullptr; up = up->Parent()) {
            lesson = up->GetComponent<LessonUIData>();
        }
        if (lesson != nullptr) lesson->ResearchThisLevel();
    });
    return tier;
}

// A lesson page: its chapter and number, the lesson's icon and name, and a row per tier.
engine::Object& LessonPage(engine::Object& parent, std::int32_t tierRows, bool left) {
    // Builds an empty page with its widgets wired up; no lesson is set here. The texts stay blank
    // and the pictures are the first ones until a lesson is filled in through the two components.
    engine::RectTransform& page = PageSheet(parent, left ? "Left Page" : "Right Page", left);
    auto& getter = page.Owner().AddComponent<TierScriptGetter>();
    auto& lesson = page.Owner().AddComponent<LessonUIData>();
    // The content goes into a holder of its own, while the paper, the fold, the turn button and
    // the shade hang directly on the page. Whatever is done to the holder leaves those alone.
    engine::RectTransform& holder = engine::MakeWidget(page.Owner(), "Holder");
    holder.Stretch();
    getter.holder = engine::Handle<engine::Object>(holder.Owner());
    engine::Object& column = PageColumn(holder.Owner(), left);

    engine::RectTransform& header = kit::Block(column, "Header", {0.0f, kHeader});
    engine::RectTransform& chapter = engine::MakeWidget(header.Owner(), "Chapter");
    // Leaves 160 on the right for the page number, whose box is 150 wide.
    chapter.Stretch(0.0f, 0.0f, 160.0f, 0.0f);
    lesson.chapterNameUI = kit::Text(chapter.Owner(), "", kit::theme::text::kMuted);
    engine::RectTransform& number = engine::MakeWidget(header.Owner(), "Page Number");
    number.Place({1.0f, 0.5f}, {150.0f, kHeader});
    number.pivot = {1.0f, 0.5f};
    lesson.PageNoUI = kit::Text(number.Owner(), "", kit::theme::text::kLabel, engine::HorizontalAlign::Right);

    engine::RectTransform& title = kit::Block(column, "Title", {0.0f, kTitleBlock});
    engine::Object& tile = kit::IconTile(title.Owner(), icons::Quests, kit::TileColour::Ink, kTitleBlock - 10.0f);
    engine::RectOf(tile).Place({0.0f, 0.5f}, glm::vec2(kTitleBlock - 10.0f));
    engine::RectOf(tile).pivot = {0.0f, 0.5f};
    // The tile is returned as a whole and may have more than one image, so the one named "Icon" is
    // picked out; that is the picture that changes with the lesson.
    std::vector<engine::Image*> tileImages;
    tile.GetComponentsInChildren(tileImages, true);
    for (engine::Image* image : tileImages) {
        if (image->Owner().Name() == "Icon") getter.lessonIcon = *image;
    }
    engine::RectTransform& name = engine::MakeWidget(title.Owner(), "Lesson Name");
    // The name starts 26 past the title block's height, at 166, to the right of the square tile.
    name.Stretch(kTitleBlock + 26.0f, 0.0f, 0.0f, 0.0f);
    lesson.lessonNameUI = kit::Text(name.Owner(), "", kit::theme::text::kSection);
    kit::Divider(column);

    // The order of myChildrens is the order of the tiers, so entry 0 is Tier 1. A count of zero
    // gives a page without rows.
    for (std::int32_t i = 0; i < tierRows; ++i) lesson.myChildrens.emplace_back(TierRow(column, i));
    getter.travelBookButton = TurnButton(page.Owner(), left);
    // Added last so that the shade lies over the content and the turn button.
    ShadeWhenTurning(page.Owner());
    return page.Owner();
}

// The contents, on the first left page: a chapter row each, folding out the lesson entries.
engine::RectTransform& ContentsPage(engine::Object& pages, ResearchScreen& screen) {
    engine::RectTransform& page = PageSheet(pages, "Contents", true);
    engine::Object& column = PageColumn(page.Owner(), true);
    kit::Heading(column, "Contents");
    // Height left for the list: 840 - 112 - 180 = 548, where the 180 makes room for the heading
    // and the foot of the page.
    engine::RectTransform& listArea = kit::Block(column, "Index", {0.0f, kPage.y - 2.0f * kPageMargin - 180.0f});
    ui::ScrollViewParts list = ui::MakeScrollViewMod0(listArea.Owner(), "The Academy has no lessons yet.");
    // The chapter and lesson entries belong under this object, so the screen has to keep it.
    screen.parentTransformIndex = list.rows;
    return page;
}

// The title page, on the first right page.
engine::RectTransform& TitlePage(engine::Object& pages, BookOfKnowledge1& book) {
    // The page that invites the reader in. Its turn button gets its action right here, unlike
    // those of the lesson pages.
    engine::RectTransform& page = PageSheet(pages, "Title Page", false);
    engine::Object& column = PageColumn(page.Owner(), false);
    kit::Space(column, 40.0f);
    engine::RectTransform& emblem = kit::Block(column, "Emblem", {0.0f, kEmblem});
    kit::IconImage(emblem.Owner(), "open-book", kEmblem);
    engine::RectTransform& heading = kit::Block(column, "Book Title", {0.0f, 100.0f});
    kit::Text(heading.Owner(), "Book of Knowledge", kit::theme::text::kPopupTitle, engine::HorizontalAlign::Center)
        .color = kit::Rgba(kit::theme::colour::kTextHeading);
    engine::RectTransform& line = kit::Block(column, "Motto", {0.0f, 120.0f});
    kit::Text(line.Owner(), "Choose a lesson in the contents, or turn the page.", kit::theme::text::kBody,
              engine::HorizontalAlign::Center);
    const engine::Handle<BookOfKnowledge1> target(book);
    // The action holds a handle to the book and looks it up at each press, so it does nothing once
    // the book is gone.
    TurnButton(page.Owner(), false).onClick.Add(book, [target] {
        if (BookOfKnowledge1* live = target.TryGet()) live->GoNext();
    });
    ShadeWhenTurning(page.Owner());
    return page;
}

// Only the row object of the chapter's parts is passed back, to fit the same shape of function as
// LessonEntry.
engine::Object& ChapterEntry(engine::Object& parent, const std::string& number, const std::string& name) {
    return *ui::ChapterRow(parent, number, name).row;
}

// Makes one index line, such as 3.4 with its name. OrganiseIndex keeps the labels and the tap
// area; turning to the lesson is not attached here, so whoever makes the entry has to do that
// through lessonTravelButton.
engine::Object& LessonEntry(engine::Object& parent, const std::string& number, const std::string& name) {
    engine::RectTransform& row = kit::Block(parent, "Lesson " + number, {0.0f, kEntryHeight});
    auto& entry = row.Owner().AddComponent<OrganiseIndex>();
    engine::RectTransform& numberBox = engine::MakeWidget(row.Owner(), "PageNo");
    // The number's box covers 56 to 186 and the name starts at 190, so the names line up whatever
    // the length of the number.
    numberBox.Place({0.0f, 0.5f}, {130.0f, kEntryHeight}, {56.0f, 0.0f});
    numberBox.pivot = {0.0f, 0.5f};
    entry.pageNo = kit::Text(numberBox.Owner(), number, kit::theme::text::kMuted);
    engine::RectTransform& nameBox = engine::MakeWidget(row.Owner(), "LessonName");
    // The 96 kept free on the right holds the arrow, which takes 24 to 72 from the edge, and a gap
    // of 24 before it.
    nameBox.Stretch(190.0f, 0.0f, kEntryArrow + 48.0f, 0.0f);
    // The entry turns the book forward to its lesson, and its arrow points that way.
    engine::Image& arrow = kit::IconImage(row.Owner(), icons::Forward, kEntryArrow, art::IconLook::Painted, "Arrow");
    engine::RectOf(arrow.Owner()).Place({1.0f, 0.5f}, glm::vec2(kEntryArrow), {-24.0f, 0.0f});
    engine::RectOf(arrow.Owner()).pivot = {1.0f, 0.5f};
    // Leaves touches on the arrow to the tap area, so the whole entry reacts alike.
    arrow.raycastTarget = false;
    engine::Label& label = kit::Text(nameBox.Owner(), name, kit::theme::text::kRow);
    // A long lesson name is set smaller to fit its box, but not below the kit's minimum size.
    label.style.bestFit = true;
    label.style.minSize = kit::theme::text::kMinimumSize;
    entry.LessonName = label;
    entry.lessonTravelButton = ui::MakeTapArea(row.Owner());
    return row.Owner();
}

// The ribbon laid into the marked page, hanging over its top edge.
engine::Object& BookMarkRibbon(engine::Object& page) {
    engine::Image& ribbon = kit::IconImage(page, icons::Bookmark, 110.0f, art::IconLook::Painted, "Bookmark");
    engine::RectTransform& rect = engine::RectOf(ribbon.Owner());
    // The pivot is the ribbon's top centre, set 150 in from the right edge and 30 above the top,
    // so of its 110 height 30 stands out and 80 lies on the page.
    rect.Place({1.0f, 1.0f}, glm::vec2(110.0f), {-150.0f, 30.0f});
    rect.pivot = {0.5f, 1.0f};
    return ribbon.Owner();
}

}  // namespace

// Fills in the book's first spread and gives the screen the functions that make everything after
// it. The screen's bookOfKnowledge must be set before this runs, since it is used at once.
void BuildBookPages(engine::Object& pages, ResearchScreen& screen) {
    BookOfKnowledge1& book = screen.bookOfKnowledge.Get();
    // The order is the reading order: contents on the left, then the title page on the right.
    book.allPages = {engine::Handle<engine::RectTransform>(ContentsPage(pages, screen)),
                     engine::Handle<engine::RectTransform>(TitlePage(pages, book))};
    book.bookMark = &BookMarkRibbon;
    // Lesson pages are not built here, as their number and tier rows depend on the lessons; the
    // screen calls these two with the row count. They differ only in the side, which decides the
    // hinge, the margins and the turn button.
    screen.leftPage = [](engine::Object& parent, std::int32_t tierRows) -> engine::Object& {
        return LessonPage(parent, tierRows, true);
    };
    screen.rightPage = [](engine::Object& parent, std::int32_t tierRows) -> engine::Object& {
        return LessonPage(parent, tierRows, false);
    };
    // The index entries are made on demand in the same way, a chapter row or a lesson row for the
    // given parent, number and name.
    screen.ChapterPrefabGO = &ChapterEntry;
    screen.LessonPrefabGO = &LessonEntry;
}

}  // namespace progression
