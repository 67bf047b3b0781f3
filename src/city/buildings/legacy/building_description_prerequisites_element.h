#pragma once
// A requirement row of the first-generation description screen: what the building asks, and whether the
// player has it.

#include "city/buildings/legacy/closing_dialog_row.h"
#include "engine/base/handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace city::legacy {

class BuildingDescriptionPrerequisitesElement final : public ClosingDialogRow {
public:
    static inline engine::Handle<BuildingDescriptionPrerequisitesElement> instance;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> statusImage;
    engine::Handle<engine::Label> valueText;

    void Awake() override { instance = engine::Handle<BuildingDescriptionPrerequisitesElement>(*this); }
};

}  // namespace city::legacy
