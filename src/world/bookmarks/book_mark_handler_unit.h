#pragma once
// One bookmark row: its name, its cell, and the buttons that go there and delete it.

#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace world {

class BookMarkHandlerUnit final : public engine::CloneableComponent<BookMarkHandlerUnit> {
public:
    engine::Handle<engine::Label> bookmarkName;
    engine::Handle<engine::Label> coordinates;
    std::string id;
    std::int32_t x = 0;
    std::int32_t y = 0;

    void SetData(const std::string& name, std::int32_t px, std::int32_t py, const std::string& pid);
    // Deletes the bookmark; the row goes once the server agrees.
    void DeleteBookMark();
    void GoToBookMark();
};

}  // namespace world
