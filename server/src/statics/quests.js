import { CREATED, rowId } from "./common.js";

/**
 * Quests by category; "DAILYQUEST" are the daily ones (one level each), "TRAINING" quests show their next target
 * in the title. The last column is what raises a quest's level: a building finished ("building", or
 * "building:<name>" for one kind), troops trained ("troops"), or nothing the local server plays yet ("").
 * @type {Array<[string, string, number, string]>}
 */
export const QUESTS = [
  ["DAILYQUEST", "FINISH_A_BUILDING", 1, "building"],
  ["DAILYQUEST", "COLLECT_RESOURCES", 1, ""],
  ["DAILYQUEST", "TRAIN_TROOPS", 1, "troops"],
  ["DAILYQUEST", "HELP_ALLIANCE_MEMBERS", 1, ""],
  ["CITY_BUILDING", "UPGRADE_STRONGHOLD", 10, "building:Stronghold"],
  ["CITY_BUILDING", "BUILD_FARMS", 6, "building:Farm"],
  ["CITY_BUILDING", "UPGRADE_ACADEMY", 8, "building:Academy"],
  ["CITY_BUILDING", "CONSTRUCT_BUILDINGS", 12, "building"],
  ["TRAINING", "TRAIN_INFANTRY", 6, "troops"],
  ["TRAINING", "TRAIN_RANGED", 6, "troops"],
  ["RESEARCH", "COMPLETE_RESEARCH", 8, ""],
  ["HERO", "LEVEL_UP_HERO", 10, ""],
  ["WORLD_MAP", "DEFEAT_MONSTERS", 5, ""],
];

/** The static quest table. */
export function questTable() {
  const data = QUESTS.map(([category, type, levels], index) => ({
    quest_per_level: 1,
    quest_per_tier: Math.ceil(levels / 2),
    total_level: levels,
    quest_rewards_data: {
      food: 500 + index * 100,
      stone: index % 2 ? 200 : 0,
      wood: 400,
      ore: index % 3 ? 0 : 150,
      silver: index % 4 ? 0 : 80,
      gold: 5 + index,
      legent_coins: category === "DAILYQUEST" ? 10 : 0,
      quests_power: 50 + index * 10,
      hero_xp: 20 + index * 5,
    },
    Created_date: CREATED,
    _id: rowId("quest", type),
    quest_type: type,
    category,
    __v: 0,
    training_quest_x_values: { X1: 10, X2: 50, X3: 100, X4: 250, X5: 500, X6: 1000 },
  }));
  return { data };
}

/**
 * The quests that an action raises.
 * @param {string} action "building" or "troops"
 * @param {string} [detail] the building's name
 */
export function questsRaisedBy(action, detail = "") {
  return QUESTS.filter(([, , , raisedBy]) => raisedBy === action || raisedBy === `${action}:${detail}`).map(
    ([, type]) => rowId("quest", type),
  );
}
