#pragma once
// The window's clipboard as the text fields see it.

#include "platform/text/clipboard.h"
#include "platform/window/window.h"

namespace app {

class WindowClipboard final : public platform::Clipboard {
public:
    explicit WindowClipboard(platform::Window& window) : window_(window) {}
    std::string GetText() const override { return window_.ClipboardText(); }
    void SetText(std::string_view text) override { window_.SetClipboardText(text); }

private:
    platform::Window& window_;
};

}  // namespace app
