/*
 * Carries a teleport from the player's wish to the moved castle. The chosen-cell path runs through
 * the march check, the voucher search, a confirmation and the request, and its answer comes back
 * to CheckAdvancedTeleportSuccess. The random path sends its request straight away and takes the
 * cell from the answer. Much of this runs in callbacks after the starting call has returned, so
 * they hold copies of the target and element, and handles to shop rows, which may vanish
 * meanwhile.
 */
#include "world/teleport/teleport_requests.h"

#include <charconv>
#include <optional>

#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/sound/sound_manager.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/teleport/teleport_api.h"
#include "world/teleport/teleport_march_check.h"

namespace world {
namespace {

using progression::ShopItemScript;

constexpr const char* kVoucher = "EliteTeleport";

void PlayTeleportSound() {
    if (auto* sound = core::MakeSingleton::Sound()) sound->PlaySound(art::AllGameAudioNames::TeleportCastleSound);
}

// Accepts text only if the whole of it is one number that fits an int. "12" and "-5" pass, while
// "12a", " 12", "+12", an empty text and an overflowing number give nothing. The comparison with
// the end pointer is what rejects "12a", since from_chars alone would stop after 12 and report
// success.
std::optional<int> Decimal(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Sends the teleport paid with `row`: its shop id, used or bought. A used voucher is taken off only once the
// server has moved the castle; a bought one is the server's to charge.
void SendTeleport(glm::ivec2 target, const std::string& kingdomID, const KingdomElementsDataUnit& element,
                  ShopItemScript& row, bool buy) {
    // A shop row carries two records: the pack on offer and the item owned. Which one supplies the
    // shop id must agree with shop_type, so both hang on the same flag.
    engine::WebForm form{{"type", "manual"},
                         {"x_axis", std::to_string(target.x)},
                         {"y_axis", std::to_string(target.y)},
                         {"kingdom_id", kingdomID},
                         {"shop_id", buy ? row.shopPackDataUnit._id : row.itemDataUnit.shop_id},
                         {"shop_type", buy ? "buy" : "use"}};
    // Only a target covered by trees sends its element id; the kind tested here is the one
    // SetTreesCoordinates wrote into the record.
    if (element.objectType == KingdomObjectType::Trees) form.push_back({"kingdom_view_id", element._id});
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The answer arrives later, when the shop row may already be gone. The callback therefore
    // holds a handle and looks the row up again, and the target travels along because the castle
    // is moved to that cell.
    pipeline.SendRequestMasterOld(
        APIConst::TELEPORT_API(), APIConst::TOKEN_HEADER, pipeline.logInToken, form,
        [voucher = engine::Handle<ShopItemScript>(row), buy, target](const std::string& answer) {
            if (!buy) {
                ShopItemScript* used = voucher.TryGet();
                auto* shop = progression::ShopManagerDeux::instance.TryGet();
                if (used != nullptr && shop != nullptr) {
                    shop->OnItemUsed(*used, 1);
                } else {
                    engine::LogError("teleport: the used voucher's row is gone; the castle moved, the count stays");
                }
            }
            TeleportRequests::CheckAdvancedTeleportSuccess(answer, target);
        });
}

// Offers the voucher found: the owned one to use, or the offer to buy.
void Offer(glm::ivec2 target, const std::string& kingdomID, const KingdomElementsDataUnit& element, ShopItemScript& row,
           bool buy) {
    // Without the popups there is no way to ask, so nothing is sent or spent.
    auto* popups = core::MakeSingleton::Popups();
    if (popups == nullptr) return;
    const std::string message = buy ? "Do you want to buy: " + row.shopPackDataUnit.name + " (" +
                                          std::to_string(row.shopPackDataUnit.price) + ")"
                                    : "Do you want to use: " + row.itemDataUnit.name;
    // Everything is captured by value because the references end with this call, long before the
    // player presses a button. If the row has gone by then, YES does nothing.
    popups->LoadConfirmPopUp(message, "YES", "NO",
                             [target, kingdomID, element, voucher = engine::Handle<ShopItemScript>(row), buy] {
                                 if (ShopItemScript* live = voucher.TryGet()) {
                                     SendTeleport(target, kingdomID, element, *live, buy);
                                 }
                             });
}

// Looks for the voucher: owned in the shop's War items, else owned among the alliance shop's, else on sale there.
void SearchVoucher(glm::ivec2 target, const std::string& kingdomID, const KingdomElementsDataUnit& element) {
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    if (shop == nullptr || !shop->useVoucher) {
        engine::LogError("teleport: there is no shop to pay the teleport with");
        return;
    }
    // Shared by both searches, so an owned voucher is offered for use wherever it was found. It is
    // copied into the inner callback, which may outlive this function.
    auto use = [target, kingdomID, element](ShopItemScript& row) { Offer(target, kingdomID, element, row, false); };
    // The fallback's own row is ignored here, since the alliance shop has still to be searched;
    // only the fallback of that second search leads to buying. The shop is looked up afresh
    // inside, as it may have gone by the time the callback runs.
    shop->useVoucher("War", "Shop", kVoucher, use, [use, target, kingdomID, element](ShopItemScript&) {
        auto* inventory = progression::ShopManagerDeux::instance.TryGet();
        if (inventory == nullptr || !inventory->useVoucher) return;
        inventory->useVoucher("War", "Alliance", kVoucher, use, [target, kingdomID, element](ShopItemScript& offer) {
            Offer(target, kingdomID, element, offer, true);
        });
    });
}

}  // namespace

// Without a time manager there are no timers to look at and the result is Free. The Confirm case
// goes on to SearchVoucher only after YES, so the player may answer two questions: one about the
// marches, one about the voucher.
void TeleportRequests::AdvancedTeleportPlayer(glm::ivec2 targetPosition, const std::string& kingdomID,
                                              const KingdomElementsDataUnit& element) {
    const core::TimeManager* time = core::TimeManager::instance.TryGet();
    const TeleportMarchCheck marches =
        time != nullptr ? CheckMarchesForTeleport(time->timerDataDic) : TeleportMarchCheck::Free;
    auto* popups = core::MakeSingleton::Popups();
    switch (marches) {
        case TeleportMarchCheck::Blocked:
            if (popups != nullptr)
                popups->LoadInfoPopUp("You can't attack as marches are out from your castle !", "Ok");
            return;
        case TeleportMarchCheck::Confirm:
            if (popups == nullptr) return;
            // The message contains bold tags, which is why markup is allowed for this popup.
            popups->LoadConfirmPopUp(
                "Are you sure..?\n<b>Note: </b>All Marches will arrive instantly !", "YES", "NO",
                [targetPosition, kingdomID, element] { SearchVoucher(targetPosition, kingdomID, element); },
                ui::TextMarkup::Allowed);
            return;
        case TeleportMarchCheck::Free:
            SearchVoucher(targetPosition, kingdomID, element);
            return;
    }
}

// The parsed answer is stored in the static member first and then read from there, so it stays
// available until the next answer replaces it.
void TeleportRequests::CheckAdvancedTeleportSuccess(const std::string& response, glm::ivec2 pos) {
    advancedTeleportResponse = AdvancedTeleportResponse::parse(response);
    if (advancedTeleportResponse.success) {
        // The castle goes to the cell asked for; the answer's cell is not read.
        if (auto* map = KingdomObjectHandler::instance.TryGet()) map->TeleportSuccess(pos);
    } else {
        AdvancedTeleportFail(advancedTeleportResponse.message);
    }
    // Stands outside the branches, so a refusal plays the sound as well.
    PlayTeleportSound();
}

void TeleportRequests::AdvancedTeleportFail(const std::string& message) {
    if (auto* map = KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, "OK");
}

// Only the type is sent. The server picks the cell, so there is no target to pass to the callback,
// unlike in SendTeleport.
void TeleportRequests::RandomTeleportPlayer() {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::TELEPORT_API(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"type", "random"}}, &CheckRandomTeleportSuccess);
}

void TeleportRequests::CheckRandomTeleportSuccess(const std::string& response) {
    // Must be stored before RandomTeleportSuccess runs, as that method takes no argument and reads
    // the cell from this member.
    randomTeleportResponse = RandomTeleportResponse::parse(response);
    if (randomTeleportResponse.success) RandomTeleportSuccess();
    PlayTeleportSound();
}

void TeleportRequests::RandomTeleportSuccess() {
    const std::optional<int> x = Decimal(randomTeleportResponse.x_axis);
    const std::optional<int> y = Decimal(randomTeleportResponse.y_axis);
    // Both numbers must be readable before either is used: an answer of "12" and "x" is logged and
    // leaves the castle in place, not moved along one axis.
    if (!x || !y) {
        engine::LogError("teleport: the server's new cell '{}', '{}' is no cell; the castle stays",
                         randomTeleportResponse.x_axis, randomTeleportResponse.y_axis);
        return;
    }
    if (auto* map = KingdomObjectHandler::instance.TryGet()) map->TeleportSuccess({*x, *y});
}

}  // namespace world
