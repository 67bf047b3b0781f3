import { troopTable } from "../../statics/troops.js";
import { RECALLING } from "./march.js";

/** A rally's `state` and a member's, as the client reads them. */
export const RALLY_WAITING = 1;
export const RALLY_MARCHING = 4;
export const RALLY_AT_TARGET = 5;
export const MEMBER_GOING = 1;
export const MEMBER_AT_OWNER = 2;
export const MEMBER_RETURNING = 3;

/** The pushes of the rally's own march. */
export const RALLY_SET_OUT = "rallyjuststarted";
export const RALLY_BATTLE_OVER = "informtomemberaftercompletetherallyattack";

/** The rally's timer kind and march family, and the stages of its members' marches. */
export const COUNTDOWN = "RallyCountdown";
export const RALLY = "rally";
export const MARCHING = "marching";
export const HOMEWARD = "homeward";

/** The start countdown's bounds, seconds. */
export const SHORTEST_START = 300;
export const LONGEST_START = 28800;

export const NO_HALL = "Build a hall of war first to start rally";

/**
 * @typedef {Object} Rally
 * @property {string} id Also the id of its countdown and of its march.
 * @property {string} owner
 * @property {string} target
 * @property {string} alliance_id
 * @property {string} alliance_name
 * @property {number} rally_start_time Seconds of the countdown.
 * @property {number} state RALLY_WAITING, RALLY_MARCHING or RALLY_AT_TARGET.
 * @property {number} march_time_for_attack Seconds of the march on the target, 0 before it sets out.
 * @property {string[]} members The member marches' ids, the owner's first.
 * @property {string} Created_date
 */

/**
 * The rallies kept in the server's state, and what the rally modules read of them and of the players in them.
 */
export class RallyBook {
  /**
   * @param {import("../../context.js").FeatureContext} context
   * @param {import("./march.js").MarchEngine} engine
   * @param {import("../alliance/alliances.js").Alliances} alliances
   */
  constructor({ state, timers }, engine, alliances) {
    this.engine = engine;
    this.alliances = alliances;
    /** @type {{list: Rally[]}} */
    this.saved = state.slice("rallies", () => ({ list: [] }));
    const saved = this.saved;
    const kinds = troopTable().data;
    this.kinds = kinds;
    /** @param {string} id */
    this.rallyOf = (id) => saved.list.find((rally) => rally.id === id);
    /** @param {Rally} rally */
    this.membersOf = (rally) => rally.members.map((id) => engine.get(id)).filter((march) => march !== undefined);
    /** A member's troops that were recalled are on their way home. @param {import("./march.js").MarchRecord} march */
    this.memberState = (march) =>
      march.state === RECALLING ? MEMBER_RETURNING : Number(march.result.memberState ?? MEMBER_GOING);
    /** @param {import("./march.js").MarchTroop[]} troops @param {"attack_power" | "defense_power"} column */
    this.powerOf = (troops, column) =>
      troops.reduce(
        (sum, troop) =>
          sum + troop.troop_count * (kinds.find((k) => k._id === troop.troop_statistics_id)?.[column] ?? 0),
        0,
      );
    /** @param {string} playerId */
    this.garrisonOf = (playerId) => {
      /** @type {Record<string, Record<string, {_id: string, count: number}>>} */
      const armies = state.slice("troops", () => ({}));
      return Object.entries(armies[playerId] ?? {}).map(([id, owned]) => ({
        troop_statistics_id: id,
        troop_trained_id: owned._id,
        troop_count: owned.count,
      }));
    };
    /** @param {string} playerId */
    this.hallLevel = (playerId) => {
      /** @type {Record<string, Array<{building_id: string, level: number}>>} */
      const cities = state.slice("buildings", () => ({}));
      return (cities[playerId] ?? []).find((b) => b.building_id === "HallOfWar")?.level ?? 0;
    };
    /** @param {string} playerId */
    this.tagOf = (playerId) => alliances.of(playerId)?.tag ?? "";
    /** Seconds of the countdown already run. @param {Rally} rally */
    this.countdownRun = (rally) => {
      const timer = timers.get(rally.id);
      return timer ? Math.min(rally.rally_start_time, timers.executed(timer)) : rally.rally_start_time;
    };

    /** A member march's troops, hero and home, as the pushes and lists tell them. @param {import("./march.js").MarchRecord} march */
    this.homeOf = (march) => /** @type {{x: number, y: number}} */ (march.result.home ?? march.from);

    /**
     * The rally's march on its way or over: the rally's own record in the list, its times from the engine.
     * @param {Rally} rally
     */
    this.marchTimes = (rally) => {
      const march = engine.get(rally.id);
      return {
        march_time_for_attack: rally.march_time_for_attack,
        march_execution_time: march ? engine.executed(march) : rally.march_time_for_attack,
      };
    };
  }
}
