#pragma once
// The camera of the castle view, for the labels and signs that face it. The city fills the source once its
// camera exists; until then (and in scenes without a city) it gives no camera and those effects stand still.

#include <functional>

#include "engine/base/handle.h"
#include "engine/render/camera.h"

namespace ui {

std::function<engine::Handle<engine::Camera>()>& CastleCameraSource();

// The castle camera now, or an empty handle.
engine::Handle<engine::Camera> CastleCamera();

}  // namespace ui
