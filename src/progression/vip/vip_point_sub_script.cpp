/*
 * Shows one VIP pack and sends its purchase to the server. The pack stored when the row is filled
 * supplies the id and quantity that the button handlers use later, so filling must come first.
 * Both purchases go through one request helper, and their success callbacks pass the result on to
 * VIPManager. A validity purchase may first wait for a tick of the running timer to learn how much
 * time is left.
 */
#include "progression/vip/vip_point_sub_script.h"

#include <memory>

#include "art/icons/icons.h"
#include "core/frame/make_singleton.h"
#include "core/frame/string_constants.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/timer_data_unit.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/shop/feature_links.h"
#include "progression/vip/vip_api.h"
#include "progression/vip/vip_manager.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"

namespace progression {
namespace {

// Both kinds of pack send their _id under the same key with the login token; only the url tells
// the purchases apart.
void Post(VIPPointSubScript& owner, const std::string& url, const std::string& packId,
          std::function<void(const std::string&)> onSuccess) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMaster(url, StringConstants::TOKENKEY_ID, pipeline.logInToken, {{"vippoint_id", packId}},
                               engine::BindTo(owner, std::move(onSuccess)));
}

// More than this many days left asks before a validity pack is bought: the server caps VIP at 30 days.
constexpr double kAskAboveDays = 29.0;
// The seconds-to-days factor as the single-precision value of 1/86400.
constexpr double kDaysPerSecond = static_cast<double>(1.1574074e-05F);

}  // namespace

void VIPPointSubScript::InitialiseVPPointSub(const VIPPointSubData& pack, const std::string& icon) {
    vipPointshopUnitdata = pack;
    Owner().SetName(pack.title);
    if (auto* add = addPointGO.TryGet()) add->SetName("Buy " + pack.title);
    if (auto* sub = subGO.TryGet()) sub->SetName("Activate " + pack.title);
    // An empty icon name keeps the sprite the row already has.
    if (auto* image = packIcon.TryGet(); image != nullptr && !icon.empty())
        image->sprite = art::Icons::Shared().Get(icon);
    const std::string price = ui::SHNConverter::GetShorthandNotation(pack.price);
    if (auto* text = priceText.TryGet()) text->SetText(price);
    if (auto* text = subPriceText.TryGet()) text->SetText(price);
    if (auto* text = descriptionText.TryGet()) text->SetText(pack.description);
    if (auto* text = vipPointText.TryGet()) text->SetText(pack.title);
    // Every type other than "Subscription", an empty one included, counts as a point pack. The
    // type then decides which one of the two buttons is shown.
    vipShoptype = pack.type == "Subscription" ? EnumData::VIPShopType::Subscription : EnumData::VIPShopType::Point;
    const bool point = vipShoptype == EnumData::VIPShopType::Point;
    if (auto* add = addPointGO.TryGet()) add->SetActive(point);
    if (auto* sub = subGO.TryGet()) sub->SetActive(!point);
}

void VIPPointSubScript::GetPoints() {
    // Copied into the callback, so the points credited are those of the pack bought even if the
    // row is filled with another pack before the answer comes.
    const std::int64_t points = vipPointshopUnitdata.quantity;
    Post(*this, APIConst::ADD_VIP_POINTS(), vipPointshopUnitdata._id, [points](const std::string&) {
        if (auto* vip = VIPManager::instance.TryGet()) vip->GetPoints(points);
    });
}

// The single-precision factor lies slightly below 1/86400, so exactly 29 days (2505600 seconds)
// comes out just under 29 and doesn't ask, while 2505601 does. Dividing by 86400 would make
// exactly 29 days ask as well.
bool VIPPointSubScript::AsksBeforeRefresh(std::int64_t secondsLeft) {
    return static_cast<double>(secondsLeft) * kDaysPerSecond >= kAskAboveDays;
}

void VIPPointSubScript::GetSubscription() {
    auto send = [this] {
        Post(*this, APIConst::ACTIVATE_VIP_LEVEL(), vipPointshopUnitdata._id, [](const std::string&) {
            auto* vip = VIPManager::instance.TryGet();
            if (vip == nullptr) return;
            // Active first, so that the stronghold's totals count the benefits just bought.
            if (vip->setSubsState) vip->setSubsState(1);
            if (FeatureLinks::Get().RefreshActiveBoosts) FeatureLinks::Get().RefreshActiveBoosts();
            // Asks the server for the timer again, since the purchase has changed the validity
            // that the local one counts down.
            vip->RefreshLocalVIPTimer();
        });
    };
    auto* vip = VIPManager::instance.TryGet();
    std::shared_ptr<core::TimerDataUnit> timer = vip != nullptr ? vip->RunningTimer() : nullptr;
    // With no running timer there is no time left to weigh and no tick to wait for, so the
    // purchase goes out at once.
    if (!timer) {
        send();
        return;
    }
    // The next tick tells how long is left; the check then disarms itself (the timer engine is inside the hook).
    auto armed = std::make_shared<bool>(true);
    // Pressing again before the tick assigns a new check over the old one, so the two presses
    // don't both send. The flag is shared because copies of the callback must see the same state.
    timer->onEventTriggeredForExecutionTime = engine::BindTo(*this, [armed, send](std::int64_t secondsLeft) {
        if (!*armed) return;
        *armed = false;
        if (AsksBeforeRefresh(secondsLeft)) {
            if (auto* popups = core::MakeSingleton::Popups()) {
                // Only a confirmed pop-up leads to send; without a pop-up manager nothing is
                // bought in this case.
                popups->LoadConfirmPopUp(
                    "Do you want to refresh your VIP Validity timer ?\nNote : Can not exceed max 30 days", "Yes", "No",
                    send);
            }
        } else {
            send();
        }
    });
}

}  // namespace progression
