/*
 * Runs one owned gear's row: shows its data, and sends equip, take-off and break requests. Each
 * request puts its answer handler into the manager's `responseData` before posting, and the gear's
 * record or the owned list changes only after a successful answer. Rows of the same gear type
 * learn of an equip through the registry's `dataNoftify`, which `Start` joins and `OnDestroy`
 * leaves. While the row lives, status changes end in `setGearStatus`, which sets the two buttons
 * from `status` and has the manager refresh.
 */
#include "army/gear/gear_forged_element.h"

#include <algorithm>
#include <any>
#include <string>

#include "army/gear/gear_api.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/game_manager.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/vip/vip_manager.h"
#include "progression/vip/vip_point_sub_script.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

void Put(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

// The hero's boost panel shows the worn gear's boosts.
void RefreshBoosts() {
    if (HeroManager* heroes = HeroManager::instance.TryGet()) heroes->setCurrentHeroBoost();
}

void Clickable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

// What breaking a gear gives back: shop units, or VIP points.
void Reward(const BreakGearResponse::Data& reward) {
    // A reward of another type gives nothing here.
    if (reward.reward_type == "Shop") {
        auto* shop = progression::ShopManagerDeux::instance.TryGet();
        progression::ShopItemScript* offer = nullptr;
        if (shop != nullptr) {
            if (const auto found = shop->packDataDic.find(reward.shop_id); found != shop->packDataDic.end()) {
                offer = found->second.TryGet();
            }
        }
        // Reached with no shop as well as with an unknown or dead offer, so `shop` is not null
        // below.
        if (offer == nullptr) {
            engine::Log("ProcessPurchase {}", reward.shop_id);
            return;
        }
        // One purchase call per unit: a quantity of 3 makes three calls, and 0 makes none.
        for (std::int32_t unit = 0; unit < reward.quantity; ++unit) shop->OnPurchasedElement(*offer);
    } else if (reward.reward_type == "Vip") {
        auto* vip = progression::VIPManager::instance.TryGet();
        progression::VIPPointSubScript* pack =
            vip != nullptr ? vip->GetPointsForVIPPointPackID(reward.shop_id) : nullptr;
        if (pack != nullptr) vip->GetPoints(pack->vipPointshopUnitdata.quantity);
    }
}

// A row's place in the registry's notices: told that a gear is being equipped, a row whose gear is of the same
// type frees it. Named, so that a row going away can find its own among the others.
struct EquipNotice {
    engine::Handle<GearForgedElement> row;
    void operator()(const std::any& data) const {
        GearForgedElement* live = row.TryGet();
        // The cast matches only a `ForgedGear`, so notices carrying something else pass by.
        const auto* other = std::any_cast<ForgedGear>(&data);
        if (live == nullptr || other == nullptr || *other == nullptr || live->forgedGearData == nullptr) return;
        // The row of the gear being equipped matches too and is set to 0 here; `equip` then sets
        // it to 1.
        if ((*other)->stat_key == live->forgedGearData->stat_key) live->onUnEquiped();
    }
};

}  // namespace

void GearForgedElement::Start() {
    // The named type lets `OnDestroy` get the row back out with `target`, which a lambda's type
    // would not allow there.
    updateData = EquipNotice{engine::Handle<GearForgedElement>(*this)};
    if (auto* registry = core::GameManager::GetInstance()) registry->dataNoftify.push_back(updateData);
}

void GearForgedElement::OnDestroy() {
    auto* registry = core::GameManager::GetInstance();
    if (registry == nullptr) return;
    std::erase_if(registry->dataNoftify, [this](const core::OnDoWork& notice) {
        const auto* mine = notice.target<EquipNotice>();
        // Notices of rows already gone are swept out along with this one's own.
        return mine != nullptr && (mine->row.TryGet() == this || !mine->row.Alive());
    });
}

void GearForgedElement::applyData() {
    GearManager* gear = GearManager::instance.TryGet();
    if (gear == nullptr || forgedGearData == nullptr) return;
    const UserForgedGearsData::Datum& owned = *forgedGearData;
    if (const ForgingIconsData* icons = gear->getSpriteByType(owned.stat_key))
        GearManager::SetIcon(gearIcon, icons->sprite);
    engine::Image* colour = gearLevelColor.TryGet();
    if (colour != nullptr && owned.gear_level >= 0 &&
        static_cast<std::size_t>(owned.gear_level) < gear->levelViceColor.size()) {
        colour->color = gear->levelViceColor[static_cast<std::size_t>(owned.gear_level)];
    }
    std::string category;
    const HeroGearDataUnit* row = nullptr;
    // The category and the levels come from the gear row whose id is the owned record's `gear_id`.
    // With no match `category` stays empty and the xp text is left alone.
    for (const HeroGearDataUnit* candidate : gear->getGearsInfo(owned.stat_key)) {
        if (candidate->_id == owned.gear_id) {
            category = candidate->category;
            row = candidate;
            break;
        }
    }
    if (const HeroGearDataUnit* named = gear->getGearInfo(owned.stat_key, category)) {
        Put(gearName, named->description + " (" + category + ")");
    }
    Put(gearLevel, "Level: " + std::to_string(owned.gear_level));
    // Level 1 sits at index 0, so level 3 reads `level_specifics[2]`. Level 0 would wrap to a huge
    // index, which the check below turns away.
    const auto index = static_cast<std::size_t>(owned.gear_level - 1);
    if (row != nullptr && owned.gear_level >= 1 && index < row->level_specifics.size()) {
        Put(xpText, ui::SHNConverter::GetShorthandNotation(row->level_specifics[index].xp));
    }
    setGearStatus();
}

void GearForgedElement::setGearStatus() {
    // At most one button is live: status 0 allows equipping, 1 taking off, and another status or
    // no gear turns both off.
    const bool worn = forgedGearData != nullptr && forgedGearData->status == 1;
    Clickable(equipButton, forgedGearData != nullptr && forgedGearData->status == 0);
    Clickable(unEquipButton, worn);
    if (GearManager* gear = GearManager::instance.TryGet()) gear->refreshGear();
}

void GearForgedElement::onUnEquiped() {
    if (forgedGearData != nullptr) forgedGearData->status = 0;
    setGearStatus();
}

void GearForgedElement::equip() {
    GearManager* gear = GearManager::instance.TryGet();
    if (gear == nullptr || forgedGearData == nullptr) return;
    // The answer may come after the row is gone. The captured `ForgedGear` still leads to the
    // record, while the row is held by a handle that can turn up empty.
    const ForgedGear chosen = forgedGearData;
    const engine::Handle<GearForgedElement> self(*this);
    gear->responseData = [chosen, self](const std::string& text) {
        if (!EquipResponse::RootObject::parse(text).success) return;
        GearManager* owner = GearManager::instance.TryGet();
        // Only now that the server agrees is the other gear of this type taken off; a refusal changes nothing.
        if (auto* registry = core::GameManager::GetInstance()) registry->onNotifyUpdate(chosen);
        if (owner != nullptr) {
            // The notice reaches only live rows; this pass also clears gears of the type that have
            // no row at the moment.
            for (const ForgedGear& held : owner->forgedItems) {
                if (held != nullptr && held != chosen && held->stat_key == chosen->stat_key) held->status = 0;
            }
        }
        // Must follow the notice, which also resets the chosen gear when its own row hears it.
        chosen->status = 1;
        if (GearForgedElement* row = self.TryGet()) {
            row->setGearStatus();
        } else if (owner != nullptr) {
            // `setGearStatus` would have refreshed the manager; with no row it is done here.
            owner->refreshGear();
        }
        RefreshBoosts();
    };
    // One endpoint serves both ways: `type` "1" puts the gear on, "0" in `unEquip` takes it off.
    gear->PostData(APIConst::EQUIP_GEAR_URL(),
                   {{"hero_gear_id", chosen->_id}, {"type", "1"}, {"stat_key", chosen->stat_key}});
}

void GearForgedElement::unEquip() {
    GearManager* gear = GearManager::instance.TryGet();
    if (gear == nullptr || forgedGearData == nullptr) return;
    const ForgedGear chosen = forgedGearData;
    const engine::Handle<GearForgedElement> self(*this);
    gear->responseData = [chosen, self](const std::string& text) {
        if (!EquipResponse::RootObject::parse(text).success) return;
        chosen->status = 0;
        if (GearForgedElement* row = self.TryGet()) {
            row->setGearStatus();
        } else if (GearManager* owner = GearManager::instance.TryGet()) {
            owner->refreshGear();
        }
        RefreshBoosts();
    };
    gear->PostData(APIConst::EQUIP_GEAR_URL(),
                   {{"hero_gear_id", chosen->_id}, {"type", "0"}, {"stat_key", chosen->stat_key}});
}

void GearForgedElement::breakGear() {
    auto* popups = core::MakeSingleton::Popups();
    if (popups == nullptr || forgedGearData == nullptr) return;
    const ForgedGear chosen = forgedGearData;
    const engine::Handle<GearForgedElement> self(*this);
    // Nothing is sent before the player confirms, and the manager is looked up only then, as it
    // may have gone while the question stood open.
    popups->LoadConfirmPopUp("Do you want to break Gear ", "YES", "NO", [chosen, self] {
        GearManager* gear = GearManager::instance.TryGet();
        if (gear == nullptr) return;
        gear->responseData = [chosen, self](const std::string& text) {
            engine::Log("gear: break answer {}", text);
            const auto answer = BreakGearResponse::RootObject::parse(text);
            if (!answer.success) return;
            if (GearManager* owner = GearManager::instance.TryGet()) {
                // Matches by pointer, so exactly this gear goes, not another of the same type and
                // level.
                std::erase(owner->forgedItems, chosen);
                owner->refreshGear();
            }
            Reward(answer.data);
            RefreshBoosts();
            if (GearForgedElement* row = self.TryGet()) {
                // The gear has left the owned list, so its row goes too; hidden first, it vanishes
                // at once.
                row->Owner().SetActive(false);
                row->Owner().GetWorld().Destroy(row->Owner());
            }
        };
        gear->PostData(APIConst::BREAK_GEAR_URL(), {{"hero_gear_id", chosen->_id},
                                                    {"gear_id", chosen->gear_id},
                                                    {"level", std::to_string(chosen->gear_level)}});
    });
}

}  // namespace army
