/*
 * Writes a graveyard card from its `data` and opens or closes its group. The data must be filled
 * in before onLoad runs, while setHeroState works on the sub-cards attached afterwards.
 */
#include "army/graveyard/executed_hero_script.h"

#include "core/frame/date_time_getter.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/effects/building_portrait.h"

namespace army {
namespace {

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

void ExecutedHeroScript::onLoad() {
    Write(killDescriptionText, data.userinfo.usernameText);
    Write(heroNameText, data.heroinfo.hero_name);
    Write(heroMartyrDate, core::DateTimeGetter::GetDateFromDateTimeString(data.Created_date) + " " +
                              core::DateTimeGetter::GetTimeFromDateTimeString(data.Created_date));
    // A hero of a kind the game does not know keeps the bare skull.
    if (ui::BuildingPortrait* picture = heroPicture.TryGet()) {
        const std::string& key = data.heroinfo.stats_key;
        picture->Owner().SetActive(!key.empty());
        if (!key.empty()) picture->ShowHero(key);
    }
}

void ExecutedHeroScript::setHeroState() {
    if (engine::Object* arrow = arrowScreenImage.TryGet()) {
        // `showing` still holds the old state here: a closed group turns its arrow to -90 degrees
        // as it opens, and an open one returns to 0. Flipping the flag first would reverse the
        // arrow.
        arrow->SetLocalEulerAngles(showing ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.0f, -90.0f));
    }
    showing = !showing;
    for (const auto& sub : executedSimilarHero) {
        if (ExecutedHeroScript* live = sub.TryGet()) live->Owner().SetActive(showing);
    }
}

}  // namespace army
