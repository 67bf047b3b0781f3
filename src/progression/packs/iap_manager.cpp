/*
 * Builds a card for every pack when the manager starts and downloads each card's two pictures in
 * tasks of their own, so cards appear before their pictures. InstantiatePackages works on the
 * table copied by onInit, which therefore has to run first. The card template and its parent must
 * be set before Start, or only an error is logged.
 */
#include "progression/packs/iap_manager.h"

#include <memory>

#include "core/frame/string_constants.h"
#include "engine/base/log.h"
#include "engine/net/url_encode.h"
#include "engine/net/web_request.h"
#include "engine/scene/object.h"
#include "engine/widgets/downloaded_picture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace progression {

PackageStatsData& PackageStatsData::Shared() {
    static PackageStatsData table;
    return table;
}

void IAPManager::onInit() {
    // Takes a copy: later changes to the shared table do not reach this manager.
    allPackageStatsData = PackageStatsData::Shared();
    allHeroGearStatsData = army::HeroGearStats::Shared();
}

void IAPManager::Start() { InstantiatePackages(); }

void IAPManager::InstantiatePackages() {
    engine::Object* place = IAP_PacksSpawner.TryGet();
    if (place == nullptr || !IAP_PackPrefab) {
        engine::LogError("packs: the pack screen is not in the scene");
        return;
    }
    for (const PackageDataUnit& pack : allPackageStatsData.data) {
        auto* card = IAP_PackPrefab(*place).GetComponent<IndividualPackDataPopulator>();
        if (card == nullptr) continue;
        card->PopulateFields(pack);
        // Must follow PopulateFields, since the fitting function may measure the rows created
        // there.
        if (fitCard) fitCard(*card);
        const std::string folder = StringConstants::PRODUCTION_IAP_PACK_IMAGE_URL;
        StartTask(GetTexture(folder + engine::UrlEncode(pack.banner), card->packBannerImage));
        StartTask(GetTexture(folder + engine::UrlEncode(pack.background_img), card->packBGImage));
        if (auto* price = card->packPrice.TryGet()) price->SetText(IndividualPackDataPopulator::PriceText(pack.price));
    }
}

void IAPManager::GoldButton() {
    if (auto* list = packsScrollView.TryGet()) list->SetNormalizedPosition({0.0f, 1.0f});
}

// Takes its arguments by value because the coroutine outlives the caller's temporary strings. The
// image is passed as a handle and resolved only after the wait, as the card may be destroyed
// during the download.
engine::Task IAPManager::GetTexture(std::string url, engine::Handle<engine::Image> picture) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->Send();
    co_await engine::OperationEnd{request};
    if (request->IsNetworkError() || request->IsHttpError()) {
        engine::LogWarning("packs: the picture {} did not download ({} {})", url, request->ResponseCode(),
                           request->Error());
        co_return;
    }
    engine::Image* shown = picture.TryGet();
    if (shown == nullptr) co_return;  // its card is gone
    std::string error;
    if (!engine::DownloadedPicture::Show(*shown, request->Bytes(), &error)) {
        engine::LogWarning("packs: the picture {} could not be shown ({})", url, error);
    }
}

std::string IAPManager::GearIconOf(const std::string& type) const {
    const auto found = gearIconForIAP.find(type);
    // An unknown gear type gives an empty name, which makes the reward row keep its template's
    // picture.
    return found != gearIconForIAP.end() ? found->second : std::string();
}

}  // namespace progression
