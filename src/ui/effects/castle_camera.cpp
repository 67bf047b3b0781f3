/*
 * Keeps one replaceable function that supplies the castle camera, and asks it anew at each call.
 */
#include "ui/effects/castle_camera.h"

namespace ui {

std::function<engine::Handle<engine::Camera>()>& CastleCameraSource() {
    static std::function<engine::Handle<engine::Camera>()> source;
    return source;
}

engine::Handle<engine::Camera> CastleCamera() {
    const auto& source = CastleCameraSource();
    // Calling an empty std::function would throw, so an unfilled source is answered here with an
    // empty handle.
    return source ? source() : engine::Handle<engine::Camera>();
}

}  // namespace ui
