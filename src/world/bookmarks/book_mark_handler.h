#pragma once
// The player's bookmarks in this kingdom: named cells kept by the server, shown as rows on the map screen,
// newest on top. A row moves the map there or deletes itself; a new one marks the cell at the view's centre, or
// what was tapped last.
//
//   BookMarkHandler::instance->SetCurrentCoordiantesAsBookmark();  // the cell the view looks at

#include <cstdint>
#include <functional>
#include <string>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/widgets/button.h"
#include "world/bookmarks/book_mark_records.h"

namespace engine {
class Object;
}

namespace world {

class BookMarkHandlerUnit;

class BookMarkHandler final : public core::BaseManager<BookMarkHandler> {
public:
    using RowTemplate = std::function<BookMarkHandlerUnit&(engine::Object& parent)>;

    std::int32_t bookMarkPerPage = 100;
    RowTemplate bookMarkPrefab;
    engine::Handle<engine::Object> bookMarkContentParent;
    // The button that marks what was tapped last: it waits for a first tap.
    engine::Handle<engine::Button> touchBookmarkButton;

    // The start-up fetch of the first page; `getsetDone` once its rows stand.
    void GetAllBookMarks();
    void SetCurrentCoordiantesAsBookmark();
    // The element tapped last: a region or open ground by the tapped cell, anything else by its centre.
    // Nothing before the first tap.
    void SetTouchCoordiantesAsBookmark();
    // Runs `onDoWork` once the server has deleted it.
    void DeleteBookMark(const std::string& id, std::function<void()> onDoWork);
    void GoToBookMark(int x, int y);
    // The list has been opened: the button for the tapped place takes presses once something was tapped.
    void OnListShown();

private:
    void SendBookMark(int x, int y, const std::string& name);
    void AddRow(const BookMarkDataUnit& mark);
};

}  // namespace world
