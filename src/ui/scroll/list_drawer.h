#pragma once
// What the two list drawers share: a list that slides out of and back behind its scroll area's top edge at the
// press of an "Open"/"Close" button, with its list view switched off while it moves.
//
// The drawer sits on the list's own rectangle (the content of the `ScrollViewMod0` on `myScrollRect`); the scroll
// area's mask hides it while it is closed. Presses during a move are ignored. A drawer hidden in mid-move
// finishes that move at once, so that its button answers again when it shows.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "ui/scroll/scroll_view_mod0.h"

namespace ui {

class ListDrawer : public engine::Component {
public:
    float contentSharedLength = 0.0f;
    engine::Handle<engine::RectTransform> myScrollRect;
    engine::Handle<engine::Button> open_closeButton;
    float speedOfTransit = 2400.0f;
    engine::Handle<engine::RectTransform> content;
    float scrollHeight = 0.0f;
    bool isOpen = false;
    bool isOnTransit = false;
    bool dimensionChangedDuringTransitionAndRemovalOfElements = false;
    engine::Handle<ScrollViewMod0> scrollViewMod0;
    engine::Handle<engine::Label> open_close_Text;
    engine::Handle<engine::Image> scrollImage;

    void Open_Close_Elements();

    void Awake() override;
    void OnDisable() override;

protected:
    // The differences between the two drawers.
    virtual void StartClosing(float h) = 0;
    virtual void RestartMove(float h) = 0;
    virtual void EndClosing() = 0;
    virtual void EndOpening() = 0;
    virtual void OnSizeChanged(float length) = 0;

    // Records a length seen during a move; true when it is not longer than the one before.
    bool RecordLength(float length);
    // Switches the list view and its image's ray casting.
    void SetListView(bool enabled, bool raycast);
    float Height() const { return content->sizeDelta.y; }
    // The button's word, on its label and on any copy of it (a caption's shadow).
    void ShowWord(std::string_view word);

    glm::vec2 goal_{0.0f};
    bool closing_ = false;

private:
    engine::Task Move();
    void EndMove();
};

}  // namespace ui
