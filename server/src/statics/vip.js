import { CREATED, roundNicely, rowId } from "./common.js";

/** More levels than the VIP carousel shows pages, so that swiping it reaches both ends. */
export const VIP_LEVELS = 12;

const BENEFITS = [
  ["FOOD_PRODUCTION", "Food production"],
  ["WOOD_PRODUCTION", "Wood production"],
  ["STONE_PRODUCTION", "Stone production"],
  ["ORE_PRODUCTION", "Ore production"],
  ["SILVER_PRODUCTION", "Silver production"],
  ["MARCH_SPEED", "March speed"],
  ["CREAFTING_SPEED", "Crafting speed"],
  ["TROOP_ATTACK_BONUS", "Troop attack"],
  ["TROOP_DEFENCE_BONUS", "Troop defence"],
  ["TROOP_HEALTH_BONUS", "Troop health"],
  ["RESOURCE_COST_REDUCTION", "Resource cost reduction"],
];

/** The static VIP table: the levels with their benefits, and the point and subscription packs. */
export function vipTable() {
  const data = Array.from({ length: VIP_LEVELS }, (_, index) => {
    const level = index + 1;
    const levelId = rowId("vip", level);
    const count = Math.min(BENEFITS.length, 2 + index);
    return {
      _id: levelId,
      required_points: level === 1 ? 0 : roundNicely(200 * 1.8 ** (level - 2)),
      Created_date: CREATED,
      level,
      vipstatisticsitems: BENEFITS.slice(0, count).map(([category, title], b) => ({
        _id: rowId("vipitem", level, category),
        Created_date: CREATED,
        title: `${title} +${level * 2 + b}%`,
        unit: "%",
        category,
        affected_value: level * 2 + b,
        vip_stat_id: levelId,
        __v: 0,
      })),
    };
  });
  const points = [100, 500, 1000, 5000, 10000].map((quantity, index) => ({
    price: [20, 90, 170, 800, 1500][index],
    quantity,
    Created_date: CREATED,
    _id: rowId("vippoints", quantity),
    title: `${quantity} VIP Points`,
    description: `Adds ${quantity} VIP points at once.`,
    type: "Point",
    __v: 0,
  }));
  const subscriptions = [1, 7, 30].map((days, index) => ({
    price: [50, 300, 1000][index],
    quantity: days * 86400,
    Created_date: CREATED,
    _id: rowId("vipdays", days),
    title: days === 1 ? "VIP for 1 day" : `VIP for ${days} days`,
    description: `Activates your VIP benefits for ${days === 1 ? "a day" : `${days} days`}.`,
    type: "Subscription",
    __v: 0,
  }));
  return { data, vippointsubshop: [...points, ...subscriptions] };
}
