import { buildingTable } from "../../statics/buildings.js";
import { standBuilding } from "../buildings.js";
import { NO_HALL, RALLY_WAITING, SHORTEST_START } from "./rally_book.js";
import { cancelledWords } from "./rally_march.js";

/**
 * The scripted players' rallies, for the journeys: a hall of war built, a rally scheduled or joined as from the
 * set-out screen, a castle moved under a rally's march.
 * @param {import("../../context.js").FeatureContext} context
 * @param {import("./rally_book.js").RallyBook} book
 * @param {{schedule: (playerId: string, body: Record<string, any>) => {rally: import("./rally_book.js").Rally} | {refusal: string},
 *   join: (playerId: string, body: Record<string, any>) => {march: import("./march.js").MarchRecord, rally: import("./rally_book.js").Rally} | {refusal: string},
 *   cancel: (rally: import("./rally_book.js").Rally, why: string) => boolean}} actions
 */
export function registerRallyControl({ control, players, state, clock }, book, { schedule, join, cancel }) {
  if (!control) return;
  const { engine, alliances, saved, kinds, rallyOf, garrisonOf, hallLevel } = book;
  /**
   * What a player would send from the set-out screen: `share` of each kind at home, within the march size.
   * @param {string} playerId @param {unknown} share
   */
  const troopsOf = (playerId, share) => {
    const part = typeof share === "number" ? Math.min(1, Math.max(0, share)) : 1;
    let room = engine.marchSize(playerId);
    return garrisonOf(playerId)
      .filter((troop) => kinds.find((k) => k._id === troop.troop_statistics_id)?.troop_type !== "TRAPS")
      .map((troop) => {
        const count = Math.min(room, Math.floor(troop.troop_count * part));
        room -= count;
        return { ...troop, troop_count: count };
      })
      .filter((row) => row.troop_count > 0);
  };
  // {user, level}: the user's hall of war at that level, as if built; the client reads it at its next start.
  control.post("/rallies/hall", (req, res) => {
    const player = players.find(req.body?.user);
    const level = Number(req.body?.level ?? 1);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    if (!Number.isInteger(level) || level < 1) return res.status(400).json({ success: false, message: "no level" });
    if (!buildingTable().data.some((b) => b.building_name === "HallOfWar")) {
      return res.status(409).json({ success: false, message: "no hall of war in the tables" });
    }
    if (!standBuilding(state, clock, player.id, "HallOfWar", level)) {
      return res.status(409).json({ success: false, message: "no free plot" });
    }
    res.json({ success: true, message: "" });
  });
  // {from, to, seconds?, share?, hero?}: a player schedules a rally as from the set-out screen, with the hero when
  // asked and at home.
  control.post("/rallies/schedule", (req, res) => {
    const from = players.find(req.body?.from);
    const to = players.find(req.body?.to);
    if (!from || !to) return res.status(404).json({ success: false, message: "no such player" });
    if (hallLevel(from.id) < 1) return res.status(409).json({ success: false, message: NO_HALL });
    const hero = req.body?.hero === true ? engine.heroOf(from.id) : undefined;
    const sent = schedule(from.id, {
      other_user_id: to.id,
      rally_start_time: Number(req.body?.seconds ?? SHORTEST_START),
      users_troops_data: troopsOf(from.id, req.body?.share),
      user_hero_id: hero?.atHome ? hero.hero_id : "",
      hero_stat_key: hero?.atHome ? hero.stats_key : "",
    });
    if ("refusal" in sent) return res.status(400).json({ success: false, message: sent.refusal });
    res.json({ success: true, message: "", rally_id: sent.rally.id });
  });
  // {user, dx, dy}: the player's castle moves by that many cells, as a teleport would, for a march re-aimed.
  control.post("/rallies/move", (req, res) => {
    const player = players.find(req.body?.user);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    const from = engine.cellOf(player.id);
    const x = from.x + Number(req.body?.dx ?? 0);
    const y = from.y + Number(req.body?.dy ?? 0);
    if (!Number.isInteger(x) || !Number.isInteger(y) || !engine.kingdom.isFreeCell(x, y)) {
      return res.status(409).json({ success: false, message: "that cell is not free" });
    }
    engine.kingdom.moveCastle(player.id, x, y);
    engine.kingdom.changed();
    res.json({ success: true, message: "", x, y });
  });
  // {user, rally?, share?}: a member joins that rally, or the first open one of its alliance.
  control.post("/rallies/join", (req, res) => {
    const player = players.find(req.body?.user);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    const allianceId = alliances.of(player.id)?._id;
    const rally =
      typeof req.body?.rally === "string"
        ? rallyOf(req.body.rally)
        : saved.list.find((r) => r.alliance_id === allianceId && r.state === RALLY_WAITING && r.owner !== player.id);
    const sent = join(player.id, {
      rally_id: rally?.id ?? "",
      users_troops_data: troopsOf(player.id, req.body?.share),
    });
    if ("refusal" in sent) return res.status(400).json({ success: false, message: sent.refusal });
    res.json({ success: true, message: "", timer_id: sent.march.id, rally_id: sent.rally.id });
  });
  // {rally} or {user}: that rally, or the user's own waiting one, is called off as its owner would.
  control.post("/rallies/cancel", (req, res) => {
    const player = players.find(req.body?.user);
    const rally =
      typeof req.body?.rally === "string"
        ? rallyOf(req.body.rally)
        : saved.list.find((r) => r.owner === player?.id && r.state === RALLY_WAITING);
    if (!rally) return res.status(404).json({ success: false, message: "no such rally" });
    if (!cancel(rally, cancelledWords(engine.nameOf(rally.target)))) {
      return res.status(409).json({ success: false, message: "the rally has set out" });
    }
    res.json({ success: true, message: "", rally_id: rally.id });
  });
}
