/*
 * Writes one fixed log line per press reported by the collider.
 */
#include "ui/diagnostics/on_mouse_testing.h"

#include "engine/base/log.h"

namespace ui {

void OnMouseTesting::OnColliderPointerDown() { engine::Log("Cube clicked"); }

}  // namespace ui
