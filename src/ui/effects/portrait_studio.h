#pragma once
// Takes the building pictures that BuildingPortrait widgets show, one picture a frame, on the one stage of its
// scene. The stage stands hidden between pictures: it is shown for the frame its camera draws into a
// portrait's texture and hidden again when the queue is empty, so a shown picture costs nothing per frame.
// Troop and hero pictures are taken on the same stage, close up.

#include <vector>

#include "art/vista/portrait_stage.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace ui {

class BuildingPortrait;

class PortraitStudio final : public engine::Component {
public:
    PortraitStudio() : Component(engine::kLateUpdatePhase) {}

    // The studio of the scene `anyObject` belongs to, made there (on a root object of its own) the first time.
    static PortraitStudio& Of(engine::Object& anyObject);

    // Takes `portrait`'s picture soon (once; asking again while it waits changes nothing).
    void Request(BuildingPortrait& portrait);
    // Forgets a waiting request (a portrait hidden before its turn asks again when shown).
    void Cancel(const BuildingPortrait& portrait);
    // Portraits waiting, the one being drawn included.
    std::size_t Waiting() const { return queue_.size() + (shooting_ ? 1 : 0); }
    const art::PortraitStage& Stage() const { return stage_; }

    void Awake() override;
    void LateUpdate() override;

private:
    void StartNext();
    void ShowSubject(const BuildingPortrait& portrait);

    art::PortraitStage stage_;
    std::vector<engine::Handle<BuildingPortrait>> queue_;
    engine::Handle<BuildingPortrait> shooting_;
};

}  // namespace ui
