import { CREATED, rowId } from "./common.js";

export const TROOP_TYPES = ["INFANTRY", "CALVARY", "RANGED", "SEIGE", "TRAPS"];
export const TROOP_TIERS = ["PEASANTS", "COMMONERS", "MERCENARIES", "KNIGHTS"];

/** The kinds of each type, tier by tier; the names are the game's, the order their `order_number`. */
const NAMES = {
  INFANTRY: [["Levy Spearman", "Pikeman"], ["Footman", "Shieldbearer"], ["Sellsword", "Halberdier"], ["Sworn Blade"]],
  CALVARY: [["Outrider", "Mounted Levy"], ["Lancer", "Horse Archer"], ["Free Rider"], ["Knight of the Vale"]],
  RANGED: [["Slinger", "Hunter"], ["Bowman", "Crossbowman"], ["Longbowman"], ["Warden Archer"]],
  SEIGE: [["Ram Crew"], ["Mangonel"], ["Trebuchet"], ["Siege Tower"]],
  TRAPS: [["Stakes"], ["Caltrops", "Pitfall"], ["Boiling Oil"], ["Rolling Logs"]],
};

/** What each type beats and fears, shown beside the troop. */
const MATCHUPS = {
  INFANTRY: ["CALVARY", "RANGED"],
  CALVARY: ["RANGED", "SEIGE"],
  RANGED: ["INFANTRY", "CALVARY"],
  SEIGE: ["TRAPS", "INFANTRY"],
  TRAPS: ["CALVARY", "SEIGE"],
};

/** The static troop table: every type in every tier, several kinds a tier. */
export function troopTable() {
  /** @type {Record<string, unknown>[]} */
  const data = [];
  for (const type of TROOP_TYPES) {
    const tiers = NAMES[/** @type {keyof typeof NAMES} */ (type)];
    tiers.forEach((names, tier) => {
      names.forEach((name, order) => {
        const might = (tier + 1) * (tier + 2) * 2 + order;
        data.push({
          gathering_speed: 10 + tier * 5,
          Created_date: CREATED,
          _id: rowId("troop", type, tier + 1, order + 1),
          troop_tier: tier + 1,
          troop_tier_name: TROOP_TIERS[tier],
          troop_name: name,
          troop_type: type,
          counter_troop_type: MATCHUPS[/** @type {keyof typeof MATCHUPS} */ (type)][0],
          weakness_troop_type: MATCHUPS[/** @type {keyof typeof MATCHUPS} */ (type)][1],
          troop_might: might,
          troop_upkeep: tier + 1,
          troop_load: type === "TRAPS" ? 0 : 10 + tier * 6 + order * 2,
          attack_power: 8 * might,
          defense_power: 6 * might + (type === "INFANTRY" ? 4 : 0),
          health: 12 * might,
          speed: type === "CALVARY" ? 30 + tier * 2 : type === "SEIGE" ? 8 : 16 + tier,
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
          troop_stat_key: rowId(type, TROOP_TIERS[tier], order + 1),
          order_number: order + 1,
        });
      });
    });
  }
  return { data };
}
