/*
 * Gives a card its id, its press tint and its click event.
 */
#include "ui/scroll/quelm_sv_button.h"

#include "engine/scene/object.h"

namespace ui {

int QUELMSVButton::nextID_ = 0;

// `targetImage` is not copied: the copy finds the image on its own object in Awake.
QUELMSVButton::QUELMSVButton(const QUELMSVButton& other)
    : CloneableComponent(other),
      localID(nextID_++),
      clickEvent(other.clickEvent),
      clickColor(other.clickColor),
      restColor(other.restColor) {}

void QUELMSVButton::Awake() {
    targetImage = Owner().GetComponent<engine::Image>();
    // A release restores the image's colour at waking, so a colour set later is lost at the next
    // tap.
    if (engine::Image* image = targetImage.TryGet()) restColor = image->color;
}

void QUELMSVButton::OnPressClick() {
    if (engine::Image* image = targetImage.TryGet()) image->color = clickColor;
}

void QUELMSVButton::OnReleaseClick() {
    if (engine::Image* image = targetImage.TryGet()) image->color = restColor;
}

}  // namespace ui
