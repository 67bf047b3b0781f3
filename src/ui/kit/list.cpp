/*
 * Provides a scrolling list that shows a line of words while it has no rows, and a pager that
 * steps through numbered pages. List wires an EmptyListLine to the rows' parent, and that
 * component checks the rows again at every LateUpdate, so code that adds or removes rows has
 * nothing to report. In the pager, both buttons go through SetPage, which limits the page,
 * refreshes the controls through Show and then tells the listeners. Pages count from 0 in code and
 * from 1 on screen.
 */
#include "ui/kit/list.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/buttons.h"
#include "ui/kit/kit_parts.h"

namespace kit {

void EmptyListLine::LateUpdate() {
    engine::Object* rows = content.TryGet();
    engine::Object* shown = line.TryGet();
    if (rows == nullptr || shown == nullptr) return;
    bool any = false;
    for (engine::Object& row : rows->Children()) {
        // A row waiting to be destroyed is still among the children, and a hidden row shows
        // nothing, so neither counts as content.
        if (row.ActiveSelf() && !row.PendingDestroy()) {
            any = true;
            break;
        }
    }
    // Touches the line only when its state is wrong, not on every update.
    if (shown->ActiveSelf() == any) shown->SetActive(!any);
}

ListParts List(engine::Object& parent, std::string_view emptyText, float gap, float height) {
    ListParts parts;
    engine::ScrollList scroll = engine::MakeScrollList(parent, false, "List");
    engine::RectTransform& root = engine::RectOf(scroll.view->Owner());
    if (height > 0.0f) {
        FixSize(root.Owner(), height);
    } else {
        root.Stretch();
    }
    scroll.column->spacing = gap;
    // Room for the rows' rims and shadows inside the clipped viewport.
    scroll.column->padding = {4.0f, 4.0f, gap, gap};
    parts.list = &root.Owner();
    parts.rows = &scroll.content->Owner();

    // A child of the list's root, not of the content, so it is never counted as a row and doesn't
    // scroll.
    engine::RectTransform& lineArea = engine::MakeWidget(root.Owner(), "EmptyLine");
    lineArea.anchorMin = {0.0f, 1.0f};
    lineArea.anchorMax = {1.0f, 1.0f};
    lineArea.pivot = {0.5f, 1.0f};
    lineArea.sizeDelta = {0.0f, 2.0f * theme::kRowHeight};
    parts.emptyLine = &Text(lineArea.Owner(), emptyText, theme::text::kMuted, engine::HorizontalAlign::Center);
    // The watcher sits on the root because the line's own object gets switched off, and it has to
    // keep running to bring the line back.
    auto& watcher = root.Owner().AddComponent<EmptyListLine>();
    watcher.content = parts.rows;
    watcher.line = &lineArea.Owner();
    return parts;
}

void Pager::SetPageCount(int count) {
    // At least one page, which also keeps the upper limit below from falling under 0, where
    // std::clamp is undefined. On page index 4, a new count of 3 moves to index 2 and shows "3 /
    // 3". This doesn't invoke onPage, even when the page moves.
    pageCount_ = std::max(count, 1);
    page_ = std::clamp(page_, 0, pageCount_ - 1);
    Show();
}

void Pager::SetPage(int page) {
    const int wanted = std::clamp(page, 0, pageCount_ - 1);
    // Asking for the current page, or for one past the end while on the last, ends here without
    // calling the listeners.
    if (wanted == page_) return;
    page_ = wanted;
    // The caption and buttons are already up to date when the listeners run.
    Show();
    onPage.Invoke(page_);
}

void Pager::Show() {
    if (auto* label = caption.TryGet()) label->SetText(fmt::format("{} / {}", page_ + 1, pageCount_));
    if (auto* button = previous.TryGet()) button->SetInteractable(page_ > 0);
    if (auto* button = next.TryGet()) button->SetInteractable(page_ + 1 < pageCount_);
}

Pager& MakePager(engine::Object& column, int pageCount, std::function<void(int)> onPage) {
    engine::RectTransform& rect = engine::MakeWidget(column, "Pager");
    FixSize(rect.Owner(), theme::kTouchMinimum);
    auto& row = rect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    row.spacing = 24.0f;
    row.controlChildWidth = row.controlChildHeight = true;
    Pager& pager = rect.Owner().AddComponent<Pager>();
    // The click handlers hold a handle instead of a reference, so a click that comes after the
    // pager is gone does nothing.
    engine::Handle<Pager> self(pager);
    pager.previous = &RoundButton(rect.Owner(), ButtonKind::Plain, icons::Back, [self] {
        if (Pager* p = self.TryGet()) p->SetPage(p->Page() - 1);
    });
    engine::RectTransform& middle = Block(rect.Owner(), "Page", {220.0f, theme::kTouchMinimum});
    pager.caption = &Text(middle.Owner(), "", theme::text::kFigure, engine::HorizontalAlign::Center);
    pager.next = &RoundButton(rect.Owner(), ButtonKind::Plain, icons::Forward, [self] {
        if (Pager* p = self.TryGet()) p->SetPage(p->Page() + 1);
    });
    if (onPage) pager.onPage.Add(std::move(onPage));
    // Comes after the caption and both buttons are set, because it fills in the empty caption and
    // sets which buttons can be pressed. A count of 0 gives "1 / 1" with both disabled.
    pager.SetPageCount(pageCount);
    return pager;
}

}  // namespace kit
