#include "army/captives/captive_portraits.h"

#include "army/captives/captive_heroes.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/picture.h"
#include "ui/kit/theme.h"

namespace army {

std::string HeroKeyOf(const CharachterData::CapturedHeroDataUnit& hero) {
    if (!hero.stats_key.empty()) return hero.stats_key;
    if (!hero.herodata.herostatdata.stats_key.empty()) return hero.herodata.herostatdata.stats_key;
    const auto& lookup = CaptiveHeroes::hooks().heroKeyByStatId;
    return lookup ? lookup(hero.hero_stat_id).value_or("") : std::string();
}

namespace {

namespace theme = kit::theme;

constexpr float kInset = 8.0f;    // the picture's margin inside the row's rim
constexpr float kGap = 20.0f;     // between the picture and the words
constexpr float kMargin = 16.0f;  // at the row's right end

// A part of the row, at its height and line, spanning from `left` to `right` units short of the row's end.
void Span(engine::Object* part, float left, float right) {
    if (part == nullptr) return;
    engine::RectTransform& rect = engine::RectOf(*part);
    rect.anchorMin = {0.0f, 0.5f};
    rect.anchorMax = {1.0f, 0.5f};
    rect.pivot = {0.0f, 0.5f};
    rect.sizeDelta = {-(left + right), rect.sizeDelta.y};
    rect.anchoredPosition.x = left;
}

}  // namespace

void ShowCaptiveOnRow(engine::Object& row, const CharachterData::CapturedHeroDataUnit& hero, int options) {
    const std::string key = HeroKeyOf(hero);
    engine::Object* slot = row.Find("IconSlot");
    if (key.empty() || slot == nullptr) {
        engine::LogWarning("captives: no picture for the captive {} ({})", hero._id, hero.hero_stat_id);
        return;
    }
    // The captive fills the row's height at its left; the words and the bar take what the buttons leave.
    const float side = theme::kTimerBar - 2.0f * kInset;
    engine::RectOf(*slot).Place({0.0f, 0.5f}, glm::vec2(side), {kInset, 0.0f});
    for (engine::Object& child : slot->Children()) child.SetActive(false);
    ui::BuildingPortrait& picture = kit::HeroPicture(*slot, "", 0.0f, "Captive Picture");
    engine::RectOf(picture.Owner()).Stretch();
    picture.ShowHero(key, art::HeroPose::Captured);

    const float words = kInset + side + kGap;
    const float buttons = static_cast<float>(options) * theme::kRoundButtonPitch;
    Span(row.Find("Label"), words, kMargin + buttons + kGap);
    Span(row.Find("Bar"), words, kMargin + buttons + kGap);
    if (engine::Object* place = row.Find("Options")) {
        engine::RectTransform& rect = engine::RectOf(*place);
        rect.anchorMin = {1.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {1.0f, 0.5f};
        rect.sizeDelta = {buttons, 0.0f};
        rect.anchoredPosition = {-kMargin, 0.0f};
    }
}

}  // namespace army
