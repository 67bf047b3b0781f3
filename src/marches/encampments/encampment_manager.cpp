/*
 * Asks the server for the player's encampments and turns the answer into rows.
 * GetAllTheEncampments sends the request, and its callback parses the text and passes it to
 * UpdateUserEncampments, which clears the old rows through ResetEncampments, stores a copy of the
 * answer and fills a pool row for each entry. The pool handle has to be set before an answer
 * arrives; without it the data is stored but no row appears.
 */
#include "marches/encampments/encampment_manager.h"

#include <vector>

#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "marches/encampments/all_user_encampment_data_unit.h"
#include "world/map_input/kingdom_input_ui.h"

namespace marches {

void EncampmentManager::Awake() { BaseManager<EncampmentManager>::Awake(); }

void EncampmentManager::GetAllTheEncampments() {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetAPIRequestFiringVessaAction(
        APIConst::OnBase("api/auth/getallencampmentsofuser"), pipeline.logInToken, APIConst::TOKEN_HEADER,
        engine::BindTo(*this, [this](const std::string& text) {
            AllUserEncampmentData::RootObject reply;
            // Parsing comes before the reset, so an unreadable answer leaves both the rows and the
            // stored data of the last good one.
            if (!engine::ReadJson(text, reply)) {
                engine::LogWarning("marches: an unreadable list of encampments; the rows stay");
                return;
            }
            UpdateUserEncampments(reply);
        }));
}

void EncampmentManager::UpdateUserEncampments(const AllUserEncampmentData::RootObject& encampmentData) {
    ResetEncampments();
    userEncampmentData = std::make_shared<AllUserEncampmentData::RootObject>(encampmentData);
    ui::ObjectPool* pool = userEncampmentPrefabPool.TryGet();
    if (pool == nullptr) {
        engine::LogWarning("marches: the encampment list has no rows to fill");
        return;
    }
    for (const AllUserEncampmentData::Datum& camp : userEncampmentData->data) {
        engine::Object* row = pool->GetObjectFromPool("AllUserEncampmentsPrefab");
        auto* unit = row != nullptr ? row->GetComponent<AllUserEncampmentDataUnit>() : nullptr;
        if (unit == nullptr) continue;
        // The sum is 64 bits wide: entries of 1200 and 800 give 2000, and an encampment without
        // entries shows 0.
        std::int64_t total = 0;
        for (const auto& troop : camp.encampmenttroopdetails) total += troop.troop_count;
        unit->Populatefields(total, camp.encampmenttiledetails.center_x, camp.encampmenttiledetails.center_y);
    }
}

void EncampmentManager::ResetEncampments() {
    userEncampmentData.reset();
    ui::ObjectPool* pool = userEncampmentPrefabPool.TryGet();
    if (pool == nullptr) return;
    for (const ui::PoolUnit& unit : pool->Pool) {
        engine::Object* parent = unit.parent.TryGet();
        if (parent == nullptr) continue;
        // The children are gathered first, so destroying a row can't disturb the walk over
        // Children().
        std::vector<engine::Object*> rows;
        for (engine::Object& child : parent->Children()) rows.push_back(&child);
        for (engine::Object* row : rows) engine::Destroy(*row);
    }
}

void EncampmentManager::GoToEncampment(std::int32_t x, std::int32_t y) {
    if (world::KingdomInputUI* input = world::KingdomInputUI::instance.TryGet()) input->GoToPosition(x, y);
}

}  // namespace marches
