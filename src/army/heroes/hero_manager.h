#pragma once
// The player's hero and the hero kinds of the scene. `selectedHero` is the player's hero (empty when there is
// none: dead or never chosen); `currentHero` is the one shown on the selection screen. The server decides every
// hero value: the manager fetches the record, shows it and sends the player's choices.
//
// Marches and captives use it through `instance`:
//   if (auto* heroes = army::HeroManager::instance.TryGet()) heroes->GetCurrentHero();
//   army::HeroManager::setSelectedHeroState(std::any(3));

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "army/heroes/hero.h"
#include "army/heroes/hero_panels.h"
#include "army/heroes/hero_records.h"
#include "core/frame/base_manager.h"
#include "core/frame/callbacks.h"
#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "ui/navigation/ui_node.h"

namespace progression {
class ShopItemScript;
}
namespace ui {
class BuildingPortrait;
}
namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace army {

class HeroManager final : public core::BaseManager<HeroManager> {
public:
    using core::BaseManager<HeroManager>::BaseManager;

    // The scene's hero objects, one a kind, as the registry finds them by id.
    std::vector<engine::Handle<Hero>> sceneHeroes;
    // Makes a new hero object of a kind under a parent (its figure and icon); the scene sets it.
    std::function<Hero*(engine::Object& parent, std::string_view statsKey)> heroTemplate;
    // One slot a static row, in table order; empty where the scene has no object for the row.
    std::vector<engine::Handle<Hero>> heros;
    engine::Handle<Hero> selectedHero;
    engine::Handle<Hero> currentHero;
    // The last fetched record; the hero objects it was given to share it.
    std::shared_ptr<CharachterData::CurrentHeroData> currentHeroData;

    // Scene parts.
    engine::Handle<engine::Image> heroImage;           // the player's hero icon
    engine::Handle<ui::BuildingPortrait> heroPicture;  // the player's hero's figure
    engine::Handle<engine::Object> imageHeroRip;       // shown while the player has no hero
    engine::Handle<engine::Image> currentHeroStatusImage;
    std::string heroAvailable;  // the status icons
    std::string capturedHero;
    std::string executedHero;
    std::vector<engine::Handle<ui::UINode>> changeHeroUINodeArr;  // open the selection screen
    engine::Handle<ui::UINode> closeHeroSelectionScreen;

    HeroDescriptionData newHeroDescriptionData;
    CurrentHeroDescriptionData currentHeroDescriptionData;
    CurrentHeroBoostData currentHeroBoostData;

    // The panel handlers, each given a Hero*: set when the manager starts.
    core::OnDoWork selectedHeroDetails;
    core::OnDoWork selectedHeroBoostDetails;
    core::OnDoWork heroSelectionDetails;

    // The state handlers, installed by every setCurrentHero. `setSelectedHeroState` takes the state as an int.
    static inline core::OnDoWork resetHeros;
    static inline core::OnDoWork setSelectedHeroState;
    static inline core::OnDoWork killHero;

    void onInit() override;
    void Start() override;

    // Builds `heros` from the static table and the scene's hero objects.
    void setHeros(const HeroStatsData& table);
    // The first hero whose kind has this `stats_key`, or null.
    Hero* getHeroByKey(std::string_view key) const;
    // A new copy of that hero's object under the registry's spawn parent, or null.
    Hero* createHeroByKey(std::string_view key);
    // Applies a fetched hero record.
    void setCurrentHero(const std::shared_ptr<CharachterData::CurrentHeroData>& record);

    void showSelectedHero(bool state);
    void showCurrentHero(bool state);
    void onNextItem();
    void onPreviousItem();
    // Opens the hero selection screen; the shop calls it for a "Change Hero" voucher.
    void OpenHeroSelectionScreen();
    // Makes the browsed hero the player's, paid with a "ChangeHero" voucher.
    void selectHero();
    void setCurrentHeroBoost();
    // The XP bar's value: may exceed 1; 0 without a hero or a row to measure from.
    static double calculateLevelProgressByXP(const Hero* hero);

    // GET "api/auth/gethero"; `getsetDone` once the record is applied.
    void GetCurrentHero();

    // The handler of "herolevelupdateinfo": the new level of the player's hero.
    static void OnHeroLevelUpdateInfo(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void ApplyLevelUpdate(const std::string& payload);

private:
    void OnCurrentHero(const std::string& text);
    void InstallStateHandlers();
    void ApplyState(int state);
    void ResetHeros();
    void KillHero();
    void SetStatusIcon(const std::string& icon);
    void Browse(int step);
    void FillSelectedHeroPanel(const Hero& hero);
    void FillBoostPanel(const Hero* hero);
    void FillSelectionPanel(const Hero& hero);
    void PostChangeHero(const std::string& shopId, const std::string& type,
                        const engine::Handle<progression::ShopItemScript>& owned);
};

}  // namespace army
