import { CREATED } from "./common.js";

export const TROOP_TYPES = ["INFANTRY", "CALVARY", "RANGED", "SEIGE", "TRAPS"];
export const TROOP_TIERS = ["PEASANTS", "COMMONERS", "MERCENARIES", "KNIGHTS"];

/** One kind a tier, each type's from the plainest to the finest; the id is the type and the tier. */
const NAMES = {
  INFANTRY: ["Spearman", "Footman", "Halberdier", "Royal Guard"],
  CALVARY: ["Scout Rider", "Horseman", "Lancer", "Paladin"],
  RANGED: ["Slinger", "Bowman", "Crossbowman", "Longbow Master"],
  SEIGE: ["Battering Ram", "Catapult", "Trebuchet", "Siege Tower"],
  TRAPS: ["Spiked Pit", "Caltrops", "Rolling Logs", "Burning Oil"],
};

/** What each type beats and fears, shown beside the troop. */
const MATCHUPS = {
  INFANTRY: ["CALVARY", "RANGED"],
  CALVARY: ["RANGED", "SEIGE"],
  RANGED: ["INFANTRY", "CALVARY"],
  SEIGE: ["TRAPS", "INFANTRY"],
  TRAPS: ["CALVARY", "SEIGE"],
};

/**
 * The lesson that opens each tier, by type: the first tier of a troop type is always open (-1), every trap tier
 * waits on its lesson. Numbers are the research lessons the client knows.
 */
export const TIER_LESSONS = {
  INFANTRY: [-1, 17, 23, 30],
  CALVARY: [-1, 19, 25, 32],
  RANGED: [-1, 18, 24, 31],
  SEIGE: [-1, 20, 26, 33],
  TRAPS: [40, 38, 37, 36],
};

/** A kind's troop id: "infantry_peasants". @param {string} type @param {number} tier 0..3 */
export function troopId(type, tier) {
  return `${type.toLowerCase()}_${TROOP_TIERS[tier].toLowerCase()}`;
}

/** The static troop table: every type in every tier, one kind a tier. */
export function troopTable() {
  /** @type {Record<string, any>[]} */
  const data = [];
  for (const type of TROOP_TYPES) {
    const names = NAMES[/** @type {keyof typeof NAMES} */ (type)];
    const [strong, weak] = MATCHUPS[/** @type {keyof typeof MATCHUPS} */ (type)];
    names.forEach((name, tier) => {
      const might = (tier + 1) * (tier + 2) * 2;
      data.push({
        gathering_speed: 10 + tier * 5,
        Created_date: CREATED,
        _id: troopId(type, tier),
        troop_tier: tier + 1,
        troop_tier_name: TROOP_TIERS[tier],
        troop_name: name,
        troop_type: type,
        counter_troop_type: strong,
        weakness_troop_type: weak,
        troop_might: might,
        troop_upkeep: tier + 1,
        troop_load: type === "TRAPS" ? 0 : 10 + tier * 6,
        attack_power: 8 * might,
        defense_power: 6 * might + (type === "INFANTRY" ? 4 : 0),
        health: 12 * might,
        speed: type === "CALVARY" ? 30 + tier * 2 : type === "SEIGE" ? 8 : type === "TRAPS" ? 0 : 16 + tier,
        training_food_cost: 40 * (tier + 1),
        training_wood_cost: 30 * (tier + 1),
        training_stone_cost: tier >= 1 ? 20 * tier : 0,
        training_ore_cost: tier >= 2 ? 15 * tier : 0,
        training_silver_cost: tier >= 3 ? 10 * tier : 0,
        training_gold_cost: tier + 1,
        training_time: 2 + tier * 3,
        healing_food_cost: 20 * (tier + 1),
        healing_wood_cost: 15 * (tier + 1),
        healing_stone_cost: tier >= 1 ? 10 * tier : 0,
        healing_ore_cost: tier >= 2 ? 8 * tier : 0,
        healing_silver_cost: tier >= 3 ? 5 * tier : 0,
        healing_gold_cost: 1,
        healing_time: 1 + tier * 2,
        __v: 0,
        xp: 2 + tier,
        troop_stat_key: `${type}_${TROOP_TIERS[tier]}`,
        order_number: 1,
      });
    });
  }
  return { data };
}
