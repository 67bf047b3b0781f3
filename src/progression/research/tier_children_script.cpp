/*
 * Fills a tier row's widgets from what its caller hands over; SetStatus reads IsMaxed and
 * IsUnlocked, so both must be set before it runs.
 */
#include "progression/research/tier_children_script.h"

#include <fmt/format.h>

#include "art/icons/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/research/research_manager.h"

namespace progression {
namespace {

// A missing widget or an empty icon name leaves the picture as it was.
void Show(const engine::Handle<engine::Image>& image, const std::string& icon) {
    if (auto* target = image.TryGet(); target != nullptr && !icon.empty())
        target->sprite = art::Icons::Shared().Get(icon);
}

}  // namespace

void TierChildrenScript::SetStatus() {
    // Maxed is tested first: a row flagged both maxed and unlocked shows MaxedImage and its button
    // stays off.
    const std::string& icon = IsMaxed ? MaxedImage : (IsUnlocked ? noneImage : unlockImage);
    Show(TierStatus, icon);
    if (auto* button = TierButton.TryGet()) button->SetInteractable(IsUnlocked && !IsMaxed);
}

void TierChildrenScript::SetImageSprite(const std::string& imageSp) { Show(tierIconImage, imageSp); }

void TierChildrenScript::SetTierInfoUI(const TierInfoUI& tierInfoSprite) {
    Show(tierNoImage, tierInfoSprite.tierNumberSprite);
    Show(tierFrameImage, tierInfoSprite.frameSprite);
}

void TierChildrenScript::SetLevelText(std::int32_t level, std::int32_t cap) {
    if (auto* label = myLevelUI.TryGet()) label->SetText(fmt::format("{}/{}", level, cap));
}

}  // namespace progression
