/*
 * Loads, adds and deletes the player's bookmarks through the server and shows the answers as rows.
 * Each request first puts its callback in responseData and only then sends, so that the callback
 * is in place before an answer can come. Rows are made only from server answers, since the _id
 * that deletion needs comes with them. The cells for new bookmarks, and the jumps to old ones, go
 * through KingdomInputUI.
 */
#include "world/bookmarks/book_mark_handler.h"

#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "world/bookmarks/book_mark_api.h"
#include "world/bookmarks/book_mark_handler_unit.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/kingdom_input_ui.h"

namespace world {

void BookMarkHandler::GetAllBookMarks() {
    responseData = engine::BindTo(*this, [this](const std::string& answer) {
        for (const BookMarkDataUnit& mark : BookMarkData::parse(answer).data) AddRow(mark);
    });
    GetData(engine::WithQuery(APIConst::GET_BOOK_MARK_LOCATION(),
                              {{"page", "1"},
                               {"pagesize", std::to_string(bookMarkPerPage)},
                               {"kingdom_id", core::DashboardManager::instance().kingdomID}}));
}

void BookMarkHandler::AddRow(const BookMarkDataUnit& mark) {
    engine::Object* parent = bookMarkContentParent.TryGet();
    if (parent == nullptr || !bookMarkPrefab) {
        engine::LogError("BookMarkHandler: no list to show the bookmark '{}' in", mark._id);
        return;
    }
    BookMarkHandlerUnit& row = bookMarkPrefab(*parent);
    row.SetData(mark.name, mark.x, mark.y, mark._id);
    // Each row goes to the top as it is added, so the last mark in a fetched list ends up first,
    // and a newly sent one lands above the rows already there.
    row.Owner().SetAsFirstSibling();
}

void BookMarkHandler::SendBookMark(int x, int y, const std::string& name) {
    responseData = engine::BindTo(
        *this, [this](const std::string& answer) { AddRow(BookMarkLocationPostResponse::parse(answer).data); });
    PostData(APIConst::SET_BOOK_MARK_LOCATION(), {{"x", std::to_string(x)},
                                                  {"y", std::to_string(y)},
                                                  {"kingdom_id", core::DashboardManager::instance().kingdomID},
                                                  {"name", name}});
}

void BookMarkHandler::SetCurrentCoordiantesAsBookmark() {
    const KingdomInputUI* input = KingdomInputUI::instance.TryGet();
    KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet();
    // Without the input there is no cell, and without the map no name, so nothing is sent.
    if (input == nullptr || map == nullptr) return;
    const glm::ivec2 cell = input->currentCoordinateVector2Int;
    SendBookMark(cell.x, cell.y, KingdomObjectHandler::GetElementNameFromKingdomCoord(map->GetObjectAtPosition(cell)));
}

void BookMarkHandler::SetTouchCoordiantesAsBookmark() {
    const KingdomInputUI* input = KingdomInputUI::instance.TryGet();
    if (input == nullptr || !input->hasTouched) {
        engine::LogWarning("BookMarkHandler: nothing tapped yet to bookmark");
        return;
    }
    const KingdomElementsDataUnit& element = input->elementRecentlyTouched;
    // Open ground and the regions are one element as wide as the kingdom: the tapped cell is what was meant.
    // A tap that found nothing has an empty record, and goes by its cell too.
    const bool byCell = element.isBigArea || element._id.empty();
    // An element several cells wide is marked at its centre whichever cell was tapped: a tap on
    // (41, 52) of one centred on (40, 52) sends (40, 52).
    const glm::ivec2 cell = byCell ? input->touchCoordinates : glm::ivec2(element.center_x, element.center_y);
    SendBookMark(cell.x, cell.y, KingdomObjectHandler::GetElementNameFromKingdomCoord(&element));
}

void BookMarkHandler::DeleteBookMark(const std::string& id, std::function<void()> onDoWork) {
    // The callback is moved into the stored handler because it has to outlive this call until the
    // answer arrives; an empty one is allowed.
    responseData = engine::BindTo(*this, [onDoWork = std::move(onDoWork)](const std::string&) {
        if (onDoWork) onDoWork();
    });
    PostData(APIConst::DELETE_BOOK_MARK(), {{"bookmarklocation_ids", id}});
}

void BookMarkHandler::GoToBookMark(int x, int y) {
    if (KingdomInputUI* input = KingdomInputUI::instance.TryGet()) input->GoToPosition(x, y);
}

void BookMarkHandler::OnListShown() {
    const KingdomInputUI* input = KingdomInputUI::instance.TryGet();
    // Without the input component the button is disabled, since SetTouchCoordiantesAsBookmark
    // would then send nothing.
    if (engine::Button* button = touchBookmarkButton.TryGet())
        button->SetInteractable(input != nullptr && input->hasTouched);
}

}  // namespace world
