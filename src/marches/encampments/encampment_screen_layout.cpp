/*
 * Builds the encampment list over the map screen, hidden, and wires the buttons that show and hide
 * it. EncampmentRow is handed to an object pool as the row maker, and the pool to
 * EncampmentManager, which fills the rows when an answer arrives. Opening the list hides the go-to
 * entry and the bookmarks and sends a new request; the openers of those two hide the list in turn.
 * The map screen's own panels and buttons are looked up by name once, so they must exist before
 * BuildEncampmentList runs.
 */
#include "marches/encampments/encampment_screen_layout.h"

#include <functional>
#include <vector>

#include "art/icons/icon_catalogue.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "marches/encampments/all_user_encampment_data_unit.h"
#include "marches/encampments/encampment_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/list.h"
#include "ui/navigation/object_pool.h"

namespace marches {
namespace {

using kit::theme::kBottomBar;
using kit::theme::kChatBar;
using kit::theme::kResourceBar;
using kit::theme::kTopBar;
using kit::theme::kTouchMinimum;

// Under the bars and the map's plate, clear of the round buttons down the right, as the map's own panels stand.
constexpr float kTop = kTopBar + kResourceBar + 24.0f + kTouchMinimum + 8.0f + 60.0f + 16.0f;
// The width kept free at the right for the round buttons: one button and 16 on either side of it.
constexpr float kSideColumn = kTouchMinimum + 2.0f * 16.0f;
constexpr float kRow = 150.0f;

// Makes one blank row for the pool. The data unit sits on the returned object itself, because
// UpdateUserEncampments looks for it there and skips a row without one. Both labels stay empty
// until Populatefields writes them.
engine::Object& EncampmentRow(engine::Object& parent) {
    engine::RectTransform& row = engine::MakeWidget(parent, "AllUserEncampmentsPrefab");
    kit::FixSize(row.Owner(), kRow);
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& unit = row.Owner().AddComponent<AllUserEncampmentDataUnit>();
    engine::RectTransform& words = kit::Block(row.Owner(), "Words", {400.0f, kRow});
    // The right inset is the button's width plus 24, which keeps the words clear of the round
    // button at the row's right edge.
    words.Stretch(28.0f, 0.0f, kTouchMinimum + 24.0f, 0.0f);
    engine::RectTransform& troops = kit::Block(words.Owner(), "Troops", {400.0f, 60.0f});
    troops.Stretch(0.0f, kRow / 2.0f, 0.0f, 10.0f);
    unit.troopCountText = kit::Text(troops.Owner(), "", kit::theme::text::kName);
    engine::RectTransform& cell = kit::Block(words.Owner(), "Cell", {400.0f, 60.0f});
    cell.Stretch(0.0f, 10.0f, 0.0f, kRow / 2.0f);
    unit.cordinateText = kit::Text(cell.Owner(), "", kit::theme::text::kMuted);
    engine::Button& go = kit::RoundButton(row.Owner(), kit::ButtonKind::Go, icons::Location,
                                          engine::Bind(unit, &AllUserEncampmentDataUnit::GoToEncampment));
    go.Owner().SetName("GoToEncampment");
    engine::RectOf(go.Owner()).Place({1.0f, 0.5f}, glm::vec2(kTouchMinimum), {-12.0f, 0.0f});
    return row.Owner();
}

}  // namespace

void BuildEncampmentList(engine::Object& mapScreen, EncampmentManager& encampments) {
    engine::RectTransform& frame = engine::MakeWidget(mapScreen, "EncampmentList");
    frame.Stretch(40.0f, kBottomBar + kChatBar + 24.0f, kSideColumn, kTop);
    engine::Object& panel = kit::Panel(frame.Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(panel, 14.0f);
    engine::Object& head = kit::Row(column, 16.0f);
    kit::FixSize(head, kTouchMinimum);
    kit::Heading(head, "Encampments");
    // The click handlers capture a handle, not a reference, so a press after the frame is gone
    // finds null and does nothing.
    const engine::Handle<engine::Object> shown(frame.Owner());
    engine::Button& close = kit::RoundButton(head, kit::ButtonKind::Plain, icons::Cross, [shown] {
        if (engine::Object* live = shown.TryGet()) live->SetActive(false);
    });
    close.Owner().SetName("CloseEncampments");

    engine::RectTransform& listPlace = engine::MakeWidget(column, "Camps");
    // The list takes the height that the heading row leaves in the column.
    listPlace.Owner().AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
    const kit::ListParts list = kit::List(listPlace.Owner(), "No encampments yet: occupy one from the map", 14.0f);
    auto& pool = frame.Owner().AddComponent<ui::ObjectPool>();
    ui::PoolUnit unit;
    // This is the key by which UpdateUserEncampments asks for a row; change it in both places or
    // the list stays empty.
    unit.name = "AllUserEncampmentsPrefab";
    unit.objectToPool = &EncampmentRow;
    // ResetEncampments destroys every child of this parent, so nothing but encampment rows may be
    // put under it.
    unit.parent = list.rows;
    pool.Pool.push_back(std::move(unit));
    encampments.userEncampmentPrefabPool = pool;
    // Hidden before the search for the button column, so the early return below still leaves the
    // list closed.
    frame.Owner().SetActive(false);

    // The opening button, under the map's own round buttons.
    engine::Object* side = mapScreen.Find("MapButtons");
    if (side == nullptr) {
        engine::LogError("marches: the map screen has no column of buttons for the encampment list");
        return;
    }
    // The list takes the place of the go-to entry and the bookmarks: opening one closes the others.
    std::vector<engine::Handle<engine::Object>> others;
    // A panel that isn't found is left out, and the toggle then has one panel fewer to close.
    for (const char* name : {"GoTo", "Bookmarks"}) {
        if (engine::Object* panel = mapScreen.Find(name)) others.emplace_back(*panel);
    }
    const engine::Handle<EncampmentManager> manager(encampments);
    const auto toggle = [shown, manager, others] {
        engine::Object* live = shown.TryGet();
        if (live == nullptr) return;
        // The state is read from the frame itself at each press, so the toggle stays right after
        // the cross or another opener has hidden the list.
        const bool open = !live->ActiveSelf();
        live->SetActive(open);
        if (!open) return;
        for (const auto& other : others) {
            if (engine::Object* panel = other.TryGet()) panel->SetActive(false);
        }
        // Each opening asks again. Until the answer comes, the rows of the previous one remain in
        // view.
        if (EncampmentManager* list = manager.TryGet()) list->GetAllTheEncampments();
    };
    kit::RoundButton(*side, kit::ButtonKind::Plain, "knight-banner", toggle).Owner().SetName("Encampments");
    const auto hide = [shown] {
        if (engine::Object* live = shown.TryGet()) live->SetActive(false);
    };
    // The other half of the exclusion: pressing either opener hides this list. An opener that is
    // missing or has no button is passed over.
    for (const char* opener : {"Coordinates", "MapButtons/Bookmarks"}) {
        engine::Object* control = mapScreen.Find(opener);
        engine::Button* button = control != nullptr ? control->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) button->onClick.Add(frame.Owner(), hide);
    }
}

}  // namespace marches
