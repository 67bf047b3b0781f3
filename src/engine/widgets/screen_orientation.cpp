/*
 * Keeps one orientation for the whole process, made on first use, and tells listeners when Set
 * changes it.
 */
#include "engine/widgets/screen_orientation.h"

namespace engine {
namespace {

struct OrientationState {
    ScreenOrientation current = ScreenOrientation::Portrait;
    Event<ScreenOrientation> changed;
};

OrientationState& State() {
    static OrientationState state;
    return state;
}

}  // namespace

ScreenOrientation ScreenOrientationControl::Current() { return State().current; }

void ScreenOrientationControl::Set(ScreenOrientation orientation) {
    OrientationState& state = State();
    if (state.current == orientation) return;
    // Stored before the call, so a listener reading Current() sees the new value, and setting the
    // same one again ends at the test above.
    state.current = orientation;
    state.changed.Invoke(orientation);
}

Event<ScreenOrientation>& ScreenOrientationControl::Changed() { return State().changed; }

void ScreenOrientationControl::Reset() {
    State().current = ScreenOrientation::Portrait;
    State().changed.RemoveAll();
}

}  // namespace engine
