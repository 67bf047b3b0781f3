import fs from "node:fs";
import { fileURLToPath } from "node:url";
import { ok, refuse, requirePlayer } from "../answers.js";
import { changeStock, stocksOf } from "../resources.js";
import { buildingTable } from "../statics/buildings.js";
import { CREATED } from "../statics/common.js";
import { questAction } from "./quests.js";
import { pushResources } from "./resources.js";
import { holdsGold } from "./treasury.js";
import { helpOf } from "./alliance/help.js";

export const name = "buildings";

export const NOT_ENOUGH = "You have not required resources!";
export const UNKNOWN_PLOT = "There is no such plot in your city.";
export const UNKNOWN_BUILDING = "There is no such building.";
export const WRONG_PLOT = "This building cannot stand on this plot.";
export const ONLY_ONE = "Your city has this building already.";
export const BUSY = "This building is busy.";
export const MAXED = "This building is at its highest level.";
export const REQUIREMENT = "The requirements of this level are not met.";
export const NOT_FREE_YET = "It is too early to finish this for free.";
export const NOT_FOUND = "This building is not in your city.";
export const CANNOT_DECONSTRUCT = "This building cannot be deconstructed.";

/** The client counts down a little ahead of the server, so a free finish that comes this early still counts. */
const FREE_SLACK_SECONDS = 2;
/** The buildings that stand for good. */
const PERMANENT = ["Wall", "Stronghold", "Graveyard"];

/**
 * @typedef {Object} Plot
 * @property {string} id
 * @property {"Urban" | "Rural" | "Special"} kind
 * @property {string} [preplaced]
 */

/**
 * The city plan the client's scene is built from, so that a plot id means the same plot on both sides.
 * @returns {Plot[]}
 */
export function cityPlots() {
  const file = fileURLToPath(new URL("../../../src/art/city/city_plots.json", import.meta.url));
  try {
    return JSON.parse(fs.readFileSync(file, "utf8")).plots;
  } catch {
    return [];
  }
}

/**
 * @typedef {Object} UserBuilding
 * @property {string} _id Also the id of its construction timer.
 * @property {string} user_id
 * @property {string} building_id The building's name.
 * @property {string} plot_id
 * @property {number} level The completed level.
 * @property {number} state 1 while a construction runs.
 * @property {number} total_time
 * @property {boolean} is_helped
 * @property {number} helped_count
 * @property {boolean} troop_exist
 * @property {string} Created_date
 * @property {number} __v
 */

/**
 * Sets a player's building of a kind to a level as if it were built there, on its own plot or the first free urban
 * one; the client reads it with the city at its next start. The plot's id, or "" when no urban plot is free.
 * @param {import("../state.js").State} state @param {import("../clock.js").Clock} clock
 * @param {string} playerId @param {string} buildingId @param {number} level
 */
export function standBuilding(state, clock, playerId, buildingId, level) {
  /** @type {Record<string, Array<Record<string, any>>>} */
  const cities = state.slice("buildings", () => ({}));
  const city = (cities[playerId] ??= []);
  const standing = city.find((building) => building.building_id === buildingId);
  if (standing) {
    standing.level = level;
    state.changed();
    return String(standing.plot_id);
  }
  const plot = cityPlots().find((each) => each.kind === "Urban" && !city.some((b) => b.plot_id === each.id));
  if (!plot) return "";
  city.push({
    _id: state.nextId("ub"),
    user_id: playerId,
    building_id: buildingId,
    plot_id: plot.id,
    level,
    state: 0,
    total_time: 0,
    is_helped: false,
    helped_count: 0,
    troop_exist: false,
    Created_date: new Date(clock.now()).toISOString(),
    __v: 0,
  });
  state.changed();
  return plot.id;
}

/**
 * The player's buildings: placing, upgrading in time or for gold, the server's completion of a construction, the
 * free finish, the cancel (through the city timers) and deconstruction. Every spend pushes "getresources".
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, timers, sockets, seed, clock, log }) {
  const plots = cityPlots();
  if (plots.length === 0) log.warn("buildings: the city plan could not be read; nothing can be built");
  const table = buildingTable().data;
  /** @type {Record<string, UserBuilding[]>} */
  const cities = state.slice("buildings", () => ({}));

  /** @param {string} playerId */
  const cityOf = (playerId) => {
    const city = (cities[playerId] ??= []);
    // The special plots hold their buildings from the first day: nothing can be built there.
    for (const plot of plots) {
      if (plot.kind !== "Special" || !plot.preplaced || city.some((b) => b.plot_id === plot.id)) continue;
      city.push(record(playerId, plot.preplaced, plot.id, 1));
      state.changed();
    }
    return city;
  };
  /** @param {string} playerId @param {string} building @param {string} plot @param {number} level */
  const record = (playerId, building, plot, level) => ({
    _id: state.nextId("ub"),
    user_id: playerId,
    building_id: building,
    plot_id: plot,
    level,
    state: 0,
    total_time: 0,
    is_helped: false,
    helped_count: 0,
    troop_exist: false,
    Created_date: new Date(clock.now()).toISOString(),
    __v: 0,
  });
  /** @param {UserBuilding} building */
  const answerOf = (building) => {
    const timer = timers.get(building._id);
    return { ...building, ...(timer ? helpOf(timer) : {}), execution_time: timer ? timers.executed(timer) : 0 };
  };
  /** @param {string} name */
  const kindOf = (name) => table.find((kind) => kind.building_name === name);
  /** @param {string} playerId @param {string} name */
  const highest = (playerId, name) =>
    Math.max(
      0,
      ...cityOf(playerId)
        .filter((b) => b.building_id === name)
        .map((b) => b.level),
    );
  /** @param {string} playerId @param {UserBuilding} building */
  const busy = (playerId, building) =>
    building.state === 1 ||
    timers.list({ owner: playerId }).some((timer) => timer.payload?.plot_id === building.plot_id);

  app.get("/api/auth/userbuildings", (req, res) => {
    const player = requirePlayer(req);
    ok(res, { data: cityOf(player.id).map(answerOf) });
  });

  app.post("/api/auth/userbuildings", (req, res) => {
    const player = requirePlayer(req);
    const plotId = String(req.body?.plot_id ?? "");
    const name = String(req.body?.building_id ?? "");
    const instant = req.body?.type === "instant";
    if (!instant && req.body?.type !== "usual") return refuse(res, "The way of paying is not valid.");
    const plot = plots.find((each) => each.id === plotId);
    if (!plot) return refuse(res, UNKNOWN_PLOT);
    const kind = kindOf(name);
    if (!kind) return refuse(res, UNKNOWN_BUILDING);
    const city = cityOf(player.id);
    const standing = city.find((b) => b.plot_id === plotId);
    if (standing) {
      if (standing.building_id !== name) return refuse(res, WRONG_PLOT);
      if (busy(player.id, standing)) return refuse(res, BUSY);
      if (standing.level >= kind.level_specifics.length) return refuse(res, MAXED);
    } else {
      if (plot.kind !== kind.building_type) return refuse(res, WRONG_PLOT);
      if (kind.occurance === "Single" && city.some((b) => b.building_id === name)) return refuse(res, ONLY_ONE);
    }
    const level = standing ? standing.level : 0;
    const row = kind.level_specifics[level];
    const stocks = stocksOf(state, player.id);
    for (const need of row.building_requirements) {
      if (highest(player.id, need.building_name) < need.building_level) return refuse(res, REQUIREMENT);
    }
    // Banners, keys and skulls count only when the stock is above the value, as the client shows them.
    for (const need of row.other_requirements) {
      const held = /** @type {Record<string, number | undefined>} */ (stocks)[need.key] ?? 0;
      if (held <= need.value) return refuse(res, REQUIREMENT);
    }
    const cost = { food: row.food, wood: row.wood, stone: row.stone, ore: row.ore, silver: row.silver };
    if (instant) Object.assign(cost, { gold: row.gold });
    const short = Object.entries(cost).some(
      ([resource, amount]) => stocks[/** @type {keyof typeof stocks} */ (resource)] < amount,
    );
    if (short) return ok(res, { message: NOT_ENOUGH, data: standing ? answerOf(standing) : {} });
    for (const [resource, amount] of Object.entries(cost)) {
      changeStock(state, player.id, /** @type {keyof typeof stocks} */ (resource), -amount);
    }
    const building = standing ?? record(player.id, name, plotId, 0);
    if (!standing) city.push(building);
    if (instant) {
      building.level = level + 1;
      building.state = 0;
      building.total_time = 0;
    } else {
      building.state = 1;
      building.total_time = row.time;
      building.is_helped = false;
      building.helped_count = 0;
      timers.add({ kind: "Building", owner: player.id, seconds: row.time, id: building._id, payload: { cost } });
    }
    state.changed();
    ok(res, { state: building.state, data: answerOf(building) });
    pushResources(player.id);
    if (instant) questAction(player.id, "building", name);
  });

  app.post("/api/auth/freeupdatebuilding", (req, res) => {
    const player = requirePlayer(req);
    const id = String(req.body?.building_id ?? "");
    const building = cityOf(player.id).find((b) => b._id === id);
    const timer = building && timers.get(building._id);
    if (!building || !timer) return refuse(res, NOT_FOUND);
    const kind = kindOf(building.building_id);
    const free = kind?.level_specifics[building.level]?.free_time ?? 0;
    if (timers.remaining(timer) > free + FREE_SLACK_SECONDS) return refuse(res, NOT_FREE_YET);
    timers.shorten(timer.id, Infinity);
    res.on("finish", () => timers.tick());
    // Here "building_id" names the record, not the kind: the client deletes the timer of that id.
    ok(res, { data: { ...answerOf(building), building_id: building._id } });
  });

  app.get("/api/auth/deconstructtobuilding", (req, res) => {
    const player = requirePlayer(req);
    const id = String(req.query.mainbuilding_id ?? "");
    const city = cityOf(player.id);
    const index = city.findIndex((b) => b._id === id);
    if (index < 0) return refuse(res, NOT_FOUND);
    const building = city[index];
    if (PERMANENT.includes(building.building_id)) return refuse(res, CANNOT_DECONSTRUCT);
    if (busy(player.id, building)) return refuse(res, BUSY);
    if (building.building_id === "Treasury" && holdsGold(state, player.id)) return refuse(res, BUSY);
    city.splice(index, 1);
    state.changed();
    ok(res, {});
  });

  timers.onComplete("Building", (timer) => {
    const building = (cities[timer.owner] ?? []).find((b) => b._id === timer.id);
    if (building) {
      building.level += 1;
      building.state = 0;
      state.changed();
    }
    sockets.push(timer.owner, "afterbuildingcompleted", {
      building_id: building?.building_id ?? "",
      plot_id: building?.plot_id ?? "",
      timer_id: timer.id,
    });
    pushResources(timer.owner);
    if (building) questAction(timer.owner, "building", building.building_id);
  });

  // A cancelled construction hands back what it cost; a first one leaves the plot empty.
  timers.onCancel("Building", (timer) => {
    const city = cities[timer.owner] ?? [];
    const index = city.findIndex((b) => b._id === timer.id);
    if (index >= 0) {
      if (city[index].level === 0) city.splice(index, 1);
      else city[index].state = 0;
    }
    for (const [resource, amount] of Object.entries(timer.payload?.cost ?? {})) {
      changeStock(state, timer.owner, /** @type {any} */ (resource), amount);
    }
    state.changed();
    pushResources(timer.owner);
  });

  seed.add("buildings", ({ veteran, ally, rival }) => {
    const grownCity = [
      ["Stronghold", "special_stronghold", 3],
      ["Wall", "special_wall", 2],
      ["Graveyard", "special_graveyard", 1],
      ["Academy", "urban_1", 2],
      ["Barracks", "urban_2", 2],
      ["Storehouse", "urban_3", 2],
      ["Hospital", "urban_4", 1],
      ["Forge", "urban_5", 1],
      ["Treasury", "urban_6", 1],
      ["Embassy", "urban_7", 1],
      ["Farm", "rural_1", 2],
      ["Farm", "rural_2", 2],
      ["LoggingCamp", "rural_3", 2],
      ["Quarry", "rural_4", 1],
      ["Mine", "rural_5", 1],
      ["Villa", "rural_6", 1],
    ];
    for (const player of [veteran, ally, rival]) {
      const city = (cities[player.id] ??= []);
      for (const [building, plot, level] of grownCity) {
        if (!plots.some((each) => each.id === plot)) continue;
        city.push({ ...record(player.id, String(building), String(plot), Number(level)), Created_date: CREATED });
      }
    }
    // The ally trades with the alliance: a marketplace to send resources from.
    if (plots.some((each) => each.id === "urban_12"))
      cities[ally.id].push({ ...record(ally.id, "Marketplace", "urban_12", 1), Created_date: CREATED });
    state.changed();
  });
}
