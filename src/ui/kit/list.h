#pragma once
// A scrolling list of rows that shows its empty-list line while it has no shown rows, and a pager for lists
// that come a page at a time.

#include <functional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace engine {
class Object;
}

namespace kit {

// Shows `line` exactly while `content` has no shown child; checks after each frame's update (a count, no
// allocation).
class EmptyListLine final : public engine::CloneableComponent<EmptyListLine> {
public:
    EmptyListLine() : CloneableComponent(engine::kLateUpdatePhase) {}
    engine::Handle<engine::Object> content;
    engine::Handle<engine::Object> line;
    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};

struct ListParts {
    engine::Handle<engine::Object> list;
    engine::Handle<engine::Object> rows;  // put rows here
    engine::Handle<engine::Label> emptyLine;
};
// Fills `parent` (or takes `height` in a column). `gap` is the space between rows: 14 for read-only rows, 20
// for shop rows.
ListParts List(engine::Object& parent, std::string_view emptyText, float gap = 14.0f, float height = 0.0f);

// "‹  2 / 5  ›": round buttons either side of the page number; onPage gets the new page (0-based).
class Pager final : public engine::CloneableComponent<Pager> {
public:
    int Page() const { return page_; }
    int PageCount() const { return pageCount_; }
    void SetPageCount(int count);
    // Moves to a page (clamped), telling onPage when it changed.
    void SetPage(int page);
    engine::Event<int> onPage;

    engine::Handle<engine::Label> caption;
    engine::Handle<engine::Button> previous;
    engine::Handle<engine::Button> next;

private:
    void Show();
    int page_ = 0;
    int pageCount_ = 1;
};
Pager& MakePager(engine::Object& column, int pageCount, std::function<void(int)> onPage);

}  // namespace kit
