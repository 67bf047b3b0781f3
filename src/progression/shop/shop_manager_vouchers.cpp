// The shop's services to other features: vouchers, the shop opened for a timer, and the use requests.
#include <memory>

#include "core/frame/make_singleton.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/log.h"
#include "progression/shop/shop_api.h"
#include "progression/shop/shop_boost_requests.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/sound/sound_manager.h"

namespace progression {

// Looks for an owned item before an offer, so the player pays with what they hold first. The key
// must match both names exactly: subcat "Other" with cat "Shop" searches only the lists stored
// under that pair. If neither list yields a live row, neither callback runs.
void ShopManagerDeux::VoucherSearch(const std::string& subcat, const std::string& cat, const std::string& voucherName,
                                    const OnRow& onVoucherFound, const OnRow& onVoucherNotFound) {
    const ShopDataKey key{subcat, cat};
    if (const auto owned = itemDataCollectionDic.find(key); owned != itemDataCollectionDic.end()) {
        for (const auto& item : owned->second) {
            if (item.subSubCat != voucherName) continue;
            ShopItemScript* row = OwnedRow(item.shop_id);
            // Data without a live row is passed over, so a later entry of the same kind can still
            // match.
            if (row == nullptr) continue;
            // The callback is stored on the row as well as called now. It is stored first, so
            // whatever the callback starts on the row already finds it there.
            row->onCompleted = onVoucherFound;
            if (onVoucherFound) onVoucherFound(*row);
            return;
        }
    }
    if (const auto offers = packDataCollectionDic.find(key); offers != packDataCollectionDic.end()) {
        for (const auto& offer : offers->second) {
            if (offer.subSubCat != voucherName) continue;
            const auto found = packDataDic.find(offer._id);
            ShopItemScript* row = found == packDataDic.end() ? nullptr : found->second.TryGet();
            if (row == nullptr) continue;
            row->onCompleted = onVoucherNotFound;
            if (onVoucherNotFound) onVoucherNotFound(*row);
            return;
        }
    }
}

// The names are compared letter for letter, so their spelling has to stay as the callers send it.
// onFound is called only for a name that none of the branches knows; the known names open their
// screen without reporting back.
void ShopManagerDeux::ScreenForVoucherKind(const std::string& voucherName, const std::function<void(bool)>& onFound) {
    if (voucherName == "Change Hero") {
        CloseShop();
        if (OpenHeroSelectionScreen) OpenHeroSelectionScreen();
    } else if (voucherName == "Change Hero Name" || voucherName == "Change Hero Avatar") {
        CloseShop();
        if (openScreen) openScreen(1);
    } else if (voucherName == "Change Username" || voucherName == "Change Avatar") {
        CloseShop();
        if (openScreen) openScreen(0);
    } else if (voucherName == "PeaceSheild") {
        if (openShopScreen) openShopScreen();
        SelectShop(EnumData::PackSubCatTypes::War);
    } else if (voucherName == "Speed Up") {
        CloseShop();
        if (openShopScreen) openShopScreen();
    } else if (onFound) {
        onFound(true);
    }
}

// A null timer opens nothing. Otherwise the owned items are shown, on the War tab for a
// KingdomViewTimerDataUnit and on the SpeedUp tab for any other timer.
void ShopManagerDeux::ShopForTimer(const std::shared_ptr<core::TimerDataUnit>& timer) {
    if (!timer) return;
    // A march first: its kind is the more particular one.
    const bool march = std::dynamic_pointer_cast<core::KingdomViewTimerDataUnit>(timer) != nullptr;
    if (openShopScreen) openShopScreen();
    ItemButton();
    SelectShop(march ? EnumData::PackSubCatTypes::War : EnumData::PackSubCatTypes::SpeedUp);
}

void ShopManagerDeux::SendUse(ShopItemScript& row, std::int32_t quantity, bool boost) {
    // The answer comes later, when the row may be gone, so the callback keeps a handle and not the
    // reference.
    engine::Handle<ShopItemScript> used(row);
    responseData = engine::BindTo(*this, [this, used, quantity, boost](const std::string& answer) {
        ShopItemScript* owned = used.TryGet();
        if (owned == nullptr) {
            engine::LogError("shop: a used item's row is gone; its use is confirmed but not shown");
        } else {
            OnItemUsed(*owned, quantity);
            // The handle is asked again because OnItemUsed may have removed the row, for instance
            // with its last unit.
            if (ShopItemScript* still = used.TryGet()) still->noOfItems = 0;
        }
        if (boost && ShopBoostRequests::onGetUserBoosts) ShopBoostRequests::onGetUserBoosts(answer);
        if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::EventCompletionSound);
    });
    // Sent only after responseData is set, so the answer meets the handler made for this row and
    // quantity.
    PostData(APIConst::PURCHASE_SHOP_ITEM(),
             {{"shop_id", row.itemDataUnit.shop_id}, {"type", "use"}, {"quantity", std::to_string(quantity)}});
}

}  // namespace progression
