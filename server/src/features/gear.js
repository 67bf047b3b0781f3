import { ok, refuse, requirePlayer } from "../answers.js";
import { grantItems } from "../items.js";
import { changeStock, stocksOf } from "../resources.js";
import { CREATED, rowId } from "../statics/common.js";
import { gearTable, heroTable } from "../statics/heroes.js";
import { pushResources } from "./resources.js";
import { helpOf } from "./alliance/help.js";

export const name = "gear";

export const NO_FORGE = "You have no forge on this plot.";
export const FORGE_BUSY = "Your forge is already at work.";
export const NO_SUCH_GEAR = "There is no such gear.";
export const NOT_YOUR_HERO = "Gear is forged for your own hero.";
export const HERO_TOO_LOW = "Your hero's level is too low for this gear.";
export const NOT_ENOUGH = "You have not enough resources.";
export const NOT_ENOUGH_GOLD = "You have not enough gold.";
export const NOT_OWNED = "You do not own this gear.";

/** What breaking a gear gives: a speed-up item for each level, or VIP points for the top levels. */
export const BREAK_SHOP_REWARD = rowId("shop", "1 Minute Speed-up");
export const BREAK_VIP_POINTS = 100;
export const BREAK_VIP_REWARD = rowId("vippoints", BREAK_VIP_POINTS);
const VIP_FROM_LEVEL = 4;

/**
 * @typedef {Object} OwnedGear
 * @property {string} _id
 * @property {string} hero_id The static hero row it was forged for.
 * @property {string} gear_id
 * @property {number} gear_level
 * @property {string} stat_key The gear type.
 * @property {number} status 0 free, 1 worn.
 * @property {number} created Clock ms.
 */

/**
 * @typedef {Object} Forging
 * @property {string} _id The forge's id, also its timer's.
 * @property {string} hero_id
 * @property {string} gear_id
 * @property {number} gear_level
 * @property {string} stat_key
 * @property {string} plot_id
 * @property {number} total_time
 * @property {number} start Clock ms.
 */

/** @param {string} id */
function gearRow(id) {
  return gearTable().data.find((row) => row._id === id);
}

/**
 * The player's completed Forge on a plot, from the buildings feature's records.
 * @param {import("../state.js").State} state @param {string} playerId @param {string} plotId
 */
function forgeOn(state, playerId, plotId) {
  /** @type {Record<string, Array<{building_id: string, plot_id: string, level: number}>>} */
  const cities = state.slice("buildings", () => ({}));
  return (cities[playerId] ?? []).some((b) => b.building_id === "Forge" && b.plot_id === plotId && b.level > 0);
}

/**
 * The hero's gear: forged in the Forge one at a time (ore and silver and a timer, or gold at once), both ending
 * in "afterforgecompleted" with the new gear; one gear worn for each type; a broken gear gives a "Shop" item or
 * "Vip" points.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, timers, sockets, seed, log }) {
  /** @type {Record<string, OwnedGear[]>} */
  const owned = state.slice("gear", () => ({}));
  /** @type {Record<string, Forging>} */
  const forging = state.slice("forging", () => ({}));
  /** @param {string} playerId */
  const gearOf = (playerId) => (owned[playerId] ??= []);
  /** @type {Record<string, {hero_stat_id: string, level: number}>} */
  const heroes = state.slice("heroes", () => ({}));

  /** @param {OwnedGear} gear @param {string} playerId */
  const record = (gear, playerId) => ({
    _id: gear._id,
    state: 1,
    user_id: playerId,
    Created_date: new Date(gear.created).toISOString(),
    hero_id: gear.hero_id,
    gear_id: gear.gear_id,
    gear_level: gear.gear_level,
    stat_key: gear.stat_key,
    status: gear.status,
    __v: 0,
  });

  /** @param {Forging} forge @param {string} playerId */
  const complete = (forge, playerId) => {
    /** @type {OwnedGear} */
    const gear = {
      _id: rowId("usergear", forge._id),
      hero_id: forge.hero_id,
      gear_id: forge.gear_id,
      gear_level: forge.gear_level,
      stat_key: forge.stat_key,
      status: 0,
      created: clock.now(),
    };
    gearOf(playerId).push(gear);
    delete forging[playerId];
    state.changed();
    sockets.push(playerId, "afterforgecompleted", {
      plot_id: forge.plot_id,
      timer_id: forge._id,
      geardata: record(gear, playerId),
      message: "Your gear is forged.",
    });
  };

  timers.onComplete("Forging", (timer) => {
    const forge = forging[timer.owner];
    if (forge && forge._id === timer.id) complete(forge, timer.owner);
  });

  app.get("/api/auth/getuserforgedgears", (req, res) => {
    const player = requirePlayer(req);
    ok(res, { data: gearOf(player.id).map((gear) => record(gear, player.id)) });
  });

  app.get("/api/auth/getallrunningforgingequipments", (req, res) => {
    const player = requirePlayer(req);
    const forge = forging[player.id];
    const timer = forge ? timers.get(forge._id) : undefined;
    const data =
      forge && timer
        ? [
            {
              _id: forge._id,
              state: 1,
              total_time: forge.total_time,
              execution_time: timers.executed(timer),
              user_id: player.id,
              Created_date: new Date(forge.start).toISOString(),
              ...helpOf(timer),
              hero_id: forge.hero_id,
              gear_id: forge.gear_id,
              gear_level: forge.gear_level,
              stat_key: forge.stat_key,
              status: 0,
              plot_id: forge.plot_id,
            },
          ]
        : [];
    ok(res, { data });
  });

  app.post("/api/auth/forgeequipment", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const plotId = typeof form.plot_id === "string" ? form.plot_id : "";
    if (!forgeOn(state, player.id, plotId)) return refuse(res, NO_FORGE);
    if (forging[player.id]) return refuse(res, FORGE_BUSY);
    const row = gearRow(typeof form.gear_id === "string" ? form.gear_id : "");
    const level = row?.level_specifics.find((entry) => String(entry.level) === form.level);
    if (!row || !level) return refuse(res, NO_SUCH_GEAR);
    const hero = heroes[player.id];
    const kind = hero ? heroTable().data.find((entry) => entry._id === hero.hero_stat_id) : undefined;
    if (!hero || !kind || kind._id !== form.hero_id) return refuse(res, NOT_YOUR_HERO);
    if (hero.level < level.required_hero_level) return refuse(res, HERO_TOO_LOW);
    const instant = form.type === "instant";
    const stocks = stocksOf(state, player.id);
    if (instant) {
      if (stocks.gold < level.gold) return refuse(res, NOT_ENOUGH_GOLD);
      changeStock(state, player.id, "gold", -level.gold);
    } else {
      if (stocks.ore < level.ore || stocks.silver < level.silver) return refuse(res, NOT_ENOUGH);
      changeStock(state, player.id, "ore", -level.ore);
      changeStock(state, player.id, "silver", -level.silver);
    }
    const seconds = level.total_forge_time;
    /** @type {Forging} */
    const forge = {
      _id: rowId("forge", player.id, clock.now()),
      hero_id: kind._id,
      gear_id: row._id,
      gear_level: level.level,
      stat_key: row.type,
      plot_id: plotId,
      total_time: seconds,
      start: clock.now(),
    };
    if (!instant) {
      const timer = timers.add({ kind: "Forging", owner: player.id, seconds, payload: { plot_id: plotId } });
      forge._id = timer.id;
    }
    forging[player.id] = forge;
    state.changed();
    log.info(`${player.id} forges ${row.gear} level ${level.level}${instant ? " at once" : ""}`);
    res.on("finish", () => {
      pushResources(player.id);
      if (instant) complete(forge, player.id);
    });
    ok(res, {
      data: {
        state: 1,
        total_time: seconds,
        // An instant forge is done: its times are equal.
        execution_time: instant ? seconds : 0,
        Created_date: new Date(forge.start).toISOString(),
        _id: forge._id,
        user_id: player.id,
        hero_id: forge.hero_id,
        gear_id: forge.gear_id,
        gear_level: forge.gear_level,
        __v: 0,
      },
      UserResources: { n: 1, nModified: 1, ok: 1 },
    });
  });

  app.post("/api/auth/equipgear", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const gear = gearOf(player.id).find((entry) => entry._id === form.hero_gear_id);
    if (!gear || gear.stat_key !== form.stat_key) return refuse(res, NOT_OWNED);
    if (form.type === "1") {
      for (const other of gearOf(player.id)) if (other.stat_key === gear.stat_key) other.status = 0;
      gear.status = 1;
    } else {
      gear.status = 0;
    }
    state.changed();
    ok(res, { data: { n: 1, nModified: 1, ok: 1 } });
  });

  app.post("/api/auth/breakgear", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const list = gearOf(player.id);
    const index = list.findIndex((entry) => entry._id === form.hero_gear_id && entry.gear_id === form.gear_id);
    if (index < 0 || String(list[index].gear_level) !== form.level) return refuse(res, NOT_OWNED);
    const [gear] = list.splice(index, 1);
    state.changed();
    const vip = gear.gear_level >= VIP_FROM_LEVEL;
    if (vip) {
      /** @type {Record<string, {points: number, timer: string}>} */
      const saved = state.slice("vip", () => ({}));
      saved[player.id] ??= { points: 0, timer: "" };
      saved[player.id].points += BREAK_VIP_POINTS;
    } else {
      grantItems(state, player.id, BREAK_SHOP_REWARD, gear.gear_level);
    }
    state.changed();
    ok(res, {
      data: vip
        ? { shop_id: BREAK_VIP_REWARD, reward_type: "Vip", quantity: BREAK_VIP_POINTS }
        : { shop_id: BREAK_SHOP_REWARD, reward_type: "Shop", quantity: gear.gear_level },
    });
  });

  seed.add("gear", ({ veteran }) => {
    const hero = heroes[veteran.id];
    if (!hero) return;
    const rows = gearTable().data;
    const helmet = rows.find((row) => row.type === "Helmet" && row.category === "Attack");
    const armour = rows.find((row) => row.type === "Armor" && row.category === "Defence");
    /** @type {Array<[typeof helmet, number, number]>} */
    const shares = [
      [helmet, 2, 1],
      [armour, 1, 0],
    ];
    for (const [row, level, status] of shares) {
      if (!row) continue;
      gearOf(veteran.id).push({
        _id: rowId("usergear", veteran.id, row._id, level),
        hero_id: hero.hero_stat_id,
        gear_id: row._id,
        gear_level: level,
        stat_key: row.type,
        status,
        created: Date.parse(CREATED),
      });
    }
    state.changed();
  });
}
