#pragma once
// The earlier, simpler list drawer: it closes by sliding the list up from where it hangs, and switches its list
// view on whenever it is open, however short the list.

#include "ui/scroll/list_drawer.h"

namespace ui {

class ScrollSizeFitter final : public ListDrawer {
protected:
    void StartClosing(float h) override { goal_ = {0.0f, h}; }
    void RestartMove(float h) override;
    void EndClosing() override;
    void EndOpening() override;
    void OnSizeChanged(float length) override;
};

}  // namespace ui
