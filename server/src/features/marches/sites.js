import { troopTable } from "../../statics/troops.js";
import { GOING, HERO_AWAY, NO_SLOT } from "./march.js";

/** The words the client needs, word for word, to take a schedule for a success. */
export const SCHEDULED = "Successfully scheduled!";
/** Seconds a cell an army marches to a monster, a tile or an encampment, each way. */
export const SITE_SECONDS_PER_CELL = 3;
/** The stage of every march to the land on its way there. */
export const MARCHING = "marching";

export const NO_SUCH_MONSTER = "There is no monster there.";
export const NO_SUCH_TILE = "There is no resource tile there.";
export const TILE_TAKEN = "Someone is gathering on that tile already.";
export const NOT_GATHERING = "You have no troops gathering on that tile.";
export const NO_CAMP_HERE = "An encampment cannot stand there.";
export const CAMP_TAKEN = "That encampment is held already.";
export const NOT_YOUR_CAMP = "You hold no encampment there.";

/**
 * What the families that march on the land share: finding a generated element by its id, the troops' power and
 * load, and a march's hero as the running lists carry it.
 * @param {import("./march.js").MarchEngine} engine
 */
export function siteTools(engine) {
  const kinds = troopTable().data;
  /** @param {string} id */
  const kindOf = (id) => kinds.find((kind) => kind._id === id);
  return {
    /** A generated element of the kind, by id. @param {unknown} id @param {string} kind */
    element(id, kind) {
      if (typeof id !== "string" || id === "") return undefined;
      return engine.kingdom.land.elements.find((e) => e.id === id && e.kind === kind);
    },
    /** @param {import("./march.js").MarchTroop[]} troops */
    attackOf(troops) {
      return troops.reduce((sum, t) => sum + t.troop_count * (kindOf(t.troop_statistics_id)?.attack_power ?? 0), 0);
    },
    /** What the troops carry, and how fast they gather (units a second). @param {import("./march.js").MarchTroop[]} troops */
    loadOf(troops) {
      return troops.reduce((sum, t) => sum + t.troop_count * (kindOf(t.troop_statistics_id)?.troop_load ?? 0), 0);
    },
    /** @param {import("./march.js").MarchTroop[]} troops */
    gatherRateOf(troops) {
      return troops.reduce((sum, t) => sum + t.troop_count * (kindOf(t.troop_statistics_id)?.gathering_speed ?? 0), 0);
    },
    /** @param {import("./march.js").MarchRecord} march */
    heroDetails(march) {
      return {
        _id: march.hero?.hero_id ?? "",
        hero_stat_id: "",
        herostatdata: { stats_key: march.hero?.stats_key ?? "" },
      };
    },
    /**
     * The army a body sends to the land, checked: a free march slot, troops the player has, a hero at home.
     * @param {string} playerId @param {Record<string, any>} body
     * @returns {{army: {troops: import("./march.js").MarchTroop[], hero: any}} | {refusal: string}}
     */
    checkArmy(playerId, body) {
      if (!this.slotFree(playerId)) return { refusal: NO_SLOT };
      const checked = engine.checkTroops(playerId, body?.troops_data, "troop_count");
      if ("refusal" in checked) return checked;
      const hero = engine.checkHero(playerId, body?.user_hero_id, body?.hero_stat_key);
      if ("refusal" in hero) return hero;
      return { army: { troops: checked.troops, hero: hero.hero } };
    },
    /**
     * Takes the checked army out of the castle and starts its march on the site.
     * @param {string} playerId @param {string} family
     * @param {{id: string, centerX: number, centerY: number}} site
     * @param {{troops: import("./march.js").MarchTroop[], hero: any}} army
     */
    send(playerId, family, site, army) {
      engine.takeTroops(playerId, army.troops);
      if (army.hero) engine.setHeroState(playerId, HERO_AWAY);
      const from = engine.cellOf(playerId);
      const to = { x: site.centerX, y: site.centerY };
      const march = { family, owner: playerId, target: site.id, from, to, ...army, stage: MARCHING };
      return engine.start(march, engine.travelSeconds(from, to, SITE_SECONDS_PER_CELL));
    },
    /** Whether the player may send one more march. @param {string} playerId */
    slotFree(playerId) {
      return engine.list().filter((m) => m.owner === playerId && !m.held).length < engine.marchSlots(playerId);
    },
    /** Seconds done of the running stage and its length, for a restored row. @param {import("./march.js").MarchRecord} march */
    stageTimes(march) {
      return {
        execution_time: engine.executed(march),
        total_time: march.state === GOING ? march.total_time : march.stageLength,
      };
    },
  };
}
