/*
 * Switches a toggle on and off and keeps a group to one toggle on. A tap goes through Click, which
 * asks the group whether it may switch off, and then SetIsOn, which tells the group when the
 * toggle goes on. The group answers by calling SetIsOn(false) on the others; switching off never
 * calls the group back, so this does not loop.
 */
#include "engine/widgets/toggle.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

// SetGroup stores nothing but a ToggleGroup in this handle, which the downcast relies on.
ToggleGroup* Toggle::Group() const { return static_cast<ToggleGroup*>(group_.TryGet()); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* before = Group()) before->Leave(*this);
    if (group == nullptr) {
        group_.Reset();
        return;
    }
    group_ = static_cast<Component*>(group);
    group->Join(*this);
    // A toggle that joins while on wins over the members already on.
    if (isOn_) group->TurnedOn(*this);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    // The group is not told either, so the caller looks after the one-on rule.
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on) {
        // The others go off before this toggle reports: with A on and B tapped, A's listeners hear
        // false, then B's hear true.
        if (ToggleGroup* group = Group()) group->TurnedOn(*this);
    }
    onValueChanged.Invoke(on);
}

bool Toggle::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    if (isOn_) {
        ToggleGroup* group = Group();
        // The tap counts as taken though nothing changes; false is kept for a toggle that cannot
        // be used.
        if (group != nullptr && !group->MayTurnOff(*this)) return true;
    }
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointer(PointerEventKind kind, const PointerEventData& data) {
    (void)data;
    if (kind == kPointerClick) Click();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = Group()) group->Leave(*this);
}

void Toggle::ShowGraphic() {
    if (Object* shown = graphic.TryGet()) shown->SetActive(isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : toggles_) {
        if (Toggle* live = toggle.TryGet(); live && live->IsOn()) return live;
    }
    return nullptr;
}

void ToggleGroup::Join(Toggle& toggle) {
    // Dead handles are dropped here and in Leave, so the list does not grow with destroyed
    // toggles.
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t.Alive(); });
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(toggle)) == toggles_.end()) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t.Alive() || t.TryGet() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // A copy: a listener may leave the group while it hears of the change.
    const std::vector<Handle<Toggle>> members = toggles_;
    for (const auto& member : members) {
        if (Toggle* other = member.TryGet(); other && other != &toggle) other->SetIsOn(false);
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    (void)toggle;
    return allowSwitchOff;
}

}  // namespace engine
