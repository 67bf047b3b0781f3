#include "army/captives/captive_portraits.h"

#include "army/captives/captive_heroes.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/picture.h"

namespace army {

std::string HeroKeyOf(const CharachterData::CapturedHeroDataUnit& hero) {
    if (!hero.stats_key.empty()) return hero.stats_key;
    if (!hero.herodata.herostatdata.stats_key.empty()) return hero.herodata.herostatdata.stats_key;
    const auto& lookup = CaptiveHeroes::hooks().heroKeyByStatId;
    return lookup ? lookup(hero.hero_stat_id).value_or("") : std::string();
}

void ShowCaptiveOnRow(engine::Object& row, const CharachterData::CapturedHeroDataUnit& hero) {
    const std::string key = HeroKeyOf(hero);
    engine::Object* slot = row.FindDeep("IconSlot");
    if (key.empty() || slot == nullptr) {
        engine::LogWarning("captives: no picture for the captive {} ({})", hero._id, hero.hero_stat_id);
        return;
    }
    for (engine::Object& child : slot->Children()) child.SetActive(false);
    ui::BuildingPortrait& picture = kit::HeroPicture(*slot, "", 0.0f, "Captive Picture");
    engine::RectOf(picture.Owner()).Stretch();
    picture.ShowHero(key, art::HeroPose::Captured);
}

}  // namespace army
