/*
 * Puts the progression managers on the gameplay scene's managers object, builds their screens and
 * connects both to the rest of the game through stored callbacks. Managers are added first because
 * the screen builders take them by reference, and an opener is filled only after the screen it
 * opens has been built. Timers reach the shop through hook functions that write the static pending
 * fields of ShopItemScript. Callbacks that need a scene object keep an engine handle or look up
 * the live instance, and test it on every call, because they may run long after the wiring has
 * returned.
 */
#include <any>

#include "app/features/feature_wiring.h"
#include "app/scenes/gameplay_hud.h"
#include "app/scenes/hud_openers.h"
#include "core/frame/game_manager.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/timer_coroutiner.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "progression/gift/gift_layout.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/packs/iap_manager.h"
#include "progression/packs/packs_layout.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quests_layout.h"
#include "progression/research/research_manager.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_layout.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/vip/vip_layout.h"
#include "progression/vip/vip_manager.h"

namespace app {
namespace {

using progression::ShopItemScript;
using progression::ShopManagerDeux;

// The icon of each kind of item, the first the fallback.
std::vector<progression::ShopIconsClass> ShopIcons() {
    using K = progression::ShopSubSubCatagories;
    return {
        {"knapsack", K::CastleSkin},
        {"grain", K::Food},
        {"log", K::Wood},
        {"metal-bar", K::Silver},
        {"stone-block", K::Stone},
        {"ore", K::Ore},
        {"wheat", K::FarmBoost},
        {"wood-axe", K::LoggingCampBoost},
        {"stone-pile", K::StoneBoost},
        {"mining", K::OreBoost},
        {"coins", K::SilverBoost},
        {"vertical-banner", K::LegendaryBanners},
        {"skull-crossed-bones", K::BloodySkulls},
        {"key", K::PrisonKeys},
        {"fast-forward-button", K::SpeedUp},
        {"quill-ink", K::ChangeUserName},
        {"visored-helm", K::ChangeHero},
        {"scroll-unfurled", K::ChangeHeroName},
        {"person", K::ChangeAvatar},
        {"guillotine", K::ExecuteHero},
        {"treasure-map", K::RandomTeleport},
        {"teleport", K::EliteTeleport},
        {"run", K::MarchSpeed},
        {"checked-shield", K::PeaceSheild},
        {"crossed-swords", K::AttackBonus},
        {"shield", K::DefenceBonus},
        {"return-arrow", K::RecallTroops},
        {"upgrade", K::HeroXp},
    };
}

// Depth-first search that tests the root itself, then each child's whole subtree before the next
// child. If two objects share a name, the first in that order wins; null means that neither the
// root nor anything below it has the name.
engine::Object* FindIn(engine::Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Object& child : root.Children()) {
        if (engine::Object* found = FindIn(child, name)) return found;
    }
    return nullptr;
}

// The bars are laid out before the features fill their openers, so an opener filled here is shown here.
void ShowOpener(engine::Object& bars, std::string_view name) {
    // Bars without such a button are passed over with no log line, so a misspelt name shows up
    // only as a button that stays as it was.
    if (engine::Object* button = FindIn(bars, name)) button->SetActive(true);
}

// The owned row an item screen handed to a timer.
ShopItemScript* RowOf(const std::any& packData) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so a wrong payload and a destroyed row both end in the same log line and a null
    // result. Callers must test for it.
    const auto* handle = std::any_cast<engine::Handle<ShopItemScript>>(&packData);
    ShopItemScript* row = handle != nullptr ? handle->TryGet() : nullptr;
    if (row == nullptr) engine::LogError("shop: the item chosen for a timer is gone");
    return row;
}

// None of these hooks captures anything: they go through static fields and the shop's current
// instance, so they depend on no object that exists at wiring time.
void WireShopHooks() {
    auto& timers = core::TimerScript::hooks();
    timers.clearPendingRecall = [] {
        ShopItemScript::recallData = {};
        ShopItemScript::targetRecall = nullptr;
    };
    timers.clearPendingSpeedUp = [] {
        ShopItemScript::speedUpData = {};
        ShopItemScript::targetSpeedUp = nullptr;
    };
    // The data and its callback are stored together as one pending request, and fromTimer marks it
    // as coming from a timer. The clearing hook above empties the pair and does not touch
    // fromTimer.
    timers.setPendingSpeedUp = [](core::SpeedUpData speedUpData, core::OnSpeedUp targetSpeedUp) {
        ShopItemScript::fromTimer = true;
        ShopItemScript::speedUpData = std::move(speedUpData);
        ShopItemScript::targetSpeedUp = std::move(targetSpeedUp);
    };
    timers.setPendingRecall = [](core::RecallData recallData, core::OnRecall targetRecall) {
        ShopItemScript::fromTimer = true;
        ShopItemScript::recallData = std::move(recallData);
        ShopItemScript::targetRecall = std::move(targetRecall);
    };
    timers.openVoucherForScreen = [](const std::shared_ptr<core::TimerDataUnit>& timer) {
        // Both tests are needed: the shop may be gone, and calling an empty std::function would
        // throw.
        if (auto* shop = ShopManagerDeux::instance.TryGet(); shop != nullptr && shop->openVoucherForScreen) {
            shop->openVoucherForScreen(timer);
        }
    };
    auto& speedUps = core::CastleSpeedUp::hooks();
    speedUps.shopIdOf = [](const std::any& packData) {
        const ShopItemScript* row = RowOf(packData);
        // A row that is gone gives an empty shop id, after RowOf has logged the loss.
        return row != nullptr ? row->itemDataUnit.shop_id : std::string();
    };
    speedUps.OnItemUsed = [](const std::any& packData, std::int32_t quantity) {
        ShopItemScript* row = RowOf(packData);
        auto* shop = ShopManagerDeux::instance.TryGet();
        if (row != nullptr && shop != nullptr) shop->OnItemUsed(*row, quantity);
    };
}

// Quests: the screen and its templates, the bottom bar's button that animates, and the clock that starts when
// the screen opens. Packs: the offer cards, opened from the side button.
void WireQuestsAndPacks(FeatureWiring& wiring) {
    engine::Object& managers = wiring.managers;
    // The quest screen's builder takes the game manager by reference, so nothing is built without
    // one. Returning here also leaves the pack offers unbuilt and both openers unfilled.
    auto* game = managers.GetComponent<core::GameManager>();
    if (game == nullptr) {
        engine::LogError("quests: no object registry in the gameplay scene");
        return;
    }
    auto& quests = managers.AddComponent<progression::QuestManager>();
    progression::QuestManager::FillLookups();
    engine::Handle<engine::Object> questScreen(progression::BuildQuestScreen(wiring.screens, quests, *game));
    if (engine::Object* button = FindIn(wiring.bars, "Quests")) progression::AnimateQuestButton(*button, quests);
    engine::Handle<progression::QuestManager> questHandle(quests);
    // Screen and manager are tested separately, so losing one does not stop the other's step. The
    // handles are copied into the callback because it outlives this function's locals.
    OpenerAction(Opener::Quests) = [questScreen, questHandle] {
        if (auto* screen = questScreen.TryGet()) screen->SetActive(true);
        if (auto* owner = questHandle.TryGet()) owner->setDailyQuestClock();
    };
    ShowOpener(wiring.bars, "Quests");

    auto& iap = managers.AddComponent<progression::IAPManager>();
    iap.gearIconForIAP = {{"Helmet", "visored-helm"}, {"Armor", "breastplate"}, {"Feet", "boots"}};
    engine::Handle<engine::Object> packScreen(progression::BuildPackScreen(wiring.screens, iap));
    OpenerAction(Opener::PackOffers) = [packScreen] {
        if (auto* screen = packScreen.TryGet()) screen->SetActive(true);
    };
    ShowOpener(wiring.bars, "PackOffers");
}

}  // namespace

// The progression feature puts its managers, screens and openers into the gameplay scene here.
void WireProgression(FeatureWiring& wiring) {
    engine::Object& managers = wiring.managers;
    // The timers' countdown runner and the city timers' speed-up, which the gift, VIP and shop timers need.
    if (managers.GetComponent<core::TimerCoroutiner>() == nullptr) managers.AddComponent<core::TimerCoroutiner>();
    // Looking first keeps a component that is already on the managers object in use instead of
    // adding a second one.
    if (managers.GetComponent<core::CastleSpeedUp>() == nullptr) managers.AddComponent<core::CastleSpeedUp>();
    auto& vip = managers.AddComponent<progression::VIPManager>();
    managers.AddComponent<progression::ResearchManager>();
    auto& shop = managers.AddComponent<ShopManagerDeux>();
    auto& gift = managers.AddComponent<progression::GiftSystemManager>();
    // The icon list is in place before the shop is handed to BuildShopScreens, so the builder can
    // already read it.
    shop.inGameShopIconsList = ShopIcons();

    // The registry sets VIP up as it wakes, which is before the VIP manager's own wake.
    engine::Handle<progression::VIPManager> vipHandle(vip);
    // The hook outlives this function, so it holds a handle and skips the setup if the manager has
    // gone by then.
    core::GameManager::hooks().initialiseVip = [vipHandle] {
        if (auto* manager = vipHandle.TryGet()) manager->InitialiseVip();
    };

    engine::Handle<engine::Object> shopScreen(progression::BuildShopScreens(wiring.screens, shop));
    engine::Handle<engine::Object> vipScreen(progression::BuildVipScreen(wiring.screens, vip));
    if (engine::Object* button = FindIn(wiring.bars, "VIP")) progression::DressVipButton(*button, vip);
    engine::Object* giftButton = FindIn(wiring.bars, "Gift");
    // Stays empty when the bars have no Gift button, because the gift builder needs that button by
    // reference. The test of giftPanel further down then leaves the Gift opener unfilled.
    engine::Handle<engine::Object> giftPanel;
    if (giftButton != nullptr)
        giftPanel = engine::Handle<engine::Object>(progression::BuildGiftScreens(wiring.screens, *giftButton, gift));
    WireShopHooks();

    engine::Handle<ShopManagerDeux> shopHandle(shop);
    // Items and Shop open the same screen and differ only in the last call, ItemButton or
    // ShopButton, which comes after openShopScreen. That function may be unset, so it is tested;
    // the button call is made either way.
    OpenerAction(Opener::Items) = [shopHandle] {
        if (auto* owner = shopHandle.TryGet()) {
            if (owner->openShopScreen) owner->openShopScreen();
            owner->ItemButton();
        }
    };
    OpenerAction(Opener::Shop) = [shopHandle] {
        if (auto* owner = shopHandle.TryGet()) {
            if (owner->openShopScreen) owner->openShopScreen();
            owner->ShopButton();
        }
    };
    OpenerAction(Opener::Vip) = [vipScreen] {
        if (auto* screen = vipScreen.TryGet()) screen->SetActive(true);
    };
    if (giftPanel) {
        OpenerAction(Opener::Gift) = [giftPanel] {
            if (auto* panel = giftPanel.TryGet()) panel->SetActive(true);
        };
        ShowOpener(wiring.bars, "Gift");
    }
    ShowOpener(wiring.bars, "VIP");
    ShowOpener(wiring.bars, "Items");
    WireQuestsAndPacks(wiring);
}

}  // namespace app
