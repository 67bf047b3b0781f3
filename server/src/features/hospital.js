import { ok, refuse, requirePlayer } from "../answers.js";
import { changeStock, stocksOf } from "../resources.js";
import { troopTable } from "../statics/troops.js";
import { pushResources } from "./resources.js";
import { changeTroops, troopRecord } from "./troops.js";
import { helpOf } from "./alliance/help.js";

export const name = "hospital";

export const NO_HOSPITAL = "You have no hospital here.";
export const HEALING_RUNS = "This hospital is healing troops already.";
export const BAD_TYPE = "A healing is usual or instant.";
export const BAD_TROOPS = "These troops are not wounded here.";
export const NOTHING_CHOSEN = "Choose the troops to heal.";
export const NOT_ENOUGH = "You have not required resources!";
export const NOT_ENOUGH_GOLD = "You have not enough gold.";

/** The kind of the healing timer, as the city's speed-up names it. */
export const HEAL_TIMER = "TroopHeal";

const RESOURCES = /** @type {const} */ (["food", "wood", "stone", "ore", "silver"]);

/**
 * @typedef {Object} Wounded
 * @property {string} _id
 * @property {string} troop_statistics_id The troop kind.
 * @property {string} troop_trained_id The player's trained-troop record of that kind.
 * @property {number} troop_count
 * @property {string} Created_date
 */

/**
 * @typedef {Object} HealEntry
 * @property {string} _id
 * @property {string} troop_trained_id
 * @property {string} troop_statistics_id
 * @property {string} heal_count A decimal count as text, as the client reads it.
 */

/** @param {string} troopId */
function troopRow(troopId) {
  return /** @type {Record<string, any> | undefined} */ (troopTable().data.find((row) => row._id === troopId));
}

/**
 * The wounded of each Hospital of each player, by the Hospital's user-building id and troop kind.
 * @param {import("../state.js").State} state
 * @returns {Record<string, Record<string, Record<string, Wounded>>>}
 */
function woundedSlice(state) {
  return state.slice("hospital", () => ({}));
}

/**
 * The player's Hospitals, from the buildings feature's records.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 * @returns {Array<{_id: string, plot_id: string, level: number, troop_exist: boolean, state: number}>}
 */
function hospitalsOf(state, playerId) {
  /** @type {Record<string, any[]>} */
  const cities = state.slice("buildings", () => ({}));
  return (cities[playerId] ?? []).filter((b) => b.building_id === "Hospital" && b.level > 0);
}

/**
 * Moves troops of the player from the trained to the wounded of a Hospital (the first one when none is named),
 * as a battle would. Answers the Hospital and the number moved, or undefined when the player has no Hospital.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 * @param {Record<string, number>} troops kind to count
 * @param {number} now Clock ms.
 * @param {string} [plotId]
 */
export function woundTroops(state, playerId, troops, now, plotId) {
  const hospital = hospitalsOf(state, playerId).find((h) => plotId === undefined || h.plot_id === plotId);
  if (!hospital) return undefined;
  const wounded = ((woundedSlice(state)[playerId] ??= {})[hospital._id] ??= {});
  let moved = 0;
  for (const [troopId, asked] of Object.entries(troops)) {
    if (!troopRow(troopId) || !Number.isInteger(asked) || asked < 1) continue;
    const record = troopRecord(state, playerId, troopId, now);
    const count = Math.min(asked, record.count);
    if (count < 1) continue;
    changeTroops(state, playerId, troopId, -count, now);
    const entry = (wounded[troopId] ??= {
      _id: state.nextId("wnd"),
      troop_statistics_id: troopId,
      troop_trained_id: record._id,
      troop_count: 0,
      Created_date: new Date(now).toISOString(),
    });
    entry.troop_count += count;
    moved += count;
  }
  hospital.troop_exist = Object.keys(wounded).length > 0;
  state.changed();
  return { hospital, moved };
}

/**
 * The hospital: the wounded of each Hospital, one healing at a time on each, paid in resources and waited for
 * or paid in gold at once. A healing's end returns its troops to the trained and pushes
 * "aftercompletethehealing"; new wounded push "ontroophospitalised". The costs and times are the troop table's.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, timers, sockets, players, control, clock, log }) {
  const wounded = woundedSlice(state);
  /** @param {string} playerId @param {string} hospitalId */
  const woundedIn = (playerId, hospitalId) => (wounded[playerId] ??= {})[hospitalId] ?? {};
  /** @param {string} playerId @param {{_id: string, troop_exist: boolean}} hospital */
  const markExist = (playerId, hospital) => {
    hospital.troop_exist = Object.keys(woundedIn(playerId, hospital._id)).length > 0;
  };
  /** @param {string} playerId @param {string} plotId */
  const healingOn = (playerId, plotId) =>
    timers.list({ owner: playerId, kind: HEAL_TIMER }).find((timer) => timer.payload.plot_id === plotId);

  /** @param {import("../timers.js").Timer} timer */
  const healingRecord = (timer) => ({
    _id: timer.id,
    user_id: timer.owner,
    state: 1,
    execution_time: timers.executed(timer),
    building_id: timer.payload.building_id,
    total_time: timer.total,
    ...helpOf(timer),
    heal_troops_data: timer.payload.heal_troops_data,
    Created_date: new Date(timer.start).toISOString(),
    __v: 0,
  });

  /** @param {string} playerId @param {HealEntry[]} entries */
  const returnToTrained = (playerId, entries) => {
    for (const entry of entries) {
      changeTroops(state, playerId, entry.troop_statistics_id, Number(entry.heal_count), clock.now());
    }
  };

  timers.onComplete(HEAL_TIMER, (timer) => {
    returnToTrained(timer.owner, timer.payload.heal_troops_data);
    sockets.push(timer.owner, "aftercompletethehealing", {
      message: "Your troops are healed.",
      building_id: timer.payload.building_id,
      timer_id: timer.id,
      plot_id: timer.payload.plot_id,
    });
  });

  app.get("/api/auth/gethospitalizedtroops", (req, res) => {
    const player = requirePlayer(req);
    const buildingId = typeof req.query.building_id === "string" ? req.query.building_id : "";
    const hospital = hospitalsOf(state, player.id).find((h) => h._id === buildingId);
    if (!hospital) return refuse(res, NO_HOSPITAL);
    const data = Object.values(woundedIn(player.id, hospital._id)).map((entry) => ({
      _id: entry._id,
      Created_date: entry.Created_date,
      user_id: player.id,
      building_id: hospital._id,
      troop_statistics_id: entry.troop_statistics_id,
      troop_trained_id: entry.troop_trained_id,
      troop_count: entry.troop_count,
      __v: 0,
      troopstatisticsdata: troopRow(entry.troop_statistics_id) ?? {},
    }));
    ok(res, { data });
  });

  app.post("/api/auth/scheduleforheal", (req, res) => {
    const player = requirePlayer(req);
    const body = req.body && typeof req.body === "object" ? req.body : {};
    const hospital = hospitalsOf(state, player.id).find(
      (h) => h._id === body.building_id && h.plot_id === body.plot_id,
    );
    if (!hospital) return refuse(res, NO_HOSPITAL);
    if (body.type !== "usual" && body.type !== "instant") return refuse(res, BAD_TYPE);
    if (hospital.state === 1 || healingOn(player.id, hospital.plot_id)) return refuse(res, HEALING_RUNS);
    const asked = Array.isArray(body.healtroopsdata) ? body.healtroopsdata : [];
    if (asked.length === 0) return refuse(res, NOTHING_CHOSEN);
    const here = woundedIn(player.id, hospital._id);
    /** @type {Map<string, number>} */
    const counts = new Map();
    for (const entry of asked) {
      const troopId = typeof entry?.troop_statistics_id === "string" ? entry.troop_statistics_id : "";
      const count = Number(entry?.heal_count);
      if (!Object.hasOwn(here, troopId) || !Number.isInteger(count) || count < 1) return refuse(res, BAD_TROOPS);
      counts.set(troopId, (counts.get(troopId) ?? 0) + count);
    }
    for (const [troopId, count] of counts) if (count > here[troopId].troop_count) return refuse(res, BAD_TROOPS);

    const cost = { food: 0, wood: 0, stone: 0, ore: 0, silver: 0, gold: 0, time: 0 };
    for (const [troopId, count] of counts) {
      const row = troopRow(troopId) ?? {};
      for (const kind of RESOURCES) cost[kind] += count * Number(row[`healing_${kind}_cost`] ?? 0);
      cost.gold += count * Number(row.healing_gold_cost ?? 0);
      cost.time += count * Number(row.healing_time ?? 0);
    }
    const stocks = stocksOf(state, player.id);
    if (body.type === "usual") {
      if (RESOURCES.some((kind) => stocks[kind] < cost[kind])) return refuse(res, NOT_ENOUGH);
      for (const kind of RESOURCES) changeStock(state, player.id, kind, -cost[kind]);
    } else if (stocks.gold < cost.gold || !changeStock(state, player.id, "gold", -cost.gold)) {
      return refuse(res, NOT_ENOUGH_GOLD);
    }

    /** @type {HealEntry[]} */
    const healed = [];
    for (const [troopId, count] of counts) {
      const entry = here[troopId];
      healed.push({
        _id: state.nextId("heal"),
        troop_trained_id: entry.troop_trained_id,
        troop_statistics_id: troopId,
        heal_count: String(count),
      });
      entry.troop_count -= count;
      if (entry.troop_count <= 0) delete here[troopId];
    }
    markExist(player.id, hospital);
    state.changed();
    res.on("finish", () => pushResources(player.id));
    const payload = { plot_id: hospital.plot_id, building_id: hospital._id, heal_troops_data: healed };
    if (body.type === "instant") {
      returnToTrained(player.id, healed);
      log.info(`${player.id} healed ${healed.length} kinds at once in ${hospital.plot_id}`);
      return ok(res, {
        data: {
          _id: state.nextId("heal"),
          user_id: player.id,
          state: 2,
          execution_time: 0,
          building_id: hospital._id,
          total_time: 0,
          heal_troops_data: healed,
          Created_date: new Date(clock.now()).toISOString(),
          __v: 0,
        },
      });
    }
    const timer = timers.add({ kind: HEAL_TIMER, owner: player.id, seconds: Math.max(1, cost.time), payload });
    log.info(`${player.id} heals ${healed.length} kinds in ${hospital.plot_id} for ${timer.total} s`);
    ok(res, { data: healingRecord(timer) });
  });

  app.get("/api/auth/getactivehealingdata", (req, res) => {
    const player = requirePlayer(req);
    const hospitals = hospitalsOf(state, player.id);
    const data = timers.list({ owner: player.id, kind: HEAL_TIMER }).map((timer) => {
      const hospital = hospitals.find((h) => h._id === timer.payload.building_id);
      return {
        ...healingRecord(timer),
        userbuildingdata: {
          _id: timer.payload.building_id,
          building_id: "Hospital",
          plot_id: timer.payload.plot_id,
          level: hospital?.level ?? 0,
          user_id: player.id,
        },
      };
    });
    ok(res, { data });
  });

  if (control) {
    // Wounds troops of a player as a battle would: {user, troops: {kind: count}, plot_id?}.
    control.post("/wound", (req, res) => {
      const { user, troops, plot_id: plotId } = req.body ?? {};
      const player = players.find(user);
      if (!player || !troops || typeof troops !== "object") {
        res.status(400).json({ success: false, message: "wound needs a user and troops" });
        return;
      }
      const result = woundTroops(
        state,
        player.id,
        troops,
        clock.now(),
        typeof plotId === "string" ? plotId : undefined,
      );
      if (!result) {
        res.status(400).json({ success: false, message: `${user} has no hospital` });
        return;
      }
      const count = Object.values(woundedIn(player.id, result.hospital._id)).reduce((n, w) => n + w.troop_count, 0);
      sockets.push(player.id, "ontroophospitalised", {
        user_id: player.id,
        plot_id: result.hospital.plot_id,
        building_id: result.hospital._id,
        troop_count: count,
      });
      res.json({ success: true, message: "", moved: result.moved, plot_id: result.hospital.plot_id });
    });
  }
}
