/*
 * Loads build index 1, AuthenticationScene in SceneName, in place of the current scenes.
 */
#include "core/diagnostics/dashboard_diagnostics.h"

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace core {

void DashboardDiagnostics::OpenAsyncTest() { engine::GetWorld().LoadScene(1, engine::LoadMode::Single); }

}  // namespace core
