/*
 * Fills a count row's labels with a name, a type and a count in digits; the setters share one
 * helper that skips a label whose handle yields nothing.
 */
#include "army/troops/troop_count_info_holder.h"

#include "engine/widgets/label.h"

namespace army {
namespace {

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

}  // namespace

void TroopCountInfoHolder::SetTroopName(const std::string& name) { Write(troopNameText, name); }

void TroopCountInfoHolder::SetTroopType(const std::string& type) { Write(troopTypeText, type); }

void TroopCountInfoHolder::UpdateTroopCount(std::int64_t count) { Write(troopCountText, std::to_string(count)); }

}  // namespace army
