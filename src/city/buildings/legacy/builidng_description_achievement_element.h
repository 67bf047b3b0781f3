#pragma once
// A reward row of the first-generation description screen.

#include "city/buildings/legacy/closing_dialog_row.h"
#include "engine/base/handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace city::legacy {

class BuilidngDescriptionAchievementElement final : public ClosingDialogRow {
public:
    static inline engine::Handle<BuilidngDescriptionAchievementElement> instance;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Label> valueText;

    void Awake() override { instance = engine::Handle<BuilidngDescriptionAchievementElement>(*this); }
};

}  // namespace city::legacy
