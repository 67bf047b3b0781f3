/*
 * Fills the rows of the requirement, reward and benefit lists from sprites and texts that the
 * caller has already chosen. Requirement and reward rows also enter the resource manager's list of
 * pooled rows; benefit rows do not.
 */
#include "city/resources/resource_manager.h"
#include "city/screens/achievements_elements_neo.h"
#include "city/screens/building_benefits_script.h"
#include "city/screens/prerequistes_elements_neo.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace city {
namespace {

// An empty sprite hides the image's whole object, so a picture from an earlier use does not
// linger; a later call with a real sprite shows it again.
void Show(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* shown = image.TryGet()) {
        shown->sprite = sprite;
        shown->Owner().SetActive(static_cast<bool>(sprite));
    }
}

// Appends without looking for duplicates, so a row filled twice is listed twice.
void Remember(engine::Object& row) {
    if (ResourceManager* resources = ResourceManager::instance.TryGet()) {
        resources->descriptionPanelPoolObjs.emplace_back(row);
    }
}

}  // namespace

void PrerequistesElementsNeo::SetPrerequistesElementsData(const engine::Sprite& imageSprite,
                                                          const engine::Sprite& statusSprite,
                                                          const std::string& valueTextString) {
    if (engine::Label* label = valueText.TryGet()) label->SetText(valueTextString);
    Show(statusImage, statusSprite);
    if (showMet) {
        const ResourceManager* resources = ResourceManager::instance.TryGet();
        // Met means that the status sprite is the manager's green one. Texture and uv are both
        // compared, since sprites cut from one texture differ only in uv; an empty status or an
        // absent manager counts as not met.
        showMet(resources != nullptr && statusSprite && statusSprite.texture == resources->greenSprite.texture &&
                statusSprite.uv == resources->greenSprite.uv);
    }
    Show(prerequisteElementImage, imageSprite);
    Remember(Owner());
}

void AchievementsElementsNeo::SetrewardsElementsData(const engine::Sprite& imageSprite,
                                                     const std::string& valueTextString) {
    if (engine::Label* label = valueText.TryGet()) label->SetText(valueTextString);
    Show(achievementSprite, imageSprite);
    Remember(Owner());
}

void BuildingBenefitsScript::PopulateFields(const std::string& level, const std::string& benefit) {
    if (engine::Label* label = levelText.TryGet()) label->SetText("Level: " + level);
    if (engine::Label* label = benefitsText.TryGet()) label->SetText(benefit);
}

}  // namespace city
