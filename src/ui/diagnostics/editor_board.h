#pragma once
// The system clipboard, for a developer's copy and paste.

#include <string>
#include <string_view>

namespace ui {

class EditorBoard {
public:
    static void SetText(std::string_view str);
    static std::string GetText();
};

}  // namespace ui
