import { ok, refuse, requirePlayer } from "../answers.js";
import { changeStock, stocksOf } from "../resources.js";
import { buildingTable } from "../statics/buildings.js";
import { researchTable } from "../statics/research.js";
import { TIER_LESSONS, TROOP_TIERS, troopTable } from "../statics/troops.js";
import { vipTable } from "../statics/vip.js";
import { questAction } from "./quests.js";
import { pushResources } from "./resources.js";
import { helpOf } from "./alliance/help.js";

export const name = "troops";

export const UNKNOWN_TROOP = "There is no such troop.";
export const NO_SUCH_BUILDING = "This building is not in your city.";
export const WRONG_BUILDING = "This building cannot train this troop.";
export const TIER_LOCKED = "Research this tier first.";
export const BAD_COUNT = "The number of troops is not valid.";
export const TRAINING_RUNS = "This building is already training.";
export const NOT_ENOUGH = "You have not required resources!";
export const NOT_ENOUGH_GOLD = "You have not enough gold.";

/** The kind of the timer of a training, as the speed-up answers it. */
export const TRAINING = "traintroop";

/** The research lessons that raise the capacity: of troops, of traps. */
const CAPACITY_LESSONS = { troops: "TROOP_TRAINING_CAPACITY", traps: "TRAP_CAPACITY" };
/** The lesson numbers that the tier table names, by title, for the tier check. */
const LESSON_TITLES = {
  17: "INFANTRY_TIER_II_TROOP_UNLOCK",
  18: "RANGED_TIER_II_TROOP_UNLOCK",
  19: "CALVARY_TIER_II_TROOP_UNLOCK",
  20: "SEIGE_TIER_II_TROOP_UNLOCK",
  23: "INFANTRY_TIER_III_TROOP_UNLOCK",
  24: "RANGED_TIER_III_TROOP_UNLOCK",
  25: "CALVARY_TIER_III_TROOP_UNLOCK",
  26: "SEIGE_TIER_III_TROOP_UNLOCK",
  30: "INFANTRY_TIER_IV_TROOP_UNLOCK",
  31: "RANGED_TIER_IV_TROOP_UNLOCK",
  32: "CALVARY_TIER_IV_TROOP_UNLOCK",
  33: "SEIGE_TIER_IV_TROOP_UNLOCK",
  36: "UNLOCK_TIER_IV_WALL_TRAP",
  37: "UNLOCK_TIER_III_WALL_TRAP",
  38: "UNLOCK_TIER_II_WALL_TRAP",
  40: "UNLOCK_TIER_I_WALL_TRAP",
};
/** The research lesson that lowers a type's training costs, beside the VIP's resource cost reduction. */
const COST_LESSONS = {
  INFANTRY: "INFANTRY_RESOURCE_TRAINING_COSTS_REDUCTION",
  CALVARY: "CALVARY_RESOURCE_TRAINING_COST_REDUCTION",
  RANGED: "RANGED_RESOURCE_TRAINING_COST_REDUCTION",
  SEIGE: "SEIGE_RESOURCE_TRAINING_COST_REDUCTION",
  TRAPS: "TRAP_BUILDING_RESOURCE_COST_REDUCTION",
};
const COST_BENEFIT = "RESOURCE_COST_REDUCTION";

/** A number to its nearest whole, halves to the even one. @param {number} value */
function roundHalfEven(value) {
  const floor = Math.floor(value);
  const rest = value - floor;
  if (rest !== 0.5) return Math.round(value);
  return floor % 2 === 0 ? floor : floor + 1;
}

/**
 * A cost lowered by a percentage as the training screen lowers it: nothing comes off when the rounded share would
 * leave nothing, and the payment is what the screen shows, cut to a whole number.
 * @param {number} value @param {number} percent
 */
export function reducedCost(value, percent) {
  const share = (percent / 100) * value;
  return Math.trunc(value - roundHalfEven(share) > 0 ? value - share : value);
}

/** What one troop costs to train, by stock. */
const COSTS = /** @type {const} */ ([
  ["food", "training_food_cost"],
  ["wood", "training_wood_cost"],
  ["stone", "training_stone_cost"],
  ["ore", "training_ore_cost"],
  ["silver", "training_silver_cost"],
]);

/**
 * @typedef {Object} TrainedTroop
 * @property {string} _id The player's record of the kind.
 * @property {string} troop_statistics_id
 * @property {number} count
 * @property {string} Created_date
 */

/**
 * The player's record of a troop kind, made at 0 the first time the kind is asked for.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 * @param {string} troopId
 * @param {number} now Clock ms, for a new record's date.
 * @returns {TrainedTroop}
 */
export function troopRecord(state, playerId, troopId, now) {
  /** @type {Record<string, Record<string, TrainedTroop>>} by player, then by troop id */
  const armies = state.slice("troops", () => ({}));
  const army = (armies[playerId] ??= {});
  return (army[troopId] ??= {
    _id: state.nextId("tt"),
    troop_statistics_id: troopId,
    count: 0,
    Created_date: new Date(now).toISOString(),
  });
}

/**
 * Adds troops of a kind to the player's, or takes them with a negative change; a count never goes below 0.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 * @param {string} troopId
 * @param {number} change
 * @param {number} now Clock ms.
 */
export function changeTroops(state, playerId, troopId, change, now) {
  const record = troopRecord(state, playerId, troopId, now);
  record.count = Math.max(0, record.count + change);
  state.changed();
  return record;
}

/**
 * The player's troops and their training. Counts are kept per kind, under one record id each, and listed with
 * their static row; a kind once owned stays listed at 0. Each Barracks or Wall trains one batch at a time: a
 * usual training pays resources and runs a "traintroop" timer whose end pushes "troopstrainedinfo", an instant
 * one pays gold and adds the troops at once.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, timers, sockets, seed, clock, control, players }) {
  /** @type {Record<string, Record<string, TrainedTroop>>} by player, then by troop id */
  const armies = state.slice("troops", () => ({}));
  const table = troopTable().data;
  const buildings = buildingTable().data;
  const research = researchTable().data;
  const vipLevels = vipTable();

  /** @param {string} id */
  const kindOf = (id) => table.find((row) => row._id === id);
  /** @param {string} playerId @param {string} troopId */
  const recordOf = (playerId, troopId) => troopRecord(state, playerId, troopId, clock.now());
  /** @param {string} playerId @param {string} troopId @param {number} count */
  const addTroops = (playerId, troopId, count) => changeTroops(state, playerId, troopId, count, clock.now());
  /** @param {Record<string, any>} row The static row, as answers nest it. */
  const nested = (row) => ({ ...row, train_time: row.training_time });

  /** A research lesson's level and its last level. @param {string} playerId @param {string} title */
  const lessonLevel = (playerId, title) => {
    /** @type {Record<string, Record<string, number>>} */
    const levels = state.slice("research", () => ({}));
    for (const chapter of research) {
      const lesson = chapter.lessondata.find((/** @type {any} */ each) => each.title === title);
      if (!lesson) continue;
      const level = levels[playerId]?.[`${chapter._id}#${lesson._id}`] ?? 0;
      return { level, top: lesson.level_specifics.length, lesson, chapter };
    }
    return undefined;
  };
  /** @param {string} playerId @param {Record<string, any>} kind */
  const tierOpen = (playerId, kind) => {
    const lesson = TIER_LESSONS[/** @type {keyof typeof TIER_LESSONS} */ (kind.troop_type)]?.[kind.troop_tier - 1];
    if (lesson === undefined) return false;
    if (lesson === -1) return true;
    const found = lessonLevel(playerId, LESSON_TITLES[/** @type {keyof typeof LESSON_TITLES} */ (lesson)]);
    return found !== undefined && found.level >= found.top;
  };
  /** How many the building trains at once, after research, rounded. @param {string} playerId @param {any} building @param {boolean} traps */
  const capacityOf = (playerId, building, traps) => {
    const row = buildings
      .find((each) => each.building_name === building.building_id)
      ?.level_specifics.find((/** @type {any} */ each) => each.level === building.level);
    const base = row?.modifying_params[0]?.value ?? 0;
    const found = lessonLevel(playerId, traps ? CAPACITY_LESSONS.traps : CAPACITY_LESSONS.troops);
    const percent = found ? (found.lesson.level_specifics[found.level - 1]?.level_effect ?? 0) : 0;
    return Math.round(base + (base * percent) / 100);
  };
  /** The percentage a lesson gives at the player's level of it. @param {string} playerId @param {string} title */
  const lessonEffect = (playerId, title) => {
    const found = lessonLevel(playerId, title);
    return found && found.level > 0 ? (found.lesson.level_specifics[found.level - 1]?.level_effect ?? 0) : 0;
  };
  /** A VIP benefit's percentage while the player's VIP runs, else 0. @param {string} playerId @param {string} category */
  const vipEffect = (playerId, category) => {
    /** @type {Record<string, {points: number, timer: string}>} */
    const vips = state.slice("vip", () => ({}));
    const vip = vips[playerId];
    const timer = vip?.timer ? timers.get(vip.timer) : undefined;
    if (!vip || !timer || timer.owner !== playerId) return 0;
    const level = vipLevels.data
      .filter((row) => row.required_points <= vip.points)
      .reduce((top, row) => Math.max(top, row.level), 0);
    const row = vipLevels.data.find((each) => each.level === level);
    return row?.vipstatisticsitems.find((item) => item.category === category)?.affected_value ?? 0;
  };
  /**
   * What `count` of a kind cost, by stock and in gold, after the type's cost lesson and the VIP's reduction: what
   * the training screen shows.
   * @param {string} playerId @param {Record<string, any>} kind @param {number} count
   */
  const costsOf = (playerId, kind, count) => {
    const lesson = COST_LESSONS[/** @type {keyof typeof COST_LESSONS} */ (kind.troop_type)];
    const percent = (lesson ? lessonEffect(playerId, lesson) : 0) + vipEffect(playerId, COST_BENEFIT);
    /** @type {Record<string, number>} */
    const stocks = {};
    for (const [stock, column] of COSTS) stocks[stock] = reducedCost(kind[column] * count, percent);
    return { stocks, gold: reducedCost(kind.training_gold_cost * count, percent) };
  };
  /** @param {import("../timers.js").Timer} timer */
  const runningRecord = (timer) => ({
    _id: timer.id,
    user_id: timer.owner,
    troop_statistics_id: timer.payload.troop_id,
    building_id: timer.payload.building_id,
    total_troops_count: timer.payload.count,
    execution_time: timers.executed(timer),
    total_time: timer.total,
    state: 1,
    ...helpOf(timer),
    Created_date: new Date(timer.start).toISOString(),
    __v: 0,
  });

  timers.onComplete(TRAINING, (timer) => {
    const { troop_id, count, building_id, plot_id } = timer.payload;
    const record = addTroops(timer.owner, troop_id, count);
    sockets.push(timer.owner, "troopstrainedinfo", {
      timer_id: timer.id,
      troop_id,
      trained_troop_id: record._id,
      trained_troop_count: count,
      message: "",
      building_id,
      plot_id,
    });
    questAction(timer.owner, "troops", troop_id);
  });

  // A cancelled training hands back what it cost.
  timers.onCancel(TRAINING, (timer) => {
    for (const [stock, amount] of Object.entries(timer.payload?.cost ?? {})) {
      changeStock(state, timer.owner, /** @type {any} */ (stock), amount);
    }
    pushResources(timer.owner);
  });

  app.get("/api/auth/gettrainedtroops", (req, res) => {
    const player = requirePlayer(req);
    const data = Object.values(armies[player.id] ?? {}).flatMap((record) => {
      const kind = kindOf(record.troop_statistics_id);
      if (!kind) return [];
      return [
        {
          _id: record._id,
          total_trained_troops_count: record.count,
          flag_value: 0,
          user_id: player.id,
          troop_statistics_id: record.troop_statistics_id,
          state: 1,
          Created_date: record.Created_date,
          troopstatisticsdata: nested(kind),
        },
      ];
    });
    ok(res, { data });
  });

  app.get("/api/auth/gettroopstrainingtimmer", (req, res) => {
    const player = requirePlayer(req);
    /** @type {Record<string, Array<Record<string, any>>>} */
    const cities = state.slice("buildings", () => ({}));
    const data = timers.list({ owner: player.id, kind: TRAINING }).map((timer) => {
      const kind = kindOf(timer.payload.troop_id);
      const building = (cities[player.id] ?? []).find((each) => each._id === timer.payload.building_id);
      return {
        ...runningRecord(timer),
        troopstatisticsdata: kind ? nested(kind) : {},
        userbuildingdata: { ...(building ?? {}), plot_id: timer.payload.plot_id },
      };
    });
    ok(res, { data });
  });

  app.post("/api/auth/addtroopsfortrain", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const text = (/** @type {unknown} */ value) => (typeof value === "string" ? value : "");
    const kind = kindOf(text(form.troop_statistics_id));
    if (!kind) return refuse(res, UNKNOWN_TROOP);
    /** @type {Record<string, Array<Record<string, any>>>} */
    const cities = state.slice("buildings", () => ({}));
    const building = (cities[player.id] ?? []).find(
      (each) => each._id === text(form.building_id) && each.plot_id === text(form.plot_id) && each.level > 0,
    );
    if (!building) return refuse(res, NO_SUCH_BUILDING);
    const traps = kind.troop_type === "TRAPS";
    if (building.building_id !== (traps ? "Wall" : "Barracks")) return refuse(res, WRONG_BUILDING);
    if (!tierOpen(player.id, kind)) return refuse(res, TIER_LOCKED);
    const countText = text(form.total_troops_count).trim();
    const count = /^\d{1,9}$/.test(countText) ? Number(countText) : NaN;
    if (!(count >= 1 && count <= Math.max(1, capacityOf(player.id, building, traps)))) return refuse(res, BAD_COUNT);
    if (timers.list({ owner: player.id, kind: TRAINING }).some((timer) => timer.payload.plot_id === building.plot_id))
      return refuse(res, TRAINING_RUNS);
    const instant = form.type === "instant";
    const stocks = stocksOf(state, player.id);
    const prices = costsOf(player.id, kind, count);
    if (instant) {
      const gold = prices.gold;
      if (stocks.gold < gold || !changeStock(state, player.id, "gold", -gold)) return refuse(res, NOT_ENOUGH_GOLD);
      const record = addTroops(player.id, kind._id, count);
      pushResources(player.id);
      questAction(player.id, "troops", kind._id);
      return ok(res, {
        data: {
          Created_date: new Date(clock.now()).toISOString(),
          _id: record._id,
          user_id: player.id,
          troop_statistics_id: kind._id,
          building_id: building._id,
          total_troops_count: count,
          execution_time: 0,
          total_time: 0,
          state: 2,
          __v: 0,
        },
      });
    }
    const cost = prices.stocks;
    if (COSTS.some(([stock]) => stocks[stock] < cost[stock])) return refuse(res, NOT_ENOUGH);
    for (const [stock] of COSTS) changeStock(state, player.id, stock, -cost[stock]);
    const timer = timers.add({
      kind: TRAINING,
      owner: player.id,
      seconds: kind.training_time * count,
      payload: { troop_id: kind._id, count, building_id: building._id, plot_id: building.plot_id, cost },
    });
    pushResources(player.id);
    ok(res, { data: runningRecord(timer) });
  });

  // Every grown city starts with an army: the first tier of each type, and some of the second.
  seed.add("troops", ({ veteran, ally, rival }) => {
    for (const [player, scale] of [
      [veteran, 1],
      [ally, 2],
      [rival, 1],
    ]) {
      const id = /** @type {{id: string}} */ (player).id;
      for (const type of ["INFANTRY", "CALVARY", "RANGED", "SEIGE"]) {
        addTroops(id, `${type.toLowerCase()}_${TROOP_TIERS[0].toLowerCase()}`, 400 * Number(scale));
        addTroops(id, `${type.toLowerCase()}_${TROOP_TIERS[1].toLowerCase()}`, 0);
      }
    }
  });

  // Tests finish a research lesson at once: the tiers it opens can then be trained.
  control?.post("/troops/research", (req, res) => {
    const who = players.find(req.body?.user);
    const title = typeof req.body?.title === "string" ? req.body.title : "";
    const found = who ? lessonLevel(who.id, title) : undefined;
    if (!who || !found) return res.status(400).json({ success: false, message: `no player or no lesson ${title}` });
    const playerId = who.id;
    /** @type {Record<string, Record<string, number>>} */
    const levels = state.slice("research", () => ({}));
    (levels[playerId] ??= {})[`${found.chapter._id}#${found.lesson._id}`] = found.top;
    state.changed();
    res.json({ success: true, message: "" });
  });
}
