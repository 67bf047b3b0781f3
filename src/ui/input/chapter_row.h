#pragma once
// A chapter of an index (the research book's): a row with its page number, its name and an arrow, whose tap
// folds the entries added under it out and in. The arrow points left while folded and down while open.

#include <string_view>

#include "engine/scene/object.h"
#include "ui/input/button_expander.h"

namespace ui {

struct ChapterRowParts {
    engine::Handle<ButtonExpander> expander;
    engine::Handle<engine::Object> row;
    engine::Handle<engine::Object> arrow;
};

ChapterRowParts ChapterRow(engine::Object& column, std::string_view pageNo, std::string_view chapterName);
// Puts an entry (a row of the same column) under the chapter: hidden while it is folded in.
void AddToChapter(const ChapterRowParts& chapter, engine::Object& entry);

}  // namespace ui
