/*
 * Turns a wish for a building, troop or hero into a texture shown in a rounded image. Show stores
 * the wish, and Retake clears drawn_ and asks the scene's PortraitStudio for a picture; the studio
 * works through PixelSize, TargetFor and MarkDrawn. A non-empty building_ with drawn_ false means
 * a picture is still owed, which OnEnable requests again. The component owns its texture and
 * releases it when the size changes or the object is destroyed.
 */
#include "ui/effects/building_portrait.h"

#include <cmath>

#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/rounded_image.h"
#include "engine/widgets/ui_system.h"
#include "ui/effects/portrait_studio.h"

namespace ui {
namespace {

// The haze at the foot of the sky, shown until the first picture is drawn.
constexpr glm::vec4 kHaze{0.749f, 0.867f, 0.878f, 1.0f};

// The outermost canvas above `object`: it alone knows how many pixels a canvas unit takes.
const engine::Canvas* RootCanvas(const engine::Object& object) {
    // Overwritten at each canvas on the way up, so the topmost one remains, or null when there is
    // none.
    const engine::Canvas* found = nullptr;
    for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<engine::Canvas>()) found = canvas;
    }
    return found;
}

}  // namespace

void BuildingPortrait::Awake() {
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->onSizeChanged.Add(*this, engine::Bind(*this, &BuildingPortrait::OnSizeChanged));
    }
    if (engine::RoundedImage* shown = image.TryGet(); shown != nullptr && !texture_) shown->color = kHaze;
}

void BuildingPortrait::Show(std::string_view building) { Show(PortraitSubject::Building, building, {}); }

void BuildingPortrait::ShowTroop(std::string_view troopId) { Show(PortraitSubject::Troop, troopId, {}); }

void BuildingPortrait::ShowHero(std::string_view heroId, art::HeroPose pose) {
    Show(PortraitSubject::Hero, heroId, pose);
}

void BuildingPortrait::Show(PortraitSubject subject, std::string_view id, art::HeroPose pose) {
    // A picture already drawn is not taken again; one still owed is requested anew.
    if (subject == subject_ && id == building_ && pose == pose_ && drawn_) return;
    subject_ = subject;
    building_ = std::string(id);
    pose_ = pose;
    Retake();
}

void BuildingPortrait::Retake() {
    drawn_ = false;
    // While disabled only the flag is cleared, and OnEnable makes the request later.
    if (IsActiveAndEnabled() && !building_.empty()) PortraitStudio::Of(Owner()).Request(*this);
}

void BuildingPortrait::OnSizeChanged(glm::vec2 /*size*/) {
    // A change that rounds to the same pixels keeps the picture: at scale 2, widths of 100 and
    // 100.2 units both take 200 pixels.
    if (texture_ && PixelSize() != textureSize_) Retake();
}

void BuildingPortrait::OnEnable() {
    if (!drawn_ && !building_.empty()) PortraitStudio::Of(Owner()).Request(*this);
}

void BuildingPortrait::OnDisable() {
    if (engine::Object* studio = Owner().GetScene().FindRoot("Portrait Studio")) {
        if (auto* found = studio->GetComponent<PortraitStudio>()) found->Cancel(*this);
    }
}

void BuildingPortrait::OnDestroy() { ReleaseTexture(); }

void BuildingPortrait::AfterCopy(const engine::CopyMap& map) {
    // The texture stays the original's; the copy draws its own.
    image = map.Remap(image);
    // Cleared without a release, which would free the texture the original still shows. building_
    // stays, so the copy's OnEnable finds a picture owed.
    texture_ = {};
    textureSize_ = {0, 0};
    drawn_ = false;
}

glm::ivec2 BuildingPortrait::PixelSize() const {
    const auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = RootCanvas(Owner());
    if (rect == nullptr || canvas == nullptr) return {0, 0};
    const glm::vec2 pixels = rect->Size() * canvas->Scale();
    return {int(std::lround(pixels.x)), int(std::lround(pixels.y))};
}

engine::TextureId BuildingPortrait::TargetFor(glm::ivec2 size) {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    if (ui == nullptr) return {};
    // At an unchanged size the next picture goes into the same texture. Otherwise the old one is
    // released first, while texture_ still holds its id.
    if (!texture_ || size != textureSize_) {
        ReleaseTexture();
        texture_ = ui->Textures().CreateTarget(size.x, size.y);
        textureSize_ = size;
    }
    if (engine::RoundedImage* shown = image.TryGet()) {
        shown->sprite.texture = texture_;
        shown->sprite.size = glm::vec2(size);
        shown->sprite.uv = {0.0f, 1.0f, 1.0f, 0.0f};  // a drawn picture's rows run from the bottom
        // Replaces the haze that Awake set.
        shown->color = glm::vec4(1.0f);
    }
    return texture_;
}

void BuildingPortrait::ReleaseTexture() {
    if (!texture_) return;
    if (engine::UiSystem* ui = engine::UiSystem::TryCurrent()) ui->Textures().Release(texture_);
    // The image must not go on naming a released texture; clearing the id below makes a second
    // call do nothing.
    if (engine::RoundedImage* shown = image.TryGet()) shown->sprite = {};
    texture_ = {};
    textureSize_ = {0, 0};
}

}  // namespace ui
