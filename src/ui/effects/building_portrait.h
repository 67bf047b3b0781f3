#pragma once
// Shows a building's picture in its widget's rounded image: the scene's portrait studio draws it into a texture
// of the widget's size once, when the building (or the widget's size) changes, and the image shows that texture
// from then on at no further cost. Until the first picture is drawn the image shows the sky's haze.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/texture_store.h"
#include "engine/scene/component.h"

namespace engine {
class RoundedImage;
}

namespace ui {

class BuildingPortrait final : public engine::CloneableComponent<BuildingPortrait> {
public:
    engine::Handle<engine::RoundedImage> image;

    // The building to show, by its game name ("Stronghold"); an unknown name shows a plain house.
    void Show(std::string_view building);
    const std::string& Building() const { return building_; }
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
    void Retake();
    void OnSizeChanged(glm::vec2 size);
    void ReleaseTexture();

    std::string building_;
    engine::TextureId texture_;
    glm::ivec2 textureSize_{0};
    bool drawn_ = false;
};

}  // namespace ui
