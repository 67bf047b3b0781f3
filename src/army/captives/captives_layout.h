#pragma once
// The prison's and the altar's own panels in their building screens, the execution effect, and the
// templates of the prison and altar objects.

namespace engine {
class Object;
}

namespace core {
class GameManager;
class TimeManager;
}  // namespace core

namespace army {

// The captives' countdown rows stand in these panels' lists.
void BuildPrisonPanel(engine::Object& panel, core::TimeManager& timers);
void BuildAltarPanel(engine::Object& panel, core::TimeManager& timers);
// A red flash over the screen with a skull, shown for three seconds after an execution.
engine::Object& BuildExecutionEffect(engine::Object& screens);
// Registers the prison and altar templates (ids "id_3" and "id_2") with the game's registry.
void RegisterCaptiveTemplates(core::GameManager& registry);

}  // namespace army
