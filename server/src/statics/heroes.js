import { CREATED, grown, rowId, tableRandom, timeAt } from "./common.js";

/**
 * The hero kinds. Each `stats_key` names the hero everywhere (scene objects, marches, reports), and the client
 * carries one model template for each, so these keys are fixed.
 */
export const HEROES = /** @type {const} */ ([
  ["hero_aldric", "Aldric", "Knight", "A shield-wall captain who never gave ground."],
  ["hero_brenna", "Brenna", "Archer", "She hunted wolves in the north before she hunted men."],
  ["hero_corwin", "Corwin", "Spearman", "Holds a pass in his fur cloak as long as he has breath."],
  ["hero_dagny", "Dagny", "Lancer", "Her charge has broken a dozen shield walls."],
]);

export const HERO_LEVELS = 20;

/** The gear types, equal to the hero's cabinet slots, and the categories each is forged in. */
export const GEAR_TYPES = ["Helmet", "Armor", "Feet"];
export const GEAR_CATEGORIES = ["Attack", "Defence", "MonsterAttack", "Construction", "TrainTroop", "Research"];
export const GEAR_LEVELS = 5;

/** The static hero table. */
export function heroTable() {
  const data = HEROES.map(([key, name, type, description], kind) => ({
    level_specifics: Array.from({ length: HERO_LEVELS }, (_, index) => {
      const level = index + 1;
      return {
        _id: rowId("herolvl", key, level),
        level,
        health_power: 200 + level * (60 + kind * 5),
        defence_power: 80 + level * (25 + kind * 3),
        xp_required: level === 1 ? 0 : grown(100, 1.45, level - 1),
        prison_time: 600 + level * 120,
        speed: 20 + level + (kind === 1 ? 5 : 0),
        attack_power: 100 + level * (30 + kind * 4),
        troop_load: 100 + level * 20,
        gathering_speed: 10 + level,
      };
    }),
    Created_date: CREATED,
    _id: `h${kind + 1}`,
    hero_name: name,
    description,
    type,
    stats_key: key,
    __v: 0,
  }));
  return { data };
}

/** The static gear table: one row per gear type and category, GEAR_LEVELS levels each. */
export function gearTable() {
  const random = tableRandom(0x6ea2);
  const boosts = ["attack_boost", "defence_boost", "monster_attack_boost", "construction_boost", "training_boost"];
  const data = [];
  for (const type of GEAR_TYPES) {
    for (const category of GEAR_CATEGORIES) {
      const boost = { Attack: 0, Defence: 1, MonsterAttack: 2, Construction: 3, TrainTroop: 4, Research: 5 }[category];
      const name = `${category === "MonsterAttack" ? "Hunter's" : category} ${type}`;
      data.push({
        _id: rowId("gear", type, category),
        gear: name,
        category,
        description: `${name}, forged for a hero who favours ${category.toLowerCase()}.`,
        type,
        level_specifics: Array.from({ length: GEAR_LEVELS }, (_, index) => {
          const level = index + 1;
          const percent = level * 2 + random.int(0, 2);
          /** @type {Record<string, number>} */
          const effect = { construction_boost: 0, research_boost: 0, training_boost: 0 };
          for (const key of boosts) effect[key] = 0;
          if (boost === 5) effect.research_boost = percent;
          else effect[boosts[/** @type {number} */ (boost)]] = percent;
          return {
            construction_boost: effect.construction_boost,
            research_boost: effect.research_boost,
            training_boost: effect.training_boost,
            attack_boost: effect.attack_boost,
            defence_boost: effect.defence_boost,
            monster_attack_boost: effect.monster_attack_boost,
            _id: rowId("gearlvl", type, category, level),
            level,
            required_hero_level: (level - 1) * 4 + 1,
            total_forge_time: timeAt(5, level),
            silver: grown(500, 2.2, level),
            ore: grown(800, 2.2, level),
            gold: grown(15, 2, level),
            stats_key: type,
            xp: grown(50, 1.8, level),
            power: grown(40, 1.9, level),
          };
        }),
      });
    }
  }
  return { data };
}
