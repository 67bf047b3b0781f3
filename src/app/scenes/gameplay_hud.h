#pragma once
// The bars of the gameplay screen: the top bar (profile, power, VIP, gold, legend coins), the resources, the timer
// panels' place and the gift, the side openers, the chat strip and the bottom bar (view switch, quests, items, mail,
// alliance, more). What each part shows is filled by its feature; the HUD keeps handles to the parts.

#include <array>

#include "engine/base/handle.h"

namespace engine {
class Object;
class Label;
}  // namespace engine

namespace ui {
class ResourceAlphaSwitcher;
}

namespace app {

struct GameplayHud {
    engine::Handle<engine::Object> castleView;   // the castle view's own parts
    engine::Handle<engine::Object> kingdomView;  // the kingdom view's own parts
    engine::Handle<engine::Object> timerPanels;  // where the timer engine puts its panels
    engine::Handle<engine::Label> power;
    engine::Handle<engine::Label> gold;
    engine::Handle<engine::Label> legendCoins;
    engine::Handle<engine::Label> vipLevel;
    std::array<engine::Handle<engine::Label>, 5> resources;           // food, wood, stone, ore, silver
    engine::Handle<ui::ResourceAlphaSwitcher> resourceAlphaSwitcher;  // blinks an exhausted stock's icon
    engine::Handle<engine::Label> chatLine;
    engine::Handle<engine::Label> viewSwitchCaption;
};

// Lays the bars out on `canvasRoot`.
GameplayHud BuildGameplayHud(engine::Object& canvasRoot);

}  // namespace app
