/*
 * Makes a widget under the parent, sizes it when a size was asked for, then adds a rounded image,
 * the frame skin and a portrait component that draws into that image. The public functions share
 * this path and differ in how they size the widget and which Show call names the subject. They
 * return the portrait itself, so a caller can name another subject later.
 */
#include "ui/kit/picture.h"

#include "engine/scene/object.h"
#include "engine/widgets/rounded_image.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/theme.h"

namespace kit {

namespace {

ui::BuildingPortrait& FramedPortrait(engine::Object& object) {
    auto& image = object.AddComponent<engine::RoundedImage>();
    image.radius = theme::kPanelRadius;
    image.raycastTarget = false;
    SkinImage(object, art::Skin::PictureFrame, "Frame");
    auto& portrait = object.AddComponent<ui::BuildingPortrait>();
    // The portrait draws through this image, so the link must be set before the callers ask it to
    // show anything.
    portrait.image = image;
    return portrait;
}

}  // namespace

ui::BuildingPortrait& BuildingPicture(engine::Object& parent, std::string_view building, float height,
                                      std::string name) {
    engine::RectTransform& rect = engine::MakeWidget(parent, std::move(name));
    engine::Object& object = rect.Owner();
    // A height of 0 or less adds no fixed size.
    if (height > 0.0f) FixSize(object, height);
    ui::BuildingPortrait& portrait = FramedPortrait(object);
    portrait.Show(building);
    return portrait;
}

ui::BuildingPortrait& TroopPicture(engine::Object& parent, std::string_view troopId, float size, std::string name) {
    engine::RectTransform& rect =
        size > 0.0f ? Block(parent, std::move(name), glm::vec2(size)) : engine::MakeWidget(parent, std::move(name));
    ui::BuildingPortrait& portrait = FramedPortrait(rect.Owner());
    portrait.ShowTroop(troopId);
    return portrait;
}

ui::BuildingPortrait& HeroPicture(engine::Object& parent, std::string_view heroId, float size, std::string name) {
    engine::RectTransform& rect =
        size > 0.0f ? Block(parent, std::move(name), glm::vec2(size)) : engine::MakeWidget(parent, std::move(name));
    ui::BuildingPortrait& portrait = FramedPortrait(rect.Owner());
    portrait.ShowHero(heroId);
    return portrait;
}

}  // namespace kit
