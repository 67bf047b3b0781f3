#pragma once
// The list drawer: opened, it switches its list view on only while the list is longer than its scroll area,
// and keeps checking that as rows come and go.

#include "ui/scroll/list_drawer.h"

namespace ui {

class OCDrawer final : public ListDrawer {
protected:
    void StartClosing(float h) override;
    void RestartMove(float h) override;
    void EndClosing() override { isOpen = false; }
    void EndOpening() override;
    void OnSizeChanged(float length) override;

private:
    void CheckOverflow();
};

}  // namespace ui
