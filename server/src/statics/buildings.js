import { CREATED, grown, rowId, tableRandom, timeAt } from "./common.js";

/** Every building kind, with where it stands and how many may stand. */
export const BUILDINGS = /** @type {const} */ ([
  ["Stronghold", "Special", "Single", "The seat of your house. Its level bounds every other building."],
  ["Academy", "Urban", "Single", "Scholars study the arts of war and thrift here."],
  ["Barracks", "Urban", "Multiple", "Trains infantry, cavalry, archers and siege crews."],
  ["Forge", "Urban", "Single", "Smiths forge gear for your hero."],
  ["Villa", "Rural", "Multiple", "Tenants pay their rent in silver."],
  ["Treasury", "Urban", "Single", "Lends your gold out and brings it back with interest."],
  ["Storehouse", "Urban", "Single", "Keeps your stocks and hides part of them from raiders."],
  ["Altar", "Urban", "Single", "Where captured heroes meet their fate."],
  ["Prison", "Urban", "Single", "Holds the heroes your armies capture."],
  ["Gymnos", "Urban", "Single", "Your hero trains here while the army rests."],
  ["Marketplace", "Urban", "Single", "Sends resources to the members of your alliance."],
  ["HallOfWar", "Urban", "Single", "Gathers the rallies of your alliance."],
  ["Hospital", "Urban", "Multiple", "Heals the wounded so they fight again."],
  ["Embassy", "Urban", "Single", "Houses troops that your allies send you."],
  ["Watchtower", "Urban", "Single", "Warns of marches against your city."],
  ["Quarry", "Rural", "Multiple", "Cuts stone from the hills."],
  ["Mine", "Rural", "Multiple", "Digs ore from the deep."],
  ["Farm", "Rural", "Multiple", "Grows the food your army eats."],
  ["LoggingCamp", "Rural", "Multiple", "Fells timber in the forest."],
  ["Wall", "Special", "Single", "Holds the traps that guard your gate."],
  ["Graveyard", "Special", "Single", "Where fallen heroes rest."],
]);

export const MAX_LEVEL = 10;
/** Kinds with more levels than MAX_LEVEL: the watchtower tells more of a coming march up to level 18 and beyond. */
export const LEVELS = /** @type {Record<string, number>} */ ({ Watchtower: 24 });

/** What a watchtower of each level reveals first, from its lowest level up: [lowest level, words]. */
const WATCHTOWER_REVEALS = /** @type {const} */ ([
  [1, "A warning of every march"],
  [2, "Why a march comes"],
  [4, "The sender and its cell"],
  [6, "When a march arrives"],
  [8, "The sender's alliance tag"],
  [10, "A rough count of troops"],
  [13, "A rough count by troop type"],
  [15, "The coming hero's name"],
  [18, "Exact troops and hero level"],
]);
/** @param {number} level */
const revealedAt = (level) => WATCHTOWER_REVEALS.filter(([lowest]) => lowest <= level).at(-1)?.[1] ?? "";

/**
 * The effect parameters of each kind, by position: the client reads them by index (the stronghold's entry 1 is the
 * number of alliance helps a timer may receive, the watchtower's entry 1 is its line in the benefit list), so their
 * order is part of the table. A text may depend on the level.
 * @type {Record<string, Array<[key: string, unit: string, first: number, step: number, text: string | ((level: number) => string)]>>}
 */
const PARAMETERS = {
  Stronghold: [
    ["March_Size", "troops", 1000, 500, "Troops in one march"],
    ["Max_Helps", "helps", 3, 1, "Alliance helps a timer may receive"],
    ["March_Slots", "marches", 1, 0.3, "Marches at once"],
    ["Encampment_Slots", "camps", 1, 0.2, "Encampments at once"],
    ["Max_Help_Time_Reduction", "seconds", 30, 15, "Time one help takes off"],
  ],
  Treasury: [
    ["Maximum_Deposit", "gold", 1000, 1500, "Largest deposit"],
    ["Interest_Rate", "%", 5, 1, "Interest on a deposit"],
  ],
  Storehouse: [
    ["ResourceCapacityLimit", "units", 100000, 150000, "Resources the storehouse holds"],
    ["ResourceProtectionLimit", "units", 20000, 25000, "Resources kept safe from raiders"],
    ["SilverProtectionLimit", "silver", 5000, 8000, "Silver kept safe from raiders"],
  ],
  Gymnos: [
    ["Xp_Bonus", "%", 5, 2, "Hero experience bonus"],
    ["Hero_Xp_Retention", "%", 50, 5, "Experience the hero keeps when captured"],
  ],
  Barracks: [["Total_Train_Troops", "troops", 50, 40, "Troops trained at once"]],
  Wall: [["Trap_capacity", "traps", 100, 80, "Traps the wall holds"]],
  Hospital: [["Healing_Capacity", "troops", 200, 150, "Wounded troops cared for"]],
  Farm: [["resource_Production", "food/h", 600, 450, "Food produced each hour"]],
  LoggingCamp: [["resource_Production", "wood/h", 600, 450, "Wood produced each hour"]],
  Quarry: [["resource_Production", "stone/h", 400, 300, "Stone produced each hour"]],
  Mine: [["resource_Production", "ore/h", 300, 250, "Ore produced each hour"]],
  Villa: [["resource_Production", "silver/h", 200, 150, "Silver produced each hour"]],
  Embassy: [["Reinforcement_Capacity", "troops", 2000, 1500, "Allied troops the embassy houses"]],
  Marketplace: [["Resource_Help_Capacity", "units", 10000, 8000, "Resources sent in one delivery"]],
  Academy: [["Research_Speed", "%", 2, 1, "Research speed bonus"]],
  Forge: [["Forging_Speed", "%", 2, 1, "Forging speed bonus"]],
  Prison: [["Prison_Capacity", "heroes", 1, 0.5, "Heroes held at once"]],
  Altar: [["Altar_Bonus", "%", 2, 1, "Bonus while a hero waits on the altar"]],
  HallOfWar: [["Rally_Capacity", "troops", 5000, 4000, "Troops in one rally"]],
  Watchtower: [
    ["Warning_Detail", "level", 1, 1, "How much a warning tells"],
    ["Warning_Reveals", "level", 1, 1, revealedAt],
  ],
  Graveyard: [["Graves", "heroes", 1, 0.5, "Fallen heroes remembered"]],
};

/** The static building table: every kind with MAX_LEVEL levels, or those LEVELS gives it. */
export function buildingTable() {
  const random = tableRandom(0xb01d);
  const data = BUILDINGS.map(([name, type, occurance, description], kind) => {
    const base = 40 + random.int(0, 12) * 10;
    const levels = [];
    for (let level = 1; level <= (LEVELS[name] ?? MAX_LEVEL); ++level) {
      const time = kind === 0 && level === 1 ? 4 : timeAt(4 + (kind % 5), level);
      levels.push({
        level,
        time,
        free_time: Math.min(time, 60 + 30 * Math.floor(level / 3)),
        gold: grown(20, 1.8, level),
        food: grown(base * 5, 2.1, level),
        wood: grown(base * 4, 2.1, level),
        stone: level < 3 ? 0 : grown(base * 2, 2.2, level),
        ore: level < 5 ? 0 : grown(base, 2.3, level),
        silver: level < 7 ? 0 : grown(base / 2, 2.4, level),
        building_required: name === "Stronghold" ? "" : "Stronghold",
        xp: grown(10, 1.7, level),
        power: grown(25, 1.75, level),
        modifying_params: (PARAMETERS[name] ?? []).map(([key, unit, first, step, text], index) => ({
          _id: rowId("mod", name, level, index),
          key,
          value: Math.floor(first + step * (level - 1)),
          unit,
          description: typeof text === "function" ? text(level) : text,
        })),
        building_requirements: requirementsOf(name, level),
        other_requirements:
          level >= 8 && name === "Stronghold"
            ? [{ value: level - 7, _id: rowId("oreq", name, level), key: "legendary_banners" }]
            : [],
      });
    }
    return {
      _id: rowId("bld", name),
      building_name: name,
      description,
      tip_description: `Upgrade the ${spaced(name)} to make it stronger.`,
      occurance,
      building_type: type,
      Created_date: CREATED,
      level_specifics: levels,
    };
  });
  return { data };
}

/**
 * What must stand before a level: every building but the stronghold needs the stronghold one level below, and from
 * level 3 the stronghold needs the wall one level below, so that the wall is worth raising.
 * @param {string} name
 * @param {number} level
 */
function requirementsOf(name, level) {
  if (level === 1) return [];
  if (name === "Stronghold") {
    return level < 3 ? [] : [{ building_level: level - 1, _id: rowId("req", name, level), building_name: "Wall" }];
  }
  // Levels past the stronghold's own highest ask for that highest.
  const stronghold = Math.min(level - 1, MAX_LEVEL);
  return [{ building_level: stronghold, _id: rowId("req", name, level), building_name: "Stronghold" }];
}

/** "HallOfWar" as "Hall Of War". @param {string} name */
export function spaced(name) {
  return name.replace(/([a-z])([A-Z])/g, "$1 $2");
}
