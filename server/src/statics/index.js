import { buildingTable } from "./buildings.js";
import { gearTable, heroTable } from "./heroes.js";
import { questTable } from "./quests.js";
import { researchTable } from "./research.js";
import { packTable, shopItemTable } from "./shop.js";
import { troopTable } from "./troops.js";
import { vipTable } from "./vip.js";

/** Where the client downloads the tables from. */
export const STATS_FOLDER = "vh_live/vh_stats/";

/**
 * The nine static tables in the order the client downloads them. The version list keeps this order too: the client
 * pairs its stored list with a new one by position.
 * @type {ReadonlyArray<{filename: string, make: () => {data: unknown[]}}>}
 */
export const TABLES = [
  { filename: "gearstat.json", make: gearTable },
  { filename: "buildingstats.json", make: buildingTable },
  { filename: "researchstats.json", make: researchTable },
  { filename: "herostat.json", make: heroTable },
  { filename: "queststats.json", make: questTable },
  { filename: "vipstats.json", make: vipTable },
  { filename: "shopitemstats.json", make: shopItemTable },
  { filename: "troopstat.json", make: troopTable },
  { filename: "shoppackage.json", make: packTable },
];
