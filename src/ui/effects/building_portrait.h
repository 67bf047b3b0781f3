#pragma once
// Shows a building's picture in its widget's rounded image: the scene's portrait studio draws it into a texture
// of the widget's size once, when the building (or the widget's size) changes, and the image shows that texture
// from then on at no further cost. Until the first picture is drawn the image shows the sky's haze.
// The same widget shows a troop kind or a hero instead, close up on the same stage.

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "art/army/army_models.h"
#include "engine/base/handle.h"
#include "engine/render/texture_store.h"
#include "engine/scene/component.h"

namespace engine {
class RoundedImage;
}

namespace ui {

// What a portrait shows.
enum class PortraitSubject : std::uint8_t { Building, Troop, Hero };

class BuildingPortrait final : public engine::CloneableComponent<BuildingPortrait> {
public:
    engine::Handle<engine::RoundedImage> image;

    // The building to show, by its game name ("Stronghold"); an unknown name shows a plain house.
    void Show(std::string_view building);
    // A troop kind by its catalogue id, or a hero by its stats key in a pose; an unknown one shows a plain figure.
    void ShowTroop(std::string_view troopId);
    void ShowHero(std::string_view heroId, art::HeroPose pose = art::HeroPose::Standing);
    // The name or id shown (empty: nothing yet), what kind of thing it is, and a hero's pose.
    const std::string& Building() const { return building_; }
    PortraitSubject Subject() const { return subject_; }
    art::HeroPose Pose() const { return pose_; }
    // True once the picture of the current building at the current size has been handed to the renderer.
    bool Drawn() const { return drawn_; }
    engine::TextureId Texture() const { return texture_; }

    // The studio's calls. The widget's size in screen pixels (zero before it is laid out).
    glm::ivec2 PixelSize() const;
    // A target texture of `size` for the next picture (made anew when the size changes); shown at once.
    engine::TextureId TargetFor(glm::ivec2 size);
    void MarkDrawn() { drawn_ = true; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AfterCopy(const engine::CopyMap& map) override;

private:
    void Show(PortraitSubject subject, std::string_view id, art::HeroPose pose);
    void Retake();
    void OnSizeChanged(glm::vec2 size);
    void ReleaseTexture();

    std::string building_;
    PortraitSubject subject_ = PortraitSubject::Building;
    art::HeroPose pose_ = art::HeroPose::Standing;
    engine::TextureId texture_;
    glm::ivec2 textureSize_{0};
    bool drawn_ = false;
};

}  // namespace ui
