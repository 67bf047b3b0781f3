/*
 * Builds the barracks scene and joins the hall's objects, the barracks system, the menu screens
 * and the city's panels into one flow. WireBarracks creates the hall and the system, lets WireHall
 * connect them, then makes the switches that swap the city's bars for the barracks screen. The
 * player comes in through a button on the Barracks or Wall panel, which runs Enter, and goes on to
 * training through the hall's windows. The lambdas look the system up again at each call instead
 * of keeping a pointer. The troop and building managers must exist beforehand; without one, an
 * error is logged and the part that needs it is left out.
 */
#include <string>

#include "app/features/feature_wiring.h"
#include "army/barracks/adppear_info.h"
#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/barracks/hanger_arranger.h"
#include "army/barracks/my_cam_transit_script.h"
#include "army/barracks/troop_line.h"
#include "army/barracks/troop_references.h"
#include "army/barracks/wall_arranger.h"
#include "army/barracks/window_open_to_character.h"
#include "army/troops/troop_manager.h"
#include "art/army/barracks_hall.h"
#include "art/icons/icons.h"
#include "art/sounds/game_sounds.h"
#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/ui_manager.h"
#include "ui/navigation/ui_node.h"
#include "ui/sound/sound_manager.h"

namespace app {
namespace {

using army::BarrackSystem;
using EnumData::TroopType;

// Indexed with the same number that WireHall casts to TroopType, so the order must follow that
// enum and there must be a name for each of the art::kHallTypes rows.
constexpr const char* kTypeNames[] = {"Infantry", "Cavalry", "Ranged", "Siege", "Traps"};
// The training view shows a figure about two and a half metres high.
constexpr float kTrainingViewHalfHeight = 1.9f;

// Null while no system lives, so each caller checks the result before using it.
BarrackSystem* System() { return BarrackSystem::instance.TryGet(); }

// The lists are taken by value: WireBarracks passes cityParts to two switches, and each keeps its
// own copy.
ui::UINode& Switch(engine::Object& holder, std::string name, std::vector<engine::Handle<engine::Object>> show,
                   std::vector<engine::Handle<engine::Object>> hide) {
    auto& node = holder.AddChild(std::move(name)).AddComponent<ui::UINode>();
    node.objects2Enable = std::move(show);
    node.objects2Disable = std::move(hide);
    return node;
}

// The scene's parts in the hall's objects, and the system's hold on them.
void WireHall(const art::BarracksHall& hall, BarrackSystem& system) {
    engine::Object& root = *hall.root;
    auto& manager = hall.cameraRig->AddComponent<army::BarrackUIManager>();
    manager.anime = hall.animator;
    manager.barrackAC = hall.moves;
    manager.speed = 2.5f;
    // fading and fadedAtStart run in parallel: flag i tells whether part i starts out faded. They
    // must have the same length.
    for (std::size_t i = 0; i < hall.fading.size(); ++i) {
        manager.myTransObjs.push_back(
            {engine::Handle<engine::Object>(hall.fading[i]->Owner()), bool(hall.fadedAtStart[i]), true, false});
    }
    hall.cameraRig->AddComponent<army::MyCamTransitScript>();
    system.barrackManager = manager;
    system.camOutTransform = hall.cameraOut;
    system.camInsideTransform = hall.cameraInside;
    // The same spacing goes to each HangerArranger below, so the system and the rows agree on the
    // distance between models.
    system.distanceBetweenModels = hall.modelSpacing;
    system.modelStage = hall.modelStage;

    auto& line = root.AddComponent<army::TroopLine>();
    engine::Object& rows = root.AddChild("Hanger Rows");
    // The number t picks the hanger, the troop type and the name at once: t = 1 takes the second
    // hanger, TroopType(1) and "Cavalry". The arranger sits on a separate holder, and the two
    // objects point at each other: parentHanger leads to the row, and the getter on the row leads
    // back to the holder.
    for (int t = 0; t < art::kHallTypes; ++t) {
        engine::Object& row = *hall.hangers[std::size_t(t)];
        line.troopTypes.push_back({engine::Handle<engine::Object>(row), TroopType(t)});
        engine::Object& holder = rows.AddChild(kTypeNames[t]);
        auto& arranger = holder.AddComponent<army::HangerArranger>();
        arranger.parentHanger = row;
        arranger.distanceGap = hall.modelSpacing;
        row.AddComponent<army::HangerGetter>().myHanger = holder;
    }
    system.troopLineOrder = line;

    // Each type's board becomes a button that runs AlterTheInfoAccordingly on its own references.
    // troopRefs fills in type order.
    for (int t = 0; t < art::kHallTypes; ++t) {
        engine::Object& board = *hall.typeBoards[std::size_t(t)];
        auto& references = board.AddComponent<army::TroopReferences>();
        references.troopType = TroopType(t);
        board.AddComponent<ui::Button3DMod0>().onClickFunctions.Add(
            references, engine::Bind(references, &army::TroopReferences::AlterTheInfoAccordingly));
        system.troopRefs.emplace_back(references);
    }
    for (const art::BarracksHallWindow& entry : hall.windows) {
        auto& window = entry.object->AddComponent<army::WindowOpenToCharacter>();
        window.lockedGO = entry.lock;
        entry.object->AddComponent<ui::Button3DMod0>().onClickFunctions.Add(
            window, engine::Bind(window, &army::WindowOpenToCharacter::OpenTroopWindow));
        // windows and spritesToShowOnWindow grow together, so index i means the same window in
        // both. Adding to one alone would give later windows the wrong picture.
        system.windows.emplace_back(window);
        system.spritesToShowOnWindow.push_back(entry.picture);
    }
    for (const auto& marker : hall.markers) system.diamondsGO.push_back(marker);
    // Both glows are the cut-diamond icon; only the look differs, the default one for selected and
    // white for the rest.
    system.selectedGlow = art::Icons::Shared().Get("cut-diamond");
    system.unselectedGlow = art::Icons::Shared().Get("cut-diamond", art::IconLook::White);

    // The armoury's long walls, in bays, along both sides.
    for (const float z : {-7.3f, 1.3f}) {
        // The sign of z tells the sides apart: -7.3 makes "Back Bays" without a turn, 1.3 makes
        // "Front Bays" turned by 180 about y. The two walls share all the other figures.
        auto& walls = root.AddChild(z < 0 ? "Back Bays" : "Front Bays").AddComponent<army::WallArranger>();
        walls.wallObject = hall.wallSegment;
        walls.objectSpawnner = hall.wallSpawner;
        walls.position = {0.0f, 0.0f, z};
        walls.rotation = {0.0f, z < 0 ? 0.0f : 180.0f, 0.0f};
        walls.objectsTotal = 5;
        walls.startPosition = 8.0f;
        walls.objectLength = 1.75f;
        walls.exisToChange = army::TranslationExis::X;
    }
}

// The scene's own screen: a title bar with the way back, over the hall.
engine::Object& BuildBarracksScreen(engine::Object& screens, BarrackSystem& system) {
    // The back button goes through the UIManager and not straight to the system; FillHooks gives
    // the manager its link to the barracks.
    kit::ScreenFrame frame =
        kit::FullScreen(screens, "Barracks", [] { ui::UIManager::instance->CloseBarrackSystem(); });
    // Only the frame's title bar is wanted here. An active body would lie over the hall.
    frame.body->SetActive(false);
    system.barrackScreenBackButton = frame.back;
    system.sceneTitle = frame.title;
    frame.back->Owner().SetName("BarracksBack");
    // Hidden until the "Open Barracks Scene" switch shows it.
    frame.root->SetActive(false);
    return *frame.root;
}

// Shared by both entrances; wall chooses the title, the camera move and the first selection. The
// system and the building manager are checked before anything changes, while each later part is
// optional and skipped when it is missing.
void Enter(bool wall) {
    BarrackSystem* system = System();
    city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
    if (system == nullptr || buildings == nullptr) return;
    // The city's own screen is closed first, and only then does the scene's switch hide the bars
    // and show the barracks screen.
    if (ui::UINode* close = buildings->closeModifierScreenUINode.TryGet()) close->GoNextNode();
    if (ui::UINode* open = system->openBarrackScene.TryGet()) open->GoNextNode();
    if (engine::Label* title = system->sceneTitle.TryGet()) kit::SetShadowedText(*title, wall ? "Wall" : "Barracks");
    // The orthographic size is half the height in view: 1.9 shows 3.8 units, which leaves room
    // around a figure of about 2.5.
    if (engine::Camera* camera = system->myTroopCam.TryGet()) camera->orthographicSize = kTrainingViewHalfHeight;
    if (ui::SoundManager* sound = core::MakeSingleton::Sound())
        sound->PlaySound(art::AllGameAudioNames::BarrackBGMusic);
    if (!wall) {
        system->HandleCameraForBarrack();
        return;
    }
    system->HandleCameraForWall();
    // Runs the same function as a press on the traps board, so the Wall opens with the traps
    // chosen. The lookup goes by the upper-case "TRAPS", not by the spelling in kTypeNames.
    if (army::TroopReferences* traps = system->GetTroopReferencesFromTroopType("TRAPS"))
        traps->AlterTheInfoAccordingly();
}

// Lets the troop manager and the UI manager act on the barracks without knowing BarrackSystem. The
// hooks are assigned, not added, so a second run replaces the first one's.
void FillHooks() {
    army::TroopBarracksHooks& hooks = army::TroopManager::barracks();
    hooks.SetReferences = [] {
        if (BarrackSystem* system = System()) system->SetReferences();
    };
    hooks.SetDiamondsInBarracks = [] {
        if (BarrackSystem* system = System()) system->SetDiamondsInBarracks();
    };
    // False also stands for a missing system or text, so a caller can't tell that case from a
    // transition that returned false.
    hooks.DoTransitionOfTextToUpdateValues = [] {
        BarrackSystem* system = System();
        army::ADppearInfo* info = system != nullptr ? system->appearDisAppearText.TryGet() : nullptr;
        return info != nullptr && info->DoTransitionOfTextToUpdateValues();
    };
    hooks.CloseBarrackSystem = [] {
        if (BarrackSystem* system = System()) system->CloseBarrackSystem();
    };
    hooks.RefreshWall = [](const std::string& type) {
        if (BarrackSystem* system = System()) system->RefreshWall(type);
    };
    ui::UIManager::hooks().closeBarrackSystem = [] {
        if (BarrackSystem* system = System()) system->CloseBarrackSystem();
    };
}

}  // namespace

// The barracks scene: the hall far from the city, its system among the managers, its own screen, the way in
// from the Barracks' and the Wall's panels, and the training screen opened from its windows.
void WireBarracks(FeatureWiring& wiring) {
    engine::Object& sceneRoot = wiring.scene.CreateRoot("Barracks Scene");
    const art::BarracksHall hall = art::BuildBarracksHall(sceneRoot);
    auto& system = wiring.managers.AddChild("BarrackSystem").AddComponent<BarrackSystem>();
    // The barracks borrows the city's camera. If it isn't found, myTroopCam stays empty and Enter
    // leaves out the zoom.
    if (engine::Object* camera = wiring.scene.FindRoot("Castle Camera")) {
        if (auto* found = camera->GetComponent<engine::Camera>()) system.myTroopCam = *found;
    }
    WireHall(hall, system);
    engine::Object& info = sceneRoot.AddChild("Troop Info");
    system.appearDisAppearText = info.AddComponent<army::ADppearInfo>();

    engine::Object& screen = BuildBarracksScreen(wiring.screens, system);
    // The two switches use this list in opposite roles: opening hides these parts and closing
    // shows them again. One shared list keeps the pair symmetric. The badges join only if their
    // root already exists, so they must be created before this runs.
    std::vector<engine::Handle<engine::Object>> cityParts{engine::Handle<engine::Object>(wiring.bars)};
    if (engine::Object* badges = wiring.scene.FindRoot("City Badges")) cityParts.emplace_back(*badges);
    engine::Object& switches = wiring.managers.AddChild("Barracks Switches");
    system.openBarrackScene =
        Switch(switches, "Open Barracks Scene", {engine::Handle<engine::Object>(screen)}, cityParts);
    system.closeBarrackScene =
        Switch(switches, "Close Barracks Scene", cityParts, {engine::Handle<engine::Object>(screen)});

    if (auto* troops = wiring.managers.GetComponentInChildren<army::TroopManager>(true)) {
        for (auto& entry : troops->modelsTroopInfo) {
            // A builder that is already set is kept; only entries without one get the model from
            // the art code.
            if (entry.model) continue;
            // A copy for the lambda, which runs later, when a model is wanted, and must not depend
            // on the loop's entry.
            const std::string id = entry._id;
            entry.model = [id](engine::Object& parent) -> engine::Object& { return art::BuildTroopModel(parent, id); };
        }
        const engine::Handle<engine::Object> training = troops->trainingScreen;
        // Under the training screen and the roster, which open over the scene.
        for (const engine::Object* over : {training.TryGet(), troops->rosterScreen.TryGet()}) {
            // Indices mean something only among siblings, hence the parent check. They are read
            // afresh in each pass: with training at 6, the roster at 4 and this screen at 9, the
            // first pass moves it to 6 and the second to 4, under both.
            if (over != nullptr && over->Parent() == screen.Parent() && over->SiblingIndex() < screen.SiblingIndex()) {
                screen.SetSiblingIndex(over->SiblingIndex());
            }
        }
        // All the windows share this one switch. It hides nothing, so the barracks screen stays
        // active beneath the training screen.
        ui::UINode& open = Switch(switches, "Open Troop Training", {training}, {});
        for (const auto& window : system.windows) window->uiNode = open;
        system.closeTroopTrainingScreen = Switch(switches, "Close Troop Training", {}, {training});
        system.closeMasterTroopTrainerUINode = Switch(switches, "Close Troop Roster", {}, {troops->rosterScreen});
        // The training screen's back leaves it through the barracks scene when it was opened there.
        if (engine::Object* shown = training.TryGet()) {
            if (engine::Object* back = shown->FindDeep("Back")) {
                if (auto* button = back->GetComponent<engine::Button>()) {
                    // The button's earlier listeners are removed, so that a press runs only the
                    // choice below and not the old action as well.
                    button->onClick.RemoveAll();
                    button->onClick.Add(system, [training] {
                        BarrackSystem* live = System();
                        const army::BarrackUIManager* manager =
                            live != nullptr ? live->barrackManager.TryGet() : nullptr;
                        // The camera's state tells how the training screen was reached. In
                        // TroopTrainingScreen the system has to close it, as the barracks scene is
                        // involved; in any other state, or with no system or manager alive, hiding
                        // the screen is enough.
                        if (manager != nullptr &&
                            manager->camState == EnumData::CameraStateBarrack::TroopTrainingScreen) {
                            live->CloseTroopScreenUI();
                        } else if (engine::Object* screen = training.TryGet()) {
                            screen->SetActive(false);
                        }
                    });
                }
            }
        }
    } else {
        engine::LogError("WireBarracks: no troop manager; the tier windows open nothing");
    }
    // Outside the branch above, so the hooks are set even when there is no troop manager, and
    // before the early return below.
    FillHooks();

    auto* buildings = wiring.managers.GetComponentInChildren<city::BuildingManager>(true);
    if (buildings == nullptr) {
        engine::LogError("WireBarracks: the city has no building manager; there is no way into the barracks");
        return;
    }
    // Adds the way in to the panels of these two buildings. Other buildings and entries whose
    // panel is gone are passed over.
    for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
        if (panel == nullptr || (entry.building_id != "Barracks" && entry.building_id != "Wall")) continue;
        // Captured by value, since the button is pressed long after this loop has ended. It also
        // picks the caption and the object's name.
        const bool wall = entry.building_id == "Wall";
        engine::Object& row = kit::Row(*panel);
        kit::FixSize(row, kit::theme::kButtonHeight);
        kit::PlainButton(row, wall ? "Visit the Wall" : "Enter the Barracks", [wall] { Enter(wall); })
            .Owner()
            .SetName(wall ? "VisitWall" : "EnterBarracks");
    }
}

}  // namespace app
