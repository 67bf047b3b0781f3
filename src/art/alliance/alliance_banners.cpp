#include "art/alliance/alliance_banners.h"

#include <array>

namespace art {
namespace {

// Field colours are the roofs' and the land's, so a banner sits well beside the city; the trims alternate brass
// and the darker inks so that neighbours in the picker read apart.
constexpr std::array kBanners{
    AllianceBanner{"Royal Crown", colors::Royal, ui_colors::Brass, "crown"},
    AllianceBanner{"War Swords", colors::War, ui_colors::Brass, "crossed-swords"},
    AllianceBanner{"Trade Coins", colors::Trade, ui_colors::BrassDark, "two-coins"},
    AllianceBanner{"Civic Gate", colors::Civic, ui_colors::Brass, "medieval-gate"},
    AllianceBanner{"Slate Shield", colors::Slate, ui_colors::Brass, "checked-shield"},
    AllianceBanner{"Pine Boar", colors::Pine, ui_colors::Brass, "boar"},
    AllianceBanner{"Gilt Helm", ui_colors::BrassDark, colors::Gilt, "visored-helm"},
    AllianceBanner{"Deep Hands", colors::Deep, ui_colors::Brass, "shaking-hands"},
    AllianceBanner{"Ember Hammer", colors::Timber, colors::Autumn, "flat-hammer"},
    AllianceBanner{"Rally Horn", ui_colors::InkTop, ui_colors::Brass, "rally-the-troops"},
    AllianceBanner{"Autumn Map", colors::Autumn, ui_colors::BrassDark, "treasure-map"},
    AllianceBanner{"Leaf Banner", colors::Leaf, ui_colors::BrassDark, "vertical-banner"},
};

}  // namespace

std::span<const AllianceBanner> AllianceBanners() { return kBanners; }

const AllianceBanner* FindAllianceBanner(int number) {
    if (number < 0 || number >= static_cast<int>(kBanners.size())) return nullptr;
    return &kBanners[static_cast<std::size_t>(number)];
}

}  // namespace art
