import { CREATED, grown, rowId, timeAt } from "./common.js";

/**
 * The chapters of the research book and their lessons: every lesson the client knows, in the client's order, so that
 * no tier waits on a lesson that is missing. A lesson's `title` must be one of the client's lesson
 * names letter for letter (CALVARY and SEIGE are spelt so), or the client finds no page for it.
 */
/** @type {Array<[string, string[]]>} */
const CHAPTERS = [
  [
    "Economy",
    [
      "CONSTRUCTION",
      "STONE_PRODUCTION",
      "FOOD_PRODUCTION",
      "ORE_PRODUCTION",
      "ECONOMICS_TROOP_LOAD",
      "WOOD_PRODUCTION",
      "ECONOMICS_MARCH_SPEED",
      "GATHERING",
      "SILVER_PRODUCTION",
      "SCOUTING",
      "COMBAT_TRAINING_SPEED",
    ],
  ],
  [
    "Combat",
    [
      "INFANTRY_ATTACK",
      "RANGED_ATTACK",
      "CALVARY_ATTACK",
      "COMBAT_INFANTRY_DEFENSE",
      "COMBAT_RANGED_DEFENSE",
      "COMBAT_CALVARY_DEFENSE",
      "INFANTRY_TIER_II_TROOP_UNLOCK",
      "RANGED_TIER_II_TROOP_UNLOCK",
      "CALVARY_TIER_II_TROOP_UNLOCK",
      "SEIGE_TIER_II_TROOP_UNLOCK",
      "SEIGE_ATTACK",
      "SEIGE_DEFENSE",
      "INFANTRY_TIER_III_TROOP_UNLOCK",
      "RANGED_TIER_III_TROOP_UNLOCK",
      "CALVARY_TIER_III_TROOP_UNLOCK",
      "SEIGE_TIER_III_TROOP_UNLOCK",
      "COMBAT_TROOP_ATTACK",
      "COMBAT_TROOP_HEALTH",
      "COMBAT_TROOP_DEFENSE",
      "INFANTRY_TIER_IV_TROOP_UNLOCK",
      "RANGED_TIER_IV_TROOP_UNLOCK",
      "CALVARY_TIER_IV_TROOP_UNLOCK",
      "SEIGE_TIER_IV_TROOP_UNLOCK",
    ],
  ],
  [
    "Traps",
    [
      "TROOP_MARCH_SPEED_RETURN",
      "WALL_TRAP_HEALTH",
      "UNLOCK_TIER_IV_WALL_TRAP",
      "UNLOCK_TIER_III_WALL_TRAP",
      "UNLOCK_TIER_II_WALL_TRAP",
      "WALL_TRAP_ATTACK",
      "UNLOCK_TIER_I_WALL_TRAP",
      "UNLOCK_TRAP_BUILDING",
      "WALLTRAP_TRAP_DEFENSE",
      "CALVARY_TRAP_TIER_II_UNLOCK",
      "WALLTRAP_TRAP_DEFENSE_II",
      "TRAP_ATTACK_II",
      "INFANTRY_TRAP_TIER_III_UNLOCK",
      "RANGED_TRAP_TIER_III_UNLOCK",
      "CALVARY_TRAP_TIER_III_UNLOCK",
      "WALLTRAP_TRAP_DEFENSE_III",
      "TRAP_ATTACK_III",
      "INFANTRY_TRAP_TIER_IV_UNLOCK",
      "RANGED_TRAP_TIER_IV_UNLOCK",
      "CALVARY_TRAP_TIER_IV_UNLOCK",
      "WALLTRAP_TRAP_DEFENSE_IV",
      "TRAP_ATTACK_IV",
    ],
  ],
  [
    "Monsters",
    [
      "MONSTER_LEVEL_1_UNLOCK",
      "MONSTER_ATTACK_DEBUFF",
      "MARCH_SPEED_WITH_HERO",
      "MONSTER_DEFENSE",
      "MONSTER_HEALTH_DEBUFF",
      "HERO_MONSTER_ATTACK_STREAK",
      "MONSTER_LEVEL_2_UNLOCK",
      "TROOP_HEALING_SPEED",
      "ADDITIONAL_MARCH_SLOT",
      "MONSTER_ATTACK",
      "MONSTER_LEVEL_3_UNLOCK",
      "HERO_MARCH_SIZE_INCREASE",
      "RALLY_SIZE_INCREASE",
      "MONSTER_LEVEL_4_UNLOCK",
      "HOSPITAL_HEALING_CAPACITY_INCREASE",
      "HOSPITAL_HEALING_SPEED_INCREASE",
      "MONSTER_LEVEL_5_UNLOCK",
      "MONSTER_DEFENSE_DEBUFF",
      "HERO_TRAINING_SPEED",
      "HERO_ATTACK",
      "MONSTER_LEVEL_6_UNLOCK",
    ],
  ],
  [
    "Heroes",
    [
      "HERO_DEFENSE",
      "HERO_HEALTH",
      "ALL_TROOPS_ATTACK_DEBUFF",
      "ALL_TROOPS_DEFENSE_DEBUFF",
      "ALL_TROOPS_HEALTH_DEBUFF",
      "INFANTRY_RESOURCE_TRAINING_COSTS_REDUCTION",
      "RANGED_RESOURCE_TRAINING_COST_REDUCTION",
      "CALVARY_RESOURCE_TRAINING_COST_REDUCTION",
      "SEIGE_RESOURCE_TRAINING_COST_REDUCTION",
      "RESOURCE_PRODUCTION",
      "RESOURCE_CAPACITY_LEVEL_INCREASE",
      "STOREHOUSE_PROTECTION_CAPACITY_INCREASE",
      "RESTORATIVE_MARCH_SPEED",
    ],
  ],
  [
    "Logistics",
    [
      "ENEMY_MARCH_SPEED_DEBUFF",
      "RESTORATIVE_TRAP_BUILDING_SPEED",
      "TRAP_BUILDING_RESOURCE_COST_REDUCTION",
      "TRAINING_TIME_REDUCTION",
      "RESTORATIVE_CRAFTING_RESOURCE_COST_REDUCTION",
      "ALTAR_BONUS_DURATION",
      "ALTAR_BONUSES_INCREASE",
      "EXTENDED_SHIELD_DURATION",
      "RESTORATIVE_CRAFTING_TIME_REDUCTION",
      "CONSTRUCTION_TIME_REDUCTION",
      "RESEARCHING_TIME_REDUCTION",
      "HOSPITAL_HEALING_TIME_REDUCTION",
      "CRAFTING_GEAR_LEVEL_1_UNLOCK",
      "CRAFTING_CRAFTING_TIME_REDUCTION",
      "CRAFTING_RESOURCE_COST_REDUCTION",
      "CRAFTING_GEAR_LEVEL_2_UNLOCK",
      "CRAFTING_TROOP_LOAD",
      "CRAFTING_GATHERING_SPEED",
      "SILVER_PRODUCTION_INCREASE",
      "HELM_CRAFTING_SLOT_UNLOCK",
      "ARMOR_CRAFTING_SLOT_UNLOCK",
    ],
  ],
  [
    "Restorative",
    [
      "FEET_CRAFTING_SLOT_UNLOCK",
      "WEAPON_CRAFTING_SLOT_UNLOCK",
      "ACCESSORY_1_CRAFTING_SLOT_UNLOCK",
      "ACCESSORY_2_CRAFTING_SLOT_UNLOCK",
      "RESOURCE_HELP_CAPACITY_INCREASE",
      "HERO_MARCH_SPEED_INCREASE",
      "MARCH_TROOP_ATTACK",
      "MARCH_TROOP_DEFENSE",
      "MARCH_TROOP_HEALTH",
      "ENEMY_ATTACK_DEBUFF",
      "ENEMY_DEFENSE_DEBUFF",
      "ENEMY_HEALTH_DEBUFF",
      "HERO_PRESETS",
    ],
  ],
  [
    "Crafting",
    [
      "MARCH_EMBASSY_TROOP_CAPACITY_INCREASE",
      "RALLY_TIME_REDUCTION",
      "MARCH_MARCH_SIZE_INCREASE",
      "RALLY_MARCH_SIZE_INCREASE",
      "INFANTRY_DEFENSE",
      "DEFENSE_RANGED_DEFENSE",
      "CALVARY_DEFENSE",
      "DEFENSE_TRAP_DEFENSE",
      "DEFENSE_EMBASSY_TROOP_CAPACITY_INCREASE",
      "DEFENSE_TRAP_BUILDING_SPEED",
      "ENEMY_TROOP_ATTACK_DEBUFF",
    ],
  ],
  [
    "Warfare",
    [
      "ENEMY_TROOP_HEALTH_DEBUFF",
      "TRAP_CAPACITY",
      "DEFENSE_TROOP_HEALTH",
      "HOSPITAL_CAPACITY",
      "TROOP_TRAINING_CAPACITY",
      "TROOP_TRAINING_SPEED_TIME_REDUCTION",
      "ARENA_HERO_ATTACK",
      "ARENA_HERO_DEFENSE",
      "ARENA_HERO_HEALTH",
      "ARENA_ENEMY_HERO_ATTACK_DEBUFF",
      "ARENA_ENEMY_HERO_DEFENSE_DEBUFF",
      "ARENA_ENEMY_HERO_HEALTH_DEBUFF",
      "ARENA_SPECIAL_MOVE_UNLOCK_1",
      "ARENA_SPECIAL_MOVE_UNLOCK_2",
      "ARENA_ENEMY_HERO_EXECUTION",
      "ALL_TROOP_ATTACK",
    ],
  ],
  [
    "Fortitude",
    [
      "ALL_TROOP_DEFENSE",
      "ALL_TROOP_HEALTH",
      "ARENA_TROOP_TRAINING_SPEED_TIME_REDUCTION",
      "TROOP_TRAINIING_CAPACITY",
      "HOSPITAL_TROOP_CAPACITY",
      "HOSPITAL_HEALING_SPEED",
      "HOSPITAL_RESOURCE_COST_REDUCTION",
      "CONSTRUCTION_SPEED_TIME_REDUCTION",
      "RESEARCH_SPEED_TIME_REDUCTION",
      "CRAFTING_SPEED_TIME_REDUCTION",
      "WALL_TRAP_CAPACITY_INCREASE",
      "ALL_WALL_TRAPS_ATTACK_INCREASE",
      "ALL_WALL_TRAPS_DEFENSE_INCREASE",
      "SHIELD_DURATION_INCREASE",
      "ARENA_DEATH_MODE_ROUND_30_SECS",
    ],
  ],
  [
    "Forging",
    [
      "TRAP_HEALTH_INCREASE_I",
      "TRAP_HEALTH_INCREASE_II",
      "TRAP_HEALTH_INCREASE_III",
      "TRAP_HEALTH_INCREASE_IV",
      "CRAFTING_GEAR_LEVEL_3_UNLOCK",
      "CRAFTING_GEAR_LEVEL_4_UNLOCK",
      "CRAFTING_GEAR_LEVEL_5_UNLOCK",
      "CRAFTING_GEAR_LEVEL_6_UNLOCK",
      "CRAFTING_GEAR_LEVEL_7_UNLOCK",
      "CRAFTING_GEAR_LEVEL_8_UNLOCK",
      "CRAFTING_GEAR_LEVEL_9_UNLOCK",
      "CRAFTING_GEAR_LEVEL_10_UNLOCK",
      "CRAFTING_GEAR_LEVEL_11_UNLOCK",
      "CRAFTING_GEAR_LEVEL_12_UNLOCK",
      "CRAFTING_GEAR_LEVEL_13_UNLOCK",
      "CRAFTING_GEAR_LEVEL_14_UNLOCK",
      "CRAFTING_GEAR_LEVEL_15_UNLOCK",
      "CRAFTING_GEAR_LEVEL_16_UNLOCK",
    ],
  ],
  [
    "Mastery",
    [
      "CRAFTING_GEAR_LEVEL_17_UNLOCK",
      "CRAFTING_GEAR_LEVEL_18_UNLOCK",
      "CRAFTING_GEAR_LEVEL_19_UNLOCK",
      "CRAFTING_GEAR_LEVEL_20_UNLOCK",
      "CRAFTING_GEAR_LEVEL_21_UNLOCK",
      "STOREHOUSE_CAPACITY_INCREASE",
      "TRAINING_SPEED",
      "WALL_TRAP_DEFENSE",
    ],
  ],
];

/** The static research table. */
export function researchTable() {
  const data = CHAPTERS.map(([chapter, lessons], c) => {
    const chapterId = rowId("chapter", chapter);
    return {
      _id: chapterId,
      chapter_name: chapter,
      lessondata: lessons.map((title, l) => {
        const tiers = 2 + (l % 2);
        const perTier = 3;
        const lessonId = rowId("lesson", title);
        return {
          _id: lessonId,
          Created_date: CREATED,
          chapter_id: chapterId,
          title,
          total_tiers: tiers,
          level_per_tier: perTier,
          __v: 0,
          level_specifics: Array.from({ length: tiers * perTier }, (_, index) => {
            const level = index + 1;
            return {
              _id: rowId("rlvl", title, level),
              Created_date: CREATED,
              level,
              stone: grown(150 + 20 * c, 1.9, level),
              ore: level < 3 ? 0 : grown(100, 1.9, level),
              food: grown(300 + 30 * l, 1.9, level),
              wood: grown(250 + 25 * l, 1.9, level),
              silver: level < 5 ? 0 : grown(60, 2, level),
              gold: grown(10, 1.8, level),
              time: timeAt(3 + c, level),
              required_building: "Academy",
              required_building_level: String(Math.max(1, Math.ceil(level / perTier))),
              tier: Math.ceil(level / perTier),
              xp: grown(15, 1.6, level),
              power: grown(20, 1.7, level),
              level_effect: level * (/UNLOCK/.test(title) ? 0 : 2),
              unit: "%",
              description: describe(title, level * 2),
              lesson_id: lessonId,
              __v: 0,
            };
          }),
        };
      }),
    };
  });
  return { data };
}

/**
 * A level's line on the detail screen, from the lesson's name: what it unlocks, or what it raises or lowers.
 * @param {string} title
 * @param {number} percent
 */
function describe(title, percent) {
  const words = title
    .toLowerCase()
    .replace(/_/g, " ")
    .replace(/\bcalvary\b/, "cavalry")
    .replace(/\bseige\b/, "siege");
  if (/unlock/.test(words)) return `Unlocks ${words.replace(/ ?unlock ?/, " ").trim()}.`;
  if (/reduction|debuff/.test(words)) return `Lowers ${words.replace(/ (reduction|debuff)/, "")} by ${percent}%.`;
  return `Raises ${words.replace(/ increase$/, "")} by ${percent}%.`;
}
