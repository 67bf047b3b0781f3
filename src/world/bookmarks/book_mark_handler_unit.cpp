/*
 * Holds one bookmark's id and cell for its row and passes the row's actions on to BookMarkHandler.
 * SetData must fill the row before those actions are used. Without a handler instance both actions
 * do nothing.
 */
#include "world/bookmarks/book_mark_handler_unit.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "world/bookmarks/book_mark_handler.h"

namespace world {

void BookMarkHandlerUnit::SetData(const std::string& name, std::int32_t px, std::int32_t py, const std::string& pid) {
    id = pid;
    x = px;
    y = py;
    if (engine::Label* cell = coordinates.TryGet()) {
        cell->SetText("X: " + std::to_string(x) + ", Y: " + std::to_string(y));
    }
    if (engine::Label* label = bookmarkName.TryGet()) label->SetText(name);
}

void BookMarkHandlerUnit::DeleteBookMark() {
    BookMarkHandler* marks = BookMarkHandler::instance.TryGet();
    if (marks == nullptr) return;
    // The callback holds a handle and not the row itself, since the row may be destroyed before
    // the answer comes; TryGet then gives null and nothing is done.
    marks->DeleteBookMark(id, [row = engine::Handle<engine::Object>(Owner())] {
        if (engine::Object* gone = row.TryGet()) engine::Destroy(*gone);
    });
}

void BookMarkHandlerUnit::GoToBookMark() {
    if (BookMarkHandler* marks = BookMarkHandler::instance.TryGet()) marks->GoToBookMark(x, y);
}

}  // namespace world
