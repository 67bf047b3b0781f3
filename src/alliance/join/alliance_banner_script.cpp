/*
 * Paints a banner's cloth, trim and emblem from the banner table and remembers its number. The
 * other two setters go through SetBanner, which looks the number up before it touches anything.
 */
#include "alliance/join/alliance_banner_script.h"

#include "art/alliance/alliance_banners.h"
#include "art/icons/icons.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"

namespace alliance {
namespace {

glm::vec4 Opaque(art::Hex hex) { return glm::vec4(art::Srgb(hex), 1.0f); }

}  // namespace

bool AllianceBannerScript::SetBanner(int number) {
    const art::AllianceBanner* banner = art::FindAllianceBanner(number);
    if (banner == nullptr) {
        engine::LogWarning("alliance: there is no banner {}; the banner stays as it was", number);
        return false;
    }
    // The number is kept even if an image is missing, so CopyFrom can still pass it on.
    bannerNumber = number;
    if (engine::Image* cloth = field.TryGet()) cloth->color = Opaque(banner->field);
    if (engine::Image* edge = trim.TryGet()) edge->color = Opaque(banner->trim);
    if (engine::Image* emblem = myImageIcon.TryGet()) {
        emblem->sprite = art::Icons::Shared().Get(banner->emblem, art::IconLook::White);
        // Full white replaces the faint tint that BannerPicture gives the emblem until a banner is
        // set.
        emblem->color = glm::vec4(1.0f);
    }
    return true;
}

void AllianceBannerScript::SetBannerOrDefault(int number) {
    if (SetBanner(number)) return;
    engine::LogWarning("alliance: the banner {} is not one of ours; the first banner is shown", number);
    SetBanner(0);
}

void AllianceBannerScript::CopyFrom(const AllianceBannerScript& other) {
    // Skips a banner still at -1, so this one keeps its look and no warning is logged.
    if (other.bannerNumber >= 0) SetBanner(other.bannerNumber);
}

}  // namespace alliance
