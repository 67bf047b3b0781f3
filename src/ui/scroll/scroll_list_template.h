#pragma once
// The list that every long screen holds (mail, reports, troops, alliance members): a masked view port with a
// springy `ScrollViewMod0`, a content column that grows with its rows, and a brass bar at the right that follows
// the list. Rows stay tappable: a drag of the list cancels the row's click.
//
//   ui::ScrollViewParts list = ui::MakeScrollViewMod0(panel, "No letters yet.");
//   for (const auto& mail : inbox) MailRow(*list.rows, mail);
//   list.view->ResetScrollBar();

#include <string_view>

#include "engine/base/handle.h"
#include "engine/widgets/scrollbar.h"
#include "ui/kit/theme.h"
#include "ui/scroll/scroll_view_mod0.h"

namespace engine {
class Object;
}

namespace ui {

struct ScrollViewParts {
    engine::Handle<engine::Object> root;
    engine::Handle<ScrollViewMod0> view;
    engine::Handle<engine::Object> rows;  // put rows here
    engine::Handle<engine::Scrollbar> bar;
};

// Fills `parent`, or takes `height` in a column. `emptyText`, when given, shows while no row is shown; `gap` is
// the space between rows.
ScrollViewParts MakeScrollViewMod0(engine::Object& parent, std::string_view emptyText = {},
                                   float gap = kit::theme::kRowGap, float height = 0.0f);

}  // namespace ui
