#include "ui/kit/picture.h"

#include "engine/scene/object.h"
#include "engine/widgets/rounded_image.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/theme.h"

namespace kit {

ui::BuildingPortrait& BuildingPicture(engine::Object& parent, std::string_view building, float height,
                                      std::string name) {
    engine::RectTransform& rect = engine::MakeWidget(parent, std::move(name));
    engine::Object& object = rect.Owner();
    if (height > 0.0f) FixSize(object, height);
    auto& image = object.AddComponent<engine::RoundedImage>();
    image.radius = theme::kPanelRadius;
    image.raycastTarget = false;
    SkinImage(object, art::Skin::PictureFrame, "Frame");
    auto& portrait = object.AddComponent<ui::BuildingPortrait>();
    portrait.image = image;
    portrait.Show(building);
    return portrait;
}

}  // namespace kit
