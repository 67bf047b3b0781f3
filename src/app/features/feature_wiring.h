#pragma once
// What the gameplay scene hands each feature when it puts itself in: the places its managers, screens and bar
// parts go. Each feature has one wiring function, in its own file here, called in the feature order.

#include "engine/base/handle.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace ui {
class UIManager;
}

namespace app {

struct GameplayHud;

struct FeatureWiring {
    engine::Scene& scene;
    engine::Object& managers;  // always active; holds the hub managers
    engine::Object& screens;   // the menu screens' canvas
    engine::Object& bars;      // the gameplay bars' canvas
    GameplayHud& hud;
    ui::UIManager& menus;
};

void WireProgression(FeatureWiring& wiring);
void WireCity(FeatureWiring& wiring);
void WireCityPanels(FeatureWiring& wiring);
void WireResearch(FeatureWiring& wiring);
void WireWorld(FeatureWiring& wiring);
void WireKingdomMap(FeatureWiring& wiring);
void WireMapObjects(FeatureWiring& wiring);
void WireMapInput(FeatureWiring& wiring);
void WireArmy(FeatureWiring& wiring);
void WireTroops(FeatureWiring& wiring);
void WireBarracks(FeatureWiring& wiring);
void WireHeroes(FeatureWiring& wiring);
void WireHospital(FeatureWiring& wiring);
void WireMarches(FeatureWiring& wiring);
void WireSetOut(FeatureWiring& wiring);
void WireMarchSites(FeatureWiring& wiring);
void WireMarchSpeedUps(FeatureWiring& wiring);
void WireAlliance(FeatureWiring& wiring);
void WireRallies(FeatureWiring& wiring);
void WireAllianceHelp(FeatureWiring& wiring);
void WireAllianceMembers(FeatureWiring& wiring);
void WireMail(FeatureWiring& wiring);
void WireChat(FeatureWiring& wiring);
void WireReports(FeatureWiring& wiring);
void WireProfiles(FeatureWiring& wiring);
void WireBundles(FeatureWiring& wiring);
void WireTutorial(FeatureWiring& wiring);

}  // namespace app
