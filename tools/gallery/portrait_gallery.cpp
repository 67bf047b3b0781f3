/*
 * Fills two full-screen pages with pictures, stacking rows of fixed height in a column. The frames
 * get an empty callback, as these pages have nothing to do there.
 */
#include "portrait_gallery.h"

#include <array>
#include <string_view>

#include "art/army/army_models.h"
#include "engine/scene/object.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/picture.h"

namespace {
constexpr float kHeadHeight = 620.0f;   // a building screen's head
constexpr float kSmallHeight = 400.0f;  // two side by side
constexpr std::array<std::string_view, 4> kSmall = {"Academy", "Marketplace", "Watchtower", "Farm"};
// Four figures and their three gaps take 4 * 214 + 3 * 14 = 898 units.
constexpr float kFigureSize = 214.0f;  // four to a row
constexpr float kFigureGap = 14.0f;
}  // namespace

void BuildPortraitGalleryPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Portraits", [] {});
    engine::Object& column = kit::Column(*screen.body, 24.0f, kit::theme::kScreenMargin);
    kit::Heading(column, "Stronghold");
    kit::BuildingPicture(column, "Stronghold", kHeadHeight);
    kit::Heading(column, "Around the town");
    // Takes the names in pairs. The inner loop reads i and i + 1 without testing the end, so
    // kSmall must keep an even count.
    for (std::size_t i = 0; i < kSmall.size(); i += 2) {
        engine::Object& row = kit::Row(column, 32.0f);
        kit::FixSize(row, kSmallHeight);
        for (std::size_t j = i; j < i + 2; ++j) {
            // The two pictures in a row split its width between them.
            kit::ShareWidth(kit::BuildingPicture(row, kSmall[j], kSmallHeight).Owner());
        }
    }
}

void BuildTroopPortraitGalleryPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Troops", [] {});
    engine::Object& column = kit::Column(*screen.body, kFigureGap, kit::theme::kScreenMargin);
    const auto& troops = art::TroopModelIds();
    for (std::size_t i = 0; i < troops.size(); i += 4) {
        engine::Object& row = kit::Row(column, kFigureGap);
        kit::FixSize(row, kFigureSize);
        // The second test lets the last row run short: ten troops would give rows of 4, 4 and 2.
        for (std::size_t j = i; j < i + 4 && j < troops.size(); ++j) kit::TroopPicture(row, troops[j], kFigureSize);
    }
    // One row for each pose, with the same heroes in the same order, so the two poses line up.
    for (const art::HeroPose pose : {art::HeroPose::Standing, art::HeroPose::Captured}) {
        engine::Object& heroes = kit::Row(column, kFigureGap);
        kit::FixSize(heroes, kFigureSize);
        for (const std::string_view hero : art::HeroModelIds()) {
            kit::HeroPicture(heroes, hero, kFigureSize).ShowHero(hero, pose);
        }
    }
}
