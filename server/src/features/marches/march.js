import { accountOf } from "../../accounts.js";
import { kingdomOf } from "../../kingdom.js";
import { buildingTable } from "../../statics/buildings.js";
import { heroTable } from "../../statics/heroes.js";
import { troopTable } from "../../statics/troops.js";
import { changeTroops } from "../troops.js";

/** The kind of every march stage's timer: its id is the march's, which the client keys the march by. */
export const MARCH_TIMER = "March";

/** A march's `state`, as the client reads it: on its way, coming home, recalled and coming home. */
export const GOING = 1;
export const RETURNING = 3;
export const RECALLING = 4;

/** A hero on a march, as the hero's record says. */
export const HERO_AT_HOME = 1;
export const HERO_AWAY = 5;

/** The push that re-aims a march whose target moved. */
export const TELEPORT_NOTICE = "onteleportation";

/** No stage is shorter than this, in seconds: a march between neighbours still takes a while. */
export const SHORTEST_STAGE = 10;

/**
 * @typedef {Object} MarchTroop
 * @property {string} troop_statistics_id
 * @property {string} troop_trained_id
 * @property {number} troop_count
 */

/**
 * @typedef {Object} MarchHero
 * @property {string} hero_id The owner's hero record.
 * @property {string} stats_key
 * @property {string} hero_name
 * @property {number} level
 */

/**
 * @typedef {Object} MarchTarget Whom a march goes to: a player, or a castle that belongs to no player.
 * @property {string} id A user id or a castle id.
 * @property {string} name
 * @property {{x: number, y: number}} cell
 * @property {boolean} player
 */

/**
 * @typedef {Object} MarchRecord
 * @property {string} id Also the id of its stage's timer.
 * @property {string} family The family module that runs it ("attack", "scout").
 * @property {string} owner The sender's user id.
 * @property {string} target A user id or a castle id.
 * @property {{x: number, y: number}} from The sender's cell.
 * @property {{x: number, y: number}} to The target's cell.
 * @property {MarchTroop[]} troops
 * @property {MarchHero | null} hero
 * @property {number} state GOING, RETURNING or RECALLING.
 * @property {string} stage The family's name for the stage now running.
 * @property {number} stageStart Clock ms.
 * @property {number} stageLength Seconds.
 * @property {number} total_time Seconds of the way there.
 * @property {number} total_return_time Seconds of the way home, 0 before it starts.
 * @property {{x: number, y: number} | null} recall_xy Where a recalled march turned.
 * @property {Record<string, any>} result What the family keeps of the stage that ended (a battle's outcome).
 * @property {string} Created_date
 * @property {boolean} [held] At its target with no stage running, until it is called back.
 */

/**
 * @typedef {(march: MarchRecord) => void} StageHandler Runs when a stage's time is up; the march is still listed.
 */

/**
 * Every march under way, of all families, on the server's clock: one record each, whose stages follow one another
 * under the march's one id. A family module starts a march, hears when each of its stages ends, and starts the
 * next or ends the march. The record answers what the client restores at start-up and what the map lists.
 */
export class MarchEngine {
  /** @param {import("../../context.js").FeatureContext} context */
  constructor({ state, timers, clock, players, sockets, log }) {
    this.state = state;
    this.timers = timers;
    this.clock = clock;
    this.players = players;
    this.log = log;
    /** @type {{list: MarchRecord[]}} */
    this.saved = state.slice("marches", () => ({ list: [] }));
    /** @type {Map<string, StageHandler>} */
    this.families = new Map();
    /** @type {Map<string, string>} */
    this.marchWords = new Map();
    this.sockets = sockets;
    this.kingdom = kingdomOf(state);
    this.kingdom.moveListeners.push((playerId, cell) => {
      for (const march of this.list({ player: playerId })) {
        if (march.target === playerId && march.state === GOING) this.reaim(march, cell);
      }
    });
    timers.onComplete(MARCH_TIMER, (timer) => {
      const march = this.get(timer.id);
      const handler = march && this.families.get(march.family);
      if (!march || !handler) {
        log.warn(`march ${timer.id} ended with no family to take it on; dropped`);
        if (march) this.end(march);
        return;
      }
      handler(march);
    });
    // The map lists the marches under way at both their ends, beside the standing ones.
    /** Each family's kind of march on the map's element lists; "castle" unless it says. @type {Map<string, any>} */
    this.mapKinds = new Map();
    // A march that stays at its target with no stage running (a held encampment) is no longer on the way.
    this.kingdom.liveMarches.push(() =>
      this.saved.list
        .filter((march) => !march.held)
        .map((march) => ({
          id: march.id,
          kind: this.mapKinds.get(march.family) ?? /** @type {const} */ ("castle"),
          from: march.from,
          to: march.to,
          state: march.state,
          owner: march.owner,
        })),
    );
  }

  /**
   * A family's word for its march on the way, in the notice that re-aims it ("SoloAttackMarch", "ScoutingMarch").
   * @param {string} family @param {string} word
   */
  nameMarches(family, word) {
    this.marchWords.set(family, word);
  }

  /**
   * How the map's element lists name a family's marches: at a monster, a tile or an encampment.
   * @param {string} family @param {import("../../kingdom.js").MarchKind} kind
   */
  listAs(family, kind) {
    this.mapKinds.set(family, kind);
  }

  /** @param {string} family @param {StageHandler} handler */
  onStageEnd(family, handler) {
    if (this.families.has(family)) throw new Error(`the march family "${family}" has a handler already`);
    this.families.set(family, handler);
  }

  /** @param {string} id */
  get(id) {
    return this.saved.list.find((march) => march.id === id);
  }

  /**
   * The marches that match, in the order they set out.
   * @param {{family?: string, player?: string}} [filter] `player`: the sender or the target.
   */
  list(filter = {}) {
    return this.saved.list.filter(
      (march) =>
        (filter.family === undefined || march.family === filter.family) &&
        (filter.player === undefined || march.owner === filter.player || march.target === filter.player),
    );
  }

  /**
   * Sets a march out on its first stage, which ends after `seconds`.
   * @param {Omit<MarchRecord, "id" | "state" | "stageStart" | "stageLength" | "total_time" | "total_return_time" |
   *   "recall_xy" | "result" | "Created_date">} march
   * @param {number} seconds
   * @param {string} [id] The march's id when it has one before it sets out (a rally's, from its countdown).
   */
  start(march, seconds, id) {
    const length = stageSeconds(seconds);
    /** @type {MarchRecord} */
    const record = {
      id: id ?? this.state.nextId("mr"),
      ...march,
      state: GOING,
      stageStart: this.clock.now(),
      stageLength: length,
      total_time: length,
      total_return_time: 0,
      recall_xy: null,
      result: {},
      Created_date: new Date(this.clock.now()).toISOString(),
    };
    this.saved.list.push(record);
    this.timers.add({ kind: MARCH_TIMER, owner: record.owner, seconds: length, id: record.id });
    this.state.changed();
    this.kingdom.changed();
    return record;
  }

  /**
   * Starts the march's next stage under the same id. A way home sets the march's return time.
   * @param {MarchRecord} march
   * @param {{stage: string, state: number, seconds: number}} next
   */
  next(march, { stage, state, seconds }) {
    const length = stageSeconds(seconds);
    if (this.timers.get(march.id)) this.timers.cancel(march.id);
    march.stage = stage;
    if (state !== GOING && march.state === GOING) march.total_return_time = length;
    march.state = state;
    march.stageStart = this.clock.now();
    march.stageLength = length;
    this.timers.add({ kind: MARCH_TIMER, owner: march.owner, seconds: length, id: march.id });
    this.state.changed();
    this.kingdom.changed();
  }

  /**
   * The target's castle moved while the march was on its way: it goes on from where it set out towards the new
   * cell, its way longer or shorter by the same measure, and both players hear of it ("onteleportation").
   * @param {MarchRecord} march @param {{x: number, y: number}} cell
   */
  reaim(march, cell) {
    const before = Math.hypot(march.to.x - march.from.x, march.to.y - march.from.y);
    const after = Math.hypot(cell.x - march.from.x, cell.y - march.from.y);
    const done = this.executed(march);
    const total = Math.max(done + SHORTEST_STAGE, Math.round((march.total_time * after) / Math.max(1, before)));
    march.to = { ...cell };
    march.total_time = total;
    march.stageLength = total;
    march.stageStart = this.clock.now() - done * 1000;
    if (this.timers.get(march.id)) this.timers.cancel(march.id);
    this.timers.add({ kind: MARCH_TIMER, owner: march.owner, seconds: total - done, id: march.id });
    this.state.changed();
    this.kingdom.changed();
    const notice = {
      timer_id: march.id,
      attacker_id: march.owner,
      defender_id: march.target,
      defender_x: cell.x,
      defender_y: cell.y,
      state: march.state,
      type: this.marchWords.get(march.family) ?? "",
      total_time: total,
      execution_time: done,
    };
    this.sockets.push(march.owner, TELEPORT_NOTICE, notice);
    this.sockets.push(march.target, TELEPORT_NOTICE, notice);
  }

  /** The march is over: it leaves the list and the map. @param {MarchRecord} march */
  end(march) {
    if (this.timers.get(march.id)) this.timers.cancel(march.id);
    this.saved.list = this.saved.list.filter((each) => each.id !== march.id);
    this.state.changed();
    this.kingdom.changed();
  }

  /** Seconds of the running stage already done. @param {MarchRecord} march */
  executed(march) {
    const timer = this.timers.get(march.id);
    if (!timer) return march.stageLength;
    const passed = Math.floor((this.clock.now() - march.stageStart) / 1000) + timer.reduced;
    return Math.min(march.stageLength, Math.max(0, passed));
  }

  /** The cell the march stands on now, along its running stage. @param {MarchRecord} march */
  standing(march) {
    const share = march.stageLength > 0 ? this.executed(march) / march.stageLength : 1;
    return {
      x: Math.floor(march.from.x + (march.to.x - march.from.x) * share),
      y: Math.floor(march.from.y + (march.to.y - march.from.y) * share),
    };
  }

  /**
   * A restored row's four times: the way there, and the way home once it has begun.
   * @param {MarchRecord} march
   */
  times(march) {
    const going = march.state === GOING;
    return {
      execution_time: going ? this.executed(march) : march.total_time,
      total_time: march.total_time,
      return_time: going ? 0 : this.executed(march),
      total_return_time: going ? march.total_time : march.total_return_time,
    };
  }

  /** The player's castle cell. @param {string} playerId */
  cellOf(playerId) {
    const account = accountOf(this.state, playerId);
    return { x: account.x, y: account.y };
  }

  /** @param {string} userId */
  nameOf(userId) {
    return this.players.byId(userId)?.username ?? this.kingdom.saved.castles.find((c) => c.id === userId)?.name ?? "";
  }

  /**
   * Whom an id names: a player, or a castle of the kingdom that no player holds.
   * @param {unknown} id
   * @returns {MarchTarget | undefined}
   */
  targetOf(id) {
    if (typeof id !== "string" || id === "") return undefined;
    const player = this.players.byId(id);
    if (player) return { id, name: player.username, cell: this.cellOf(id), player: true };
    const castle = this.kingdom.saved.castles.find((c) => c.id === id);
    if (castle) return { id, name: castle.name, cell: { x: castle.x, y: castle.y }, player: false };
    const land = this.kingdom.land.elements.find((e) => e.id === id && e.kind === "user" && e.npc);
    if (land?.npc) return { id, name: land.npc.name, cell: { x: land.centerX, y: land.centerY }, player: false };
    return undefined;
  }

  /**
   * The troops a march may take: each row names a kind the player owns under its own record, in a whole number
   * from 1 to what the player has, each kind once; their sum within the march size. A refusal's text, or the rows.
   * @param {string} playerId
   * @param {unknown} rows
   * @param {string} countKey The rows' name for the count.
   * @returns {{troops: MarchTroop[]} | {refusal: string}}
   */
  checkTroops(playerId, rows, countKey) {
    if (!Array.isArray(rows) || rows.length === 0) return { refusal: NO_TROOPS };
    /** @type {Record<string, Record<string, {_id: string, count: number}>>} */
    const armies = this.state.slice("troops", () => ({}));
    const army = armies[playerId] ?? {};
    const kinds = troopTable().data;
    /** @type {MarchTroop[]} */
    const troops = [];
    for (const row of rows) {
      const id = typeof row?.troop_statistics_id === "string" ? row.troop_statistics_id : "";
      const owned = Object.hasOwn(army, id) ? army[id] : undefined;
      const count = row?.[countKey];
      const kind = kinds.find((k) => k._id === id);
      if (!owned || !kind || kind.troop_type === "TRAPS" || owned._id !== row?.troop_trained_id) {
        return { refusal: NOT_YOUR_TROOPS };
      }
      if (!Number.isInteger(count) || count < 1 || troops.some((t) => t.troop_statistics_id === id)) {
        return { refusal: BAD_TROOPS };
      }
      if (count > owned.count) return { refusal: NOT_ENOUGH_TROOPS };
      troops.push({ troop_statistics_id: id, troop_trained_id: owned._id, troop_count: count });
    }
    if (troops.reduce((sum, t) => sum + t.troop_count, 0) > this.marchSize(playerId)) return { refusal: TOO_MANY };
    return { troops };
  }

  /** The Stronghold's march size at the player's level. @param {string} playerId */
  marchSize(playerId) {
    return this.strongholdParameter(playerId, "March_Size") ?? 0;
  }

  /** How many marches the player may have out at once. @param {string} playerId */
  marchSlots(playerId) {
    return Math.max(1, Math.floor(this.strongholdParameter(playerId, "March_Slots") ?? 1));
  }

  /** @param {string} playerId @param {string} key */
  strongholdParameter(playerId, key) {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = this.state.slice("buildings", () => ({}));
    const level = Math.max(1, (cities[playerId] ?? []).find((b) => b.building_id === "Stronghold")?.level ?? 1);
    const row = buildingTable().data.find((b) => b.building_name === "Stronghold");
    const levelRow = row?.level_specifics.find((/** @type {any} */ each) => each.level === level);
    return levelRow?.modifying_params.find((/** @type {any} */ p) => p.key === key)?.value;
  }

  /** Takes the troops out of the player's army. @param {string} playerId @param {MarchTroop[]} troops */
  takeTroops(playerId, troops) {
    for (const troop of troops)
      changeTroops(this.state, playerId, troop.troop_statistics_id, -troop.troop_count, this.clock.now());
  }

  /** Brings troops home. @param {string} playerId @param {MarchTroop[]} troops */
  bringTroops(playerId, troops) {
    for (const troop of troops)
      changeTroops(this.state, playerId, troop.troop_statistics_id, troop.troop_count, this.clock.now());
  }

  /**
   * The player's hero, when the march names it and it is at home: the body's record id and stat key must be the
   * hero's. Empty ids: no hero goes. A refusal's text, or the hero (or null).
   * @param {string} playerId @param {unknown} heroId @param {unknown} statsKey
   * @returns {{hero: MarchHero | null} | {refusal: string}}
   */
  checkHero(playerId, heroId, statsKey) {
    if (heroId === undefined || heroId === "") return { hero: null };
    const hero = this.heroOf(playerId);
    if (!hero || hero.hero_id !== heroId || hero.stats_key !== statsKey) return { refusal: NOT_YOUR_HERO };
    if (!hero.atHome) return { refusal: HERO_AWAY_TEXT };
    const { atHome, ...going } = hero;
    return { hero: going };
  }

  /**
   * The player's hero as a march carries it, and whether it is at home; undefined without one.
   * @param {string} playerId
   * @returns {(MarchHero & {atHome: boolean}) | undefined}
   */
  heroOf(playerId) {
    /** @type {Record<string, any>} */
    const heroes = this.state.slice("heroes", () => ({}));
    const own = heroes[playerId];
    const kind = own ? heroRow(own.hero_stat_id) : undefined;
    if (!own || !kind) return undefined;
    const name =
      typeof own.custom_hero_name === "string" && own.custom_hero_name ? own.custom_hero_name : kind.hero_name;
    return {
      hero_id: own._id,
      stats_key: kind.stats_key,
      hero_name: name,
      level: own.level ?? 1,
      atHome: own.state === HERO_AT_HOME,
    };
  }

  /** The hero leaves with a march, or is home again. @param {string} playerId @param {number} heroState */
  setHeroState(playerId, heroState) {
    /** @type {Record<string, any>} */
    const heroes = this.state.slice("heroes", () => ({}));
    if (!heroes[playerId]) return;
    heroes[playerId].state = heroState;
    this.state.changed();
  }

  /** Seconds from one cell to another at `perCell` seconds a cell, never under the shortest stage. */
  travelSeconds(/** @type {{x: number, y: number}} */ from, /** @type {{x: number, y: number}} */ to, perCell = 2) {
    return stageSeconds(Math.hypot(from.x - to.x, from.y - to.y) * perCell);
  }
}

export const NO_TROOPS = "Select troops to march.";
export const NOT_YOUR_TROOPS = "These are not your troops.";
export const BAD_TROOPS = "The number of troops is not valid.";
export const NOT_ENOUGH_TROOPS = "You do not have that many troops.";
export const TOO_MANY = "That is more than your march size.";
export const NOT_YOUR_HERO = "That is not your hero.";
export const HERO_AWAY_TEXT = "Your hero is not at home.";
export const NO_SUCH_TARGET = "There is nobody there to march on.";
export const NOT_YOURSELF = "You cannot march on your own castle.";
export const NO_SLOT = "All your march slots are in use.";

/** @param {number} seconds */
function stageSeconds(seconds) {
  return Math.max(SHORTEST_STAGE, Math.round(Number.isFinite(seconds) ? seconds : SHORTEST_STAGE));
}

/** @param {string} statId */
function heroRow(statId) {
  return heroTable().data.find((row) => row._id === statId);
}

/** @type {WeakMap<import("../../state.js").State, MarchEngine>} */
const engines = new WeakMap();

/**
 * The march engine of a server's state, made the first time a family asks.
 * @param {import("../../context.js").FeatureContext} context
 */
export function marchEngineOf(context) {
  let engine = engines.get(context.state);
  if (!engine) {
    engine = new MarchEngine(context);
    engines.set(context.state, engine);
  }
  return engine;
}
