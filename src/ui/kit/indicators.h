#pragma once
// What shows a state: the progress bar (a well with the Go fill, the time centred on it), level and count
// badges, and the dark name plate of the map.

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Object;
class Label;
class RectTransform;
}  // namespace engine

namespace kit {

class ProgressBar final : public engine::CloneableComponent<ProgressBar> {
public:
    // 0..1; outside that range (or not a number) it is clamped.
    void SetFraction(float fraction);
    float Fraction() const { return fraction_; }
    void SetText(std::string_view text);

    engine::Handle<engine::RectTransform> fill;
    engine::Handle<engine::Label> text;

private:
    float fraction_ = 0.0f;
};
// 48 high, as wide as its place (a column's width, or `width`).
ProgressBar& MakeProgressBar(engine::Object& parent, float fraction, std::string_view text, float width = -1.0f);

// The ink shield with a level number, at `parent`'s centre (or placed after). Grows with the digits.
engine::Label& LevelBadge(engine::Object& parent, int level);
// The red disc with a count (a mail count on its icon).
engine::Label& CountBadge(engine::Object& parent, int count);
// A dark plate behind a name on the map; its label takes the colour of the name's side.
engine::Label& NamePlate(engine::Object& parent, std::string_view name);

}  // namespace kit
