/*
 * Builds a tappable chapter row from kit pieces and wires its tap to the fold. ChapterRow returns
 * handles to the expander, the row and the arrow; AddToChapter later uses the expander handle to
 * register entries, so the row has to be built first. The expander's `expand` flag sets whether a
 * new entry starts visible.
 */
#include "ui/input/chapter_row.h"

#include <string>

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/input/tap_area.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace ui {

ChapterRowParts ChapterRow(engine::Object& column, std::string_view pageNo, std::string_view chapterName) {
    engine::RectTransform& row = kit::Block(column, "Chapter " + std::string(pageNo), {0.0f, kit::theme::kRowHeight});
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& expander = row.Owner().AddComponent<ButtonExpander>();
    static const kit::theme::TextStyle kNumber{engine::Typeface::Strong, kit::theme::text::kRow.size,
                                               kit::theme::text::kRow.colour};
    engine::RectTransform& number = engine::MakeWidget(row.Owner(), "PageNo");
    number.Place({0.0f, 0.5f}, {110.0f, kit::theme::kRowHeight}, {24.0f, 0.0f});
    expander.pageNoText = kit::Text(number.Owner(), pageNo, kNumber);
    engine::RectTransform& name = engine::MakeWidget(row.Owner(), "ChapterName");
    // The 140 on the left clears the page number, which is 110 wide from an offset of 24.
    name.Stretch(140.0f, 0.0f, 110.0f, 0.0f);
    expander.ChapterNameText = kit::Text(name.Owner(), chapterName, kit::theme::text::kRow);
    engine::Image& arrow = kit::IconImage(row.Owner(), icons::Back, 56.0f);
    // Turned about its own middle, so it stays in place as it folds.
    engine::RectTransform& turn = engine::RectOf(arrow.Owner());
    turn.Place({1.0f, 0.5f}, glm::vec2(56.0f), {-88.0f, 0.0f});
    turn.pivot = glm::vec2(0.5f);

    ButtonMod0& tap = MakeTapArea(row.Owner());
    // The closure holds handles, not references, so a tap after either object is gone does
    // nothing.
    tap.onClickFunctions.Add(expander, [fold = engine::Handle<ButtonExpander>(expander),
                                        turn = engine::Handle<engine::Object>(arrow.Owner())] {
        if (fold && turn) fold->Drop(*turn);
    });
    return {expander, row.Owner(), arrow.Owner()};
}

void AddToChapter(const ChapterRowParts& chapter, engine::Object& entry) {
    ButtonExpander* expander = chapter.expander.TryGet();
    if (expander == nullptr) return;
    // A late entry takes the chapter's present state at once, without waiting for the next tap.
    entry.SetActive(expander->expand);
    expander->expandees.emplace_back(entry);
}

}  // namespace ui
