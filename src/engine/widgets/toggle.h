#pragma once
// An on/off switch. Setting it from code fires onValueChanged at once, and only when the value really changes.
// In a toggle group, turning one on turns the others off.

#include "engine/scene/copy_map.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Object;
class ToggleGroup;

class Toggle final : public CloneableComponent<Toggle, Selectable> {
public:
    // A copied toggle points at its own copied parts.
    void AfterCopy(const CopyMap& map) override {
        Selectable::AfterCopy(map);
        graphic = map.Remap(graphic);
    }
    std::uint16_t PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Flips it as a tap would (a group that allows no switch-off keeps its last toggle on).
    bool Click();

    // Shown while on: the check mark.
    Handle<Object> graphic;
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const;

    Event<bool> onValueChanged;

    void OnEnable() override;
    void OnDestroy() override;

protected:
    void OnPointer(PointerEventKind kind, const PointerEventData& data) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
    Handle<Component> group_;
};

class ToggleGroup final : public CloneableComponent<ToggleGroup, Widget> {
public:
    std::uint16_t Roles() const override { return 0; }
    bool allowSwitchOff = false;

    // The toggle that is on, if any.
    Toggle* ActiveToggle() const;

    // The toggles' calls.
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnedOn(Toggle& toggle);
    bool MayTurnOff(const Toggle& toggle) const;

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
