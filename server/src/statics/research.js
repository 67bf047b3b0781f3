import { CREATED, grown, rowId, timeAt } from "./common.js";

/**
 * The chapters of the research book and their lessons. A lesson's `title` must be one of the client's lesson
 * names letter for letter (CALVARY and SEIGE are spelt so), or the client finds no page for it.
 */
/** @type {Array<[string, string[]]>} */
const CHAPTERS = [
  [
    "Economy",
    [
      "CONSTRUCTION",
      "FOOD_PRODUCTION",
      "WOOD_PRODUCTION",
      "STONE_PRODUCTION",
      "ORE_PRODUCTION",
      "SILVER_PRODUCTION",
      "GATHERING",
      "ECONOMICS_TROOP_LOAD",
    ],
  ],
  [
    "Military",
    [
      "COMBAT_TRAINING_SPEED",
      "INFANTRY_ATTACK",
      "RANGED_ATTACK",
      "CALVARY_ATTACK",
      "SEIGE_ATTACK",
      "INFANTRY_TIER_II_TROOP_UNLOCK",
      "RANGED_TIER_II_TROOP_UNLOCK",
      "CALVARY_TIER_II_TROOP_UNLOCK",
    ],
  ],
  [
    "Defense",
    [
      "COMBAT_INFANTRY_DEFENSE",
      "COMBAT_RANGED_DEFENSE",
      "COMBAT_CALVARY_DEFENSE",
      "WALL_TRAP_HEALTH",
      "UNLOCK_TRAP_BUILDING",
      "TRAP_CAPACITY",
    ],
  ],
  [
    "Restorative",
    [
      "TROOP_HEALING_SPEED",
      "HOSPITAL_HEALING_CAPACITY_INCREASE",
      "RESTORATIVE_MARCH_SPEED",
      "RESTORATIVE_CRAFTING_RESOURCE_COST_REDUCTION",
      "RESEARCHING_TIME_REDUCTION",
      "CONSTRUCTION_TIME_REDUCTION",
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
              level_effect: level * (title.endsWith("UNLOCK") ? 0 : 2),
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

/** @param {string} title @param {number} percent */
function describe(title, percent) {
  const words = title.toLowerCase().replace(/_/g, " ");
  return title.endsWith("UNLOCK") ? `Unlocks ${words.replace(/ unlock$/, "")}.` : `Raises ${words} by ${percent}%.`;
}
