#include "ui/effects/portrait_studio.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/effects/building_portrait.h"

namespace ui {
namespace {
constexpr std::string_view kStudioName = "Portrait Studio";
}  // namespace

PortraitStudio& PortraitStudio::Of(engine::Object& anyObject) {
    engine::Scene& scene = anyObject.GetScene();
    if (engine::Object* found = scene.FindRoot(kStudioName)) {
        if (auto* studio = found->GetComponent<PortraitStudio>()) return *studio;
    }
    engine::Object& root = scene.CreateRoot(std::string(kStudioName));
    return root.AddComponent<PortraitStudio>();
}

void PortraitStudio::Awake() {
    if (!stage_.root) stage_ = art::BuildPortraitStage(Owner());
}

void PortraitStudio::Request(BuildingPortrait& portrait) {
    if (!stage_.root) stage_ = art::BuildPortraitStage(Owner());
    const engine::Handle<BuildingPortrait> handle(portrait);
    if (shooting_ == handle) {
        // Changed while its picture was being set up: take it again after this one.
        queue_.push_back(handle);
        return;
    }
    if (std::find(queue_.begin(), queue_.end(), handle) == queue_.end()) queue_.push_back(handle);
}

void PortraitStudio::Cancel(const BuildingPortrait& portrait) {
    std::erase_if(queue_, [&](const engine::Handle<BuildingPortrait>& waiting) {
        return !waiting || waiting.TryGet() == &portrait;
    });
}

// After the frame's updates, so that a picture asked for in this frame is drawn in it.
void PortraitStudio::LateUpdate() {
    if (!shooting_ && queue_.empty()) return;
    engine::Camera& camera = stage_.camera.Get();
    if (camera.DrawPending()) {
        BuildingPortrait* waiting = shooting_.TryGet();
        if (waiting != nullptr && waiting->IsActiveAndEnabled()) return;  // no frame has been drawn since
        // Its portrait went, or was hidden, before a frame was drawn: its texture may be gone with it, so the
        // picture is not drawn. A hidden portrait asks again when it is shown.
        camera.MarkDrawn();
    } else if (BuildingPortrait* done = shooting_.TryGet()) {
        done->MarkDrawn();
    }
    shooting_.Reset();
    StartNext();
    if (!shooting_) {
        camera.DrawInto({}, {1, 1});
        stage_.root->SetActive(false);
    }
}

void PortraitStudio::ShowSubject(const BuildingPortrait& portrait) {
    const std::string& id = portrait.Building();
    switch (portrait.Subject()) {
        case PortraitSubject::Building:
            if (stage_.shown != art::StageKey("building", id)) art::ShowOnStage(stage_, id);
            break;
        case PortraitSubject::Troop:
            if (stage_.shown != art::StageKey("troop", id)) art::ShowTroopOnStage(stage_, id);
            break;
        case PortraitSubject::Hero:
            if (stage_.shown != art::StageKey("hero", id, int(portrait.Pose()))) {
                art::ShowHeroOnStage(stage_, id, portrait.Pose());
            }
            break;
    }
}

void PortraitStudio::StartNext() {
    while (!queue_.empty()) {
        const engine::Handle<BuildingPortrait> next = queue_.front();
        queue_.erase(queue_.begin());
        BuildingPortrait* portrait = next.TryGet();
        if (portrait == nullptr || !portrait->IsActiveAndEnabled()) continue;
        const glm::ivec2 size = portrait->PixelSize();
        if (size.x < 2 || size.y < 2) {
            // Not laid out yet: its turn comes again next frame.
            queue_.push_back(next);
            return;
        }
        const engine::TextureId texture = portrait->TargetFor(size);
        if (!texture) {
            engine::Log("portrait of {}: no texture to draw it into", portrait->Building());
            continue;
        }
        ShowSubject(*portrait);
        engine::Camera& camera = stage_.camera.Get();
        camera.DrawInto(texture, size);
        camera.RequestDraw();
        stage_.root->SetActive(true);
        shooting_ = next;
        return;
    }
}

}  // namespace ui
