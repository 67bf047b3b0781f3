/*
 * Fills one carousel page with a level and decides which of its buttons shows. Initialise can run
 * again and again on the same page: it returns the old benefit rows to the pool, then draws rows
 * for the new level. It also enters the page in GameManager's element list, through which
 * VIPManager::OnActivation finds it.
 */
#include "progression/vip/vip_level_info_script.h"

#include <algorithm>

#include "core/frame/game_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "progression/research/enum_text.h"
#include "progression/vip/benefits_scripts.h"
#include "progression/vip/vip_manager.h"
#include "ui/navigation/object_pool.h"

namespace progression {
namespace {

void Show(const engine::Handle<engine::Object>& object, bool on) {
    if (auto* target = object.TryGet()) target->SetActive(on);
}

}  // namespace

void VIPLevelInfoScript::Initialise(const VIPLevelStatsData& level) {
    vipUnitShopdata = level;
    if (auto* registry = core::GameManager::instance.TryGet()) {
        auto& all = registry->allElements;
        // Entered once only, however often the page is refilled.
        const bool known = std::any_of(all.begin(), all.end(), [this](const auto& e) { return e.TryGet() == this; });
        if (!known) all.emplace_back(*this);
    }
    // Rows go back before new ones are drawn, so they can be reused.
    for (const auto& row : poolObjs) {
        if (auto* object = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(*object);
    }
    poolObjs.clear();
    if (auto* title = vipLevelTitleText.TryGet()) title->SetText("VIP " + std::to_string(level.level));
    if (auto* pool = vipObjectPool.TryGet()) {
        for (const auto& benefit : level.vipstatisticsitems) {
            engine::Object* row = pool->GetObjectFromPool(NameOf(EnumData::VIPPool::Benefits));
            if (row == nullptr) continue;
            poolObjs.emplace_back(*row);
            if (auto* script = row->GetComponent<BenefitsScripts>()) {
                if (auto* text = script->benefitsTextUI.TryGet()) text->SetText(benefit.title);
            }
        }
    }
    const auto* vip = VIPManager::instance.TryGet();
    const int current = vip != nullptr ? vip->currentVIPLevel : 0;
    const bool inactive = vip == nullptr || vip->isActivated != 1;
    // At level 3, a page for level 4 offers points, page 3 offers activation while VIP is off, and
    // page 2 offers neither.
    Show(addPointButtonGO, level.level > current);
    Show(activateVIPLevelGO, level.level == current && inactive);
}

void VIPLevelInfoScript::ShowActivate(bool show) { Show(activateVIPLevelGO, show); }

}  // namespace progression
