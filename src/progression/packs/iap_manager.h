#pragma once
// The pack offer screen: a card for every pack of the pack table, their pictures downloaded from the
// static-content store.

#include <functional>
#include <map>
#include <string>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/tasks/task.h"
#include "progression/packs/individual_pack_data_populator.h"
#include "progression/packs/pack_data.h"

namespace engine {
class Image;
class Object;
class ScrollView;
}  // namespace engine

namespace progression {

class IAPManager final : public core::BaseManager<IAPManager> {
public:
    static constexpr std::string_view kPictureFolder = "vh_live/vh_images/packageimages/";

    IndividualPackDataPopulator::RowTemplate IAP_PackPrefab;  // a card with an IndividualPackDataPopulator
    engine::Handle<engine::Object> IAP_PacksSpawner;
    engine::Handle<engine::ScrollView> packsScrollView;
    PackageStatsData allPackageStatsData;
    army::HeroGearStats allHeroGearStatsData;
    std::map<std::string, std::string, std::less<>> gearIconForIAP;  // the icon of each gear type
    std::function<void(IndividualPackDataPopulator& card)> fitCard;  // sizes a card to its rows

    void onInit() override;
    void Start() override;

    void InstantiatePackages();
    // Scrolls the list back to its first card.
    void GoldButton();
    engine::Task GetTexture(std::string url, engine::Handle<engine::Image> picture);

    // The gear icon of a gear type, or none.
    std::string GearIconOf(const std::string& type) const;
};

}  // namespace progression
