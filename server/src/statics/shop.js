import { CREATED, rowId } from "./common.js";

/**
 * @typedef {Object} ShopItem
 * @property {string} _id
 * @property {string} name
 * @property {string} category "Shop" (gold) or "Alliance" (legend coins)
 * @property {string} sub_category the tab
 * @property {string} subsub_category the kind of item: its icon, and what using it does
 * @property {number} quantity what one unit carries: resources, or seconds of a speed-up or shield
 * @property {number} price
 * @property {number} affected_value percent, for boosts
 */

/**
 * [kind, tab, name, quantity, price, percent]. The city speed-ups ("SpeedUp"), march speed-ups ("MarchSpeed") and
 * recalls ("RecallTroops") must be there: the timer buttons open the item screen on those kinds.
 * @type {Array<[string, string, string, number, number, number]>}
 */
const ITEMS = [
  ["Food", "Resources", "Sack of Grain", 10000, 20, 0],
  ["Food", "Resources", "Granary Cart", 100000, 150, 0],
  ["Wood", "Resources", "Bundle of Timber", 10000, 20, 0],
  ["Wood", "Resources", "Lumber Wagon", 100000, 150, 0],
  ["Stone", "Resources", "Cut Stone", 5000, 25, 0],
  ["Ore", "Resources", "Ore Crate", 2500, 30, 0],
  ["Silver", "Resources", "Purse of Silver", 1000, 40, 0],
  ["FarmBoost", "Resources", "Harvest Blessing", 86400, 60, 25],
  ["LoggingCampBoost", "Resources", "Woodsman's Oath", 86400, 60, 25],
  ["StoneBoost", "Resources", "Mason's Charm", 86400, 60, 25],
  ["OreBoost", "Resources", "Miner's Lamp", 86400, 60, 25],
  ["SilverBoost", "Resources", "Merchant's Seal", 86400, 60, 25],
  ["AttackBonus", "War", "War Banner", 86400, 120, 10],
  ["DefenceBonus", "War", "Iron Bulwark", 86400, 120, 10],
  ["PeaceSheild", "War", "Peace Shield (8 hours)", 28800, 200, 0],
  ["PeaceSheild", "War", "Peace Shield (5 minutes)", 300, 20, 0],
  ["MarchSpeed", "War", "Swift March", 0, 50, 25],
  ["RecallTroops", "War", "Recall Horn", 0, 80, 0],
  ["RandomTeleport", "War", "Wanderer's Map", 1, 100, 0],
  ["EliteTeleport", "War", "Royal Writ of Passage", 1, 500, 0],
  ["SpeedUp", "SpeedUp", "1 Minute Speed-up", 60, 1, 0],
  ["SpeedUp", "SpeedUp", "5 Minute Speed-up", 300, 4, 0],
  ["SpeedUp", "SpeedUp", "1 Hour Speed-up", 3600, 40, 0],
  ["SpeedUp", "SpeedUp", "8 Hour Speed-up", 28800, 280, 0],
  ["HeroXp", "Other", "Tome of Valour", 500, 30, 0],
  ["ChangeUserName", "Other", "Herald's Quill", 1, 100, 0],
  ["ChangeHero", "Other", "Oath of Service", 1, 300, 0],
  ["ChangeHeroName", "Other", "Hero's New Name", 1, 50, 0],
  ["ChangeAvatar", "Other", "Portrait Commission", 1, 50, 0],
  ["ExecuteHero", "Other", "Headsman's Writ", 1, 200, 0],
  ["CastleSkin", "Other", "Banners of Winter", 1, 800, 0],
  ["LegendaryBanners", "Other", "Legendary Banner", 1, 150, 0],
  ["PrisonKeys", "Other", "Prison Key", 1, 60, 0],
  ["BloodySkulls", "Other", "Bloody Skull", 1, 60, 0],
];

/** Items the alliance shop sells for legend coins. */
const ALLIANCE_ITEMS = [
  ["SpeedUp", "SpeedUp", "Alliance 15 Minute Speed-up", 900, 30, 0],
  ["MarchSpeed", "War", "Alliance Swift March", 0, 60, 25],
  ["Food", "Resources", "Alliance Grain Share", 50000, 40, 0],
  ["EliteTeleport", "War", "Alliance Writ of Passage", 1, 400, 0],
  ["RecallTroops", "War", "Alliance Recall Horn", 0, 90, 0],
];

/** Every catalogue row, gold shop first; other features find speed-ups and boosts here by `_id`. */
export const SHOP_ITEMS = /** @type {ShopItem[]} */ ([
  ...ITEMS.map((row) => item("Shop", row)),
  ...ALLIANCE_ITEMS.map((row) =>
    item("Alliance", /** @type {[string, string, string, number, number, number]} */ (row)),
  ),
]);

/**
 * @param {string} category
 * @param {[string, string, string, number, number, number]} row
 * @returns {ShopItem}
 */
function item(category, [kind, tab, name, quantity, price, percent]) {
  return {
    _id: rowId(category === "Shop" ? "shop" : "ashop", name),
    name,
    category,
    sub_category: tab,
    subsub_category: kind,
    quantity,
    price,
    affected_value: percent,
  };
}

/** @param {string} id */
export function shopItem(id) {
  return SHOP_ITEMS.find((row) => row._id === id);
}

/**
 * Kinds whose use is a plain "use" request. Speed-ups, recalls and shields are spent on a timer or a march, boosts
 * through their own use, and the rest (renaming, teleports, skins) as vouchers of another screen.
 */
const DIRECTLY_USED = [
  "Wood",
  "Food",
  "Silver",
  "Stone",
  "Ore",
  "HeroXp",
  "LegendaryBanners",
  "BloodySkulls",
  "PrisonKeys",
];

/** Kinds the personal gift may give. */
const GIFTED = ["Food", "Wood", "Stone", "Ore", "Silver", "SpeedUp", "HeroXp"];

/** The static shop item table. */
export function shopItemTable() {
  return {
    data: SHOP_ITEMS.map((row) => ({
      quantity: row.quantity,
      price: row.price,
      affected_value: row.affected_value,
      consumable: 1,
      is_directly_used: DIRECTLY_USED.includes(row.subsub_category) ? 1 : 0,
      in_gifts: row.category === "Shop" && GIFTED.includes(row.subsub_category) ? 1 : 0,
      Created_date: CREATED,
      _id: row._id,
      name: row.name,
      description: describe(row),
      category: row.category,
      sub_category: row.sub_category,
      subsub_category: row.subsub_category,
      unit: row.subsub_category === "SpeedUp" ? "seconds" : "",
      __v: 0,
    })),
  };
}

/** @param {ShopItem} row */
function describe(row) {
  switch (row.subsub_category) {
    case "SpeedUp":
      return `Takes ${duration(row.quantity)} off a timer in your city.`;
    case "MarchSpeed":
      return `Your march moves ${row.affected_value}% faster.`;
    case "RecallTroops":
      return "Calls a march home at once.";
    case "Food":
    case "Wood":
    case "Stone":
    case "Ore":
    case "Silver":
      return `Adds ${short(row.quantity)} ${row.subsub_category.toLowerCase()} to your stores.`;
    case "PeaceSheild":
      return `Protects your city from attack for ${duration(row.quantity)}.`;
    default:
      return row.affected_value ? `Raises it by ${row.affected_value}% for a day.` : `${row.name}, ready to use.`;
  }
}

/** The static shop pack table. */
export function packTable() {
  const packs = [
    [
      "Builder's Bundle",
      "For the growing city",
      "Speed your builders on",
      500,
      0,
      4.99,
      ["shop_1_hour_speed_up", 3],
      ["shop_granary_cart", 2],
    ],
    [
      "Warlord's Chest",
      "March to victory",
      "Everything a campaign needs",
      1200,
      50,
      9.99,
      ["shop_war_banner", 1],
      ["shop_swift_march", 5],
    ],
    [
      "Hero's Armoury",
      "Gear fit for legends",
      "A helmet forged for attack",
      800,
      0,
      14.99,
      ["gear_helmet_attack", 1],
      ["vippoints_500", 1],
    ],
    [
      "Royal Treasury",
      "The king's own coffers",
      "Gold, coins and VIP points",
      5000,
      200,
      49.99,
      ["vippoints_5000", 1],
      ["shop_8_hour_speed_up", 2],
      ["Alliance Gift Chest", 2],
    ],
  ];
  const kinds = { shop: "Shop", gear: "Gear", vippoints: "Vip" };
  return {
    data: packs.map(([name, top, bottom, gold, coins, price, ...rewards], index) => ({
      _id: rowId("pack", String(name)),
      tagline_top: top,
      tagline_bottom: bottom,
      description: `${name}: ${String(bottom).toLowerCase()}.`,
      gold,
      legendcoins: coins,
      price,
      banner: `pack_banner_${index + 1}.png`,
      background_img: `pack_background_${index + 1}.png`,
      name,
      Created_date: CREATED,
      rewards: /** @type {Array<[string, number]>} */ (rewards).map(([id, quantity]) => ({
        quantity,
        // An alliance reward names what it gives in words, not by an id.
        reward_type: kinds[/** @type {keyof typeof kinds} */ (id.split("_")[0])] ?? "Alliance",
        shop_id: id,
      })),
    })),
  };
}

/** @param {number} amount */
function short(amount) {
  return amount >= 1000 ? `${amount / 1000}K` : String(amount);
}

/** @param {number} seconds */
function duration(seconds) {
  const [amount, unit] = seconds >= 3600 ? [seconds / 3600, "hour"] : [seconds / 60, "minute"];
  return `${amount} ${unit}${amount === 1 ? "" : "s"}`;
}
