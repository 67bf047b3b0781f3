#pragma once
// The barracks scene's camera state and the camera's moves between the hall and the tier wall: each move plays
// the rig's clip ("GoingIn" or "GettingOut") and, side by side, fades every listed sprite in or out, so that
// what was shown fades out and what was hidden fades in. The clip's own events mark the move as running
// (MyCamTransitScript); the state changes as the move starts.
//
// The player enters the scene through BarrackSystem::HandleCameraForBarrack (a Barracks' panel) or
// HandleCameraForWall (the Wall's), in army/barracks/barrack_system.h.

#include <memory>
#include <vector>

#include "army/barracks/barracks_enums.h"
#include "engine/base/handle.h"
#include "engine/render/animator.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace army {

class BarrackUIManager final : public engine::Component {
public:
    struct TransitioningObjects {
        engine::Handle<engine::Object> barrackObjMat;  // the object whose sprite fades
        bool isHidden = false;
        bool isSprite = false;
        bool isOnTransit = false;
    };

    std::vector<TransitioningObjects> myTransObjs;
    engine::AnimatorController barrackAC;  // the hall's camera moves, given to `anime` on entering a Barracks
    engine::Handle<engine::Animator> anime;
    EnumData::CameraStateBarrack camState = EnumData::CameraStateBarrack::BarrackScene;
    bool camTransitioning = false;
    float speed = 2.0f;  // alpha per second

    // One camera move with its fades.
    void DoTransition();
    // The state switch and the clip of a move: from the wall "GettingOut" to the hall, from the hall "GoingIn" to
    // the wall; from the training screen nothing.
    void ToggleCameraAnime();
    // True when no listed sprite is fading.
    bool ifTransitsOver() const;

private:
    engine::Task Transition(std::size_t entry);
};

}  // namespace army
