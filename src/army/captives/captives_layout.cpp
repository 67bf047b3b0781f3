/*
 * Builds the widgets of the captives: the prison and altar lists, the execution effect, and the
 * templates that prison and altar objects are made from. Each panel hands its row container to the
 * time manager, which is how countdown rows find their list.
 */
#include "army/captives/captives_layout.h"

#include "army/captives/altar.h"
#include "core/frame/game_manager.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace army {
namespace {

// A list of countdown rows; the timer engine's holder for them becomes the list's rows.
void CaptiveList(engine::Object& panel, std::string_view heading, std::string_view emptyText,
                 engine::Handle<engine::Object>& holder) {
    kit::Heading(panel, heading);
    kit::ListParts list = kit::List(panel, emptyText, kit::theme::kRowGap, 620.0f);
    holder = list.rows;
}

// Makes a bare object carrying just the component; the parent owns it, and the caller gets a
// reference.
template <class Building>
engine::Object& BuildingObject(engine::Object& parent, std::string name) {
    engine::Object& made = parent.AddChild(std::move(name));
    made.AddComponent<Building>();
    return made;
}

}  // namespace

void BuildPrisonPanel(engine::Object& panel, core::TimeManager& timers) {
    CaptiveList(panel, "Captives", "No heroes are held in your prison.", timers.prisonBuildingTimerHolder);
}

void BuildAltarPanel(engine::Object& panel, core::TimeManager& timers) {
    CaptiveList(panel, "Awaiting execution", "No heroes wait at your altar.", timers.altarBuildingTimerHolder);
}

// A dark red, see-through sheet over the whole screen, with a skull and words on top. The sheet
// takes no raycasts, so it does not block taps.
engine::Object& BuildExecutionEffect(engine::Object& screens) {
    engine::RectTransform& flash = engine::MakeWidget(screens, "Execution Effect");
    flash.Stretch();
    engine::Image& shade = engine::MakeImage(flash.Owner(), {});
    shade.color = glm::vec4(0.45f, 0.02f, 0.02f, 0.55f);
    shade.raycastTarget = false;
    engine::RectTransform& mark = engine::MakeWidget(flash.Owner(), "Mark");
    mark.Place({0.5f, 0.5f}, {420.0f, 420.0f});
    kit::IconImage(mark.Owner(), "death-skull", 360.0f);
    engine::RectTransform& words = engine::MakeWidget(flash.Owner(), "Words");
    // Set 300 below the centre, the words start at 240, clear of the mark, which ends at 210.
    words.Place({0.5f, 0.5f}, {900.0f, 120.0f}, {0.0f, -300.0f});
    kit::ShadowedText(words.Owner(), "The hero is executed", kit::theme::text::kScreenTitle,
                      art::Colour::Hex(0x000000, 0.6f), 3.0f);
    // Built hidden; whoever plays the effect must activate it.
    flash.Owner().SetActive(false);
    return flash.Owner();
}

// Appends without looking for an existing key, so it should run once per registry. Nothing is
// built until a template is called with a parent.
void RegisterCaptiveTemplates(core::GameManager& registry) {
    registry.prefabs.push_back(
        {std::string(core::GameManager::KEY_PRISON),
         [](engine::Object& parent) -> engine::Object& { return BuildingObject<Prison>(parent, "Prison"); }});
    registry.prefabs.push_back(
        {std::string(core::GameManager::KEY_ALTAR),
         [](engine::Object& parent) -> engine::Object& { return BuildingObject<Altar>(parent, "Altar"); }});
}

}  // namespace army
