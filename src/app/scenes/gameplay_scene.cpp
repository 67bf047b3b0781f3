#include "app/scenes/gameplay_scene.h"

#include "app/features/feature_wiring.h"
#include "app/scenes/gameplay_hud.h"
#include "app/scenes/hud_openers.h"
#include "app/scenes/more_menu_layout.h"
#include "app/scenes/notification_banner.h"
#include "app/scenes/scene_orders.h"
#include "core/frame/game_manager.h"
#include "core/screens/screen_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rows.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_factory.h"
#include "ui/input/ui_layers.h"
#include "ui/navigation/ui_manager.h"

namespace app {
namespace {

// The main menu screens, hidden, in their fixed order; each feature builds its screen into its place.
void MenuScreens(engine::Object& canvasRoot, ui::UIManager& menus) {
    const auto& names = EnumData::VhJsonEnumOf(static_cast<const EnumData::UIScreen*>(nullptr));
    for (std::size_t i = 0; i < names.count; ++i) {
        engine::RectTransform& screen = engine::MakeWidget(canvasRoot, std::string(names.names[i].name));
        screen.Stretch();
        screen.Owner().SetActive(false);
        menus.uIscreens.emplace_back(screen.Owner());
    }
}

}  // namespace

void BuildGameplayScene(engine::Scene& scene) {
    engine::Object& managers = scene.CreateRoot("Managers");
    auto& game = managers.AddComponent<core::GameManager>();
    auto& menus = managers.AddComponent<ui::UIManager>();
    managers.AddComponent<core::ScreenManager>();
    managers.AddComponent<core::VHSocketManager>();
    auto& timers = managers.AddComponent<core::TimeManager>();

    engine::Object& spawn = scene.CreateRoot("Spawned");
    game.prefabSpawnnerObject = spawn;

    engine::Object& screens = scene.CreateRoot("Menu Screens");
    engine::MakeCanvas(screens, kGameScreensOrder);
    screens.SetLayer(ui::kUILayer);  // a touch on a screen or a bar never reaches the city behind
    MenuScreens(screens, menus);
    engine::Handle<engine::Object> more(BuildMoreMenu(screens));
    OpenerAction(Opener::More) = [more] {
        if (engine::Object* menu = more.TryGet()) menu->SetActive(true);
    };

    engine::Object& bars = scene.CreateRoot("Gameplay Bars");
    engine::MakeCanvas(bars, kGameBarsOrder);
    bars.SetLayer(ui::kUILayer);
    GameplayHud hud = BuildGameplayHud(bars);
    BuildNotificationBanner(bars);
    core::BuildTimerPanels(*hud.timerPanels, timers);
    menus.castleViewObject = hud.castleView;
    menus.kingdomViewObject = hud.kingdomView;

    FeatureWiring wiring{scene, managers, screens, bars, hud, menus};
    WireProgression(wiring);
    WireCity(wiring);
    WireCityPanels(wiring);
    WireArmy(wiring);  // after the city's panels: the Barracks and the Wall train troops in theirs
    WireWorld(wiring);
    WireMarches(wiring);  // after the map: its lines lie on the map
    WireSetOut(wiring);   // after the map: it opens over the map screen
    WireMarchSpeedUps(wiring);
    WireResearch(wiring);  // after the city and the map: the Academy's panel, and the views the book replaces
    // After the map: the encampment list opens over the map screen.
    WireMarchSites(wiring);
    WireAlliance(wiring);  // after the map objects' and the shop's links, which it fills
    WireRallies(wiring);   // after the alliance: its war list opens from the own alliance screen
    WireAllianceHelp(wiring);
    WireAllianceMembers(wiring);
    WireMail(wiring);
    WireChat(wiring);  // after the mail: its player popup opens the mail's composer
    WireReports(wiring);
    WireProfiles(wiring);
    WireBundles(wiring);   // after the city and the map: it watches their flags and smoke
    WireTutorial(wiring);  // last: it reaches the city, the barracks, the bars and the screens
}

}  // namespace app
