import { buildingTable } from "./statics/buildings.js";
import { gearTable } from "./statics/heroes.js";
import { questTable } from "./statics/quests.js";
import { researchTable } from "./statics/research.js";
import { troopTable } from "./statics/troops.js";

/** @typedef {{troop_power: number, building_power: number, quest_power: number, research_power: number, gear_power: number}} PowerParts */

/** @type {{buildings: Map<string, any>, lessons: Map<string, any>, troops: Map<string, any>, gear: Map<string, any>, quests: Map<string, any>} | undefined} */
let tables;

/** The static tables by id, built once: they never change while the server runs. */
function byId() {
  tables ??= {
    buildings: new Map(buildingTable().data.map((row) => [row.building_name, row])),
    lessons: new Map(
      researchTable().data.flatMap((chapter) => chapter.lessondata.map((l) => [`${chapter._id}#${l._id}`, l])),
    ),
    troops: new Map(troopTable().data.map((row) => [row._id, row])),
    gear: new Map(gearTable().data.map((row) => [row._id, row])),
    quests: new Map(questTable().data.map((row) => [row._id, row])),
  };
  return tables;
}

/**
 * What each level up to `level` gave, added up: a building, a lesson or a gear counts every level it went through.
 * @param {Array<{level: number, power: number}> | undefined} levels
 * @param {number} level
 */
function powerUpTo(levels, level) {
  let sum = 0;
  for (const row of levels ?? []) if (row.level <= level) sum += row.power;
  return sum;
}

/**
 * The player's power and its five parts, from what the player owns now: buildings and research by the levels
 * gone through, troops by their might, claimed quest levels by their reward, forged gear by its levels.
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @returns {PowerParts & {power: number}}
 */
export function powerOf(state, playerId) {
  const { buildings, lessons, troops, gear, quests } = byId();
  /** @type {Record<string, Array<{building_id: string, level: number}>>} */
  const cities = state.slice("buildings", () => ({}));
  /** @type {Record<string, Record<string, {count: number}>>} */
  const armies = state.slice("troops", () => ({}));
  /** @type {Record<string, Record<string, number>>} */
  const research = state.slice("research", () => ({}));
  /** @type {Record<string, Record<string, {claimed_level: number}>>} */
  const progress = state.slice("quests", () => ({}));
  /** @type {Record<string, Array<{gear_id: string, gear_level: number}>>} */
  const owned = state.slice("gear", () => ({}));

  let building_power = 0;
  for (const b of cities[playerId] ?? [])
    building_power += powerUpTo(buildings.get(b.building_id)?.level_specifics, b.level);
  let troop_power = 0;
  for (const [id, row] of Object.entries(armies[playerId] ?? {})) {
    troop_power += (troops.get(id)?.troop_might ?? 0) * Math.max(0, row.count ?? 0);
  }
  let research_power = 0;
  for (const [key, level] of Object.entries(research[playerId] ?? {})) {
    research_power += powerUpTo(lessons.get(key)?.level_specifics, level);
  }
  let quest_power = 0;
  for (const [id, record] of Object.entries(progress[playerId] ?? {})) {
    quest_power += (quests.get(id)?.quest_rewards_data.quests_power ?? 0) * Math.max(0, record.claimed_level ?? 0);
  }
  let gear_power = 0;
  for (const g of owned[playerId] ?? []) gear_power += powerUpTo(gear.get(g.gear_id)?.level_specifics, g.gear_level);

  const parts = { troop_power, building_power, quest_power, research_power, gear_power };
  return { power: troop_power + building_power + quest_power + research_power + gear_power, ...parts };
}
