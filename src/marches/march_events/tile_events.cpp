/*
 * Turns a gathering push into the march's next bar. The JSON text is read into a record, the bar
 * under its timer id is removed, and the record's type then picks a new stage, a popup, the hero
 * refresh with the reports, or nothing more. The new stage reuses the same timer id, so the
 * removal has to come before the registration.
 */
#include "marches/march_events/tile_events.h"

#include "core/socket/socket_const.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_events/site_hooks.h"
#include "marches/march_requests/site_reply_records.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"

namespace marches {
namespace {

using EnumData::MarchTimerTypes;

// The order of `from` and `to` sets the direction: with the castle at (10, 10) and the tile at
// (14, 7), gathering passes (10, 10) then (14, 7), and the way home the reverse. Fields not set
// here, such as heroKeys, keep their defaults unless the caller fills them.
MarchStage StageOf(const ResourceTileScheduleAutoResponseData& t, glm::ivec2 from, glm::ivec2 to, std::string name,
                   std::int32_t total, MarchTimerTypes kind) {
    MarchStage stage;
    stage.from = from;
    stage.to = to;
    stage.name = std::move(name);
    stage.total = total;
    stage.id = t.timer_id;
    stage.kind = kind;
    stage.family = EnumData::MarchMasterTypes::Attack;
    return stage;
}

}  // namespace

void ResourceTileTimerMaster(const ResourceTileScheduleAutoResponseData& t) {
    steps::RemoveTimer(t.timer_id);
    const glm::ivec2 home = OwnCastleCell();
    const glm::ivec2 tile{t.tile_x, t.tile_y};
    namespace sc = SocketConst;
    // These two types end with the old bar gone and no new one in its place.
    if (t.type == sc::RESOURCE_TILE_TROOP_REACHED || t.type == sc::RESOURCE_TILE_GATHERING_STOP) return;
    if (t.type == sc::RESOURCE_TILE_GATHERED) {
        MarchStage stage =
            StageOf(t, tile, home, t.resource_tile_name, t.total_time, MarchTimerTypes::ResourceTileReturning);
        stage.heroKeys = std::vector<std::string>{t.attacker_hero_stat_key};
        // The prison state and the buttons are set only on a timer that Register has accepted.
        if (auto timer = BuildStage(stage); Register(timer)) {
            SetPrison(*timer, false);
            AddMarchButtons(*timer, MarchButtons::S);
        }
    } else if (t.type == sc::RESOURCE_TILE_TROOP_RETURNED) {
        steps::HeroRefresh();
        // Calling an empty std::function throws, so the hook is tested before use.
        const auto& reports = SiteHooks::Get().OpenGatheringResourcesReport;
        if (reports) {
            reports();
        } else {
            engine::Log("marches: no gathering reports to open; {} is home", t.timer_id);
        }
    } else if (t.type == sc::RESOURCE_TILE_GATHERING_START) {
        // The bar's button withdraws from this march's own tile, whatever was tapped on the map since.
        auto timer = BuildStage(
            StageOf(t, home, tile, t.user_resourcetile_id, t.gathering_time, MarchTimerTypes::ResourceTileCapturing));
        // This bar runs for gathering_time, whereas the homeward stages run for total_time.
        if (Register(timer)) AddMarchButtons(*timer, MarchButtons::W, t.kingdom_view_id);
    } else if (t.type == sc::RESOURCE_TILE_LOST) {
        steps::InfoPopup(t.message);
        steps::AttackedLook();
    } else {
        // Any type not named above lands here and is shown as a march home without buttons.
        StartStage(StageOf(t, tile, home, t.user_resourcetile_id, t.total_time, MarchTimerTypes::ResourceTileReturning),
                   MarchButtons::None);
    }
}

void TileEvents::ResourceTileResponse(const std::string& json) {
    ResourceTileScheduleAutoResponseData tile;
    if (!engine::ReadJson(json, tile)) {
        engine::LogWarning("marches: an unreadable gathering push; skipped");
        return;
    }
    ResourceTileTimerMaster(tile);
    // Runs for every readable push, including those for which the master returned early.
    steps::MapRefresh();
}

}  // namespace marches
