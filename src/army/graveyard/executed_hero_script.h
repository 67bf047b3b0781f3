#pragma once
// One card of the graveyard: the kill text, the hero's name and the date of death. A card that stands for
// several deaths involving one other player keeps the others as hidden sub-cards that its arrow opens.

#include <vector>

#include "army/graveyard/graveyard_records.h"
#include "core/frame/identity.h"
#include "engine/base/handle.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class BuildingPortrait;
}

namespace army {

class ExecutedHeroScript : public core::Identity {
public:
    using core::Identity::Identity;

    std::vector<engine::Handle<ExecutedHeroScript>> executedSimilarHero;  // hidden sub-cards of the group
    engine::Handle<engine::Image> heroImage;
    engine::Handle<ui::BuildingPortrait> heroPicture;  // the dead hero's figure, over the skull
    engine::Handle<engine::Object> arrowScreenImage;   // the group arrow; absent on a sub-card
    engine::Handle<engine::Label> killDescriptionText;
    engine::Handle<engine::Label> heroMartyrDate;
    engine::Handle<engine::Label> heroNameText;
    GraveyardInfo::Datum data;
    bool showing = false;  // the group is open

    // Writes the card's texts from its `data`.
    void onLoad();
    // The group arrow: turns it and shows or hides the sub-cards.
    void setHeroState();
};

}  // namespace army
