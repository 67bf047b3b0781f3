import { rowId } from "./statics/common.js";
import { powerOf } from "./power.js";

/**
 * The players' stocks, by player id, in their own state slice so that whoever spends (a purchase) and whoever
 * grants (an item used, a reward) reach them with the state alone. A player with no entry yet has the starting
 * stocks.
 */

/** What a new player starts with. */
export const STARTING_STOCKS = Object.freeze({
  food: 50000,
  wood: 50000,
  stone: 20000,
  ore: 10000,
  silver: 5000,
  gold: 500,
  legend_coins: 0,
});

/** @typedef {{food: number, wood: number, stone: number, ore: number, silver: number, gold: number, legend_coins: number}} Stocks */

/**
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @returns {Stocks}
 */
export function stocksOf(state, playerId) {
  /** @type {Record<string, Stocks>} */
  const all = state.slice("stocks", () => ({}));
  all[playerId] ??= { ...STARTING_STOCKS };
  return all[playerId];
}

/**
 * The players' hero XP, by player id: the resource record carries it, and the hero's level follows it.
 * @param {import("./state.js").State} state
 * @returns {Record<string, number>}
 */
export function heroXpOf(state) {
  return state.slice("heroxp", () => ({}));
}

/**
 * Adds to (or, with a negative amount, takes from) one stock; refuses to go below 0 and answers whether it did.
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @param {keyof Stocks} kind
 * @param {number} amount
 */
export function changeStock(state, playerId, kind, amount) {
  const stocks = stocksOf(state, playerId);
  if (stocks[kind] + amount < 0) return false;
  stocks[kind] += amount;
  state.changed();
  return true;
}

/**
 * The full resource record of "getresources", as answered and as pushed after every spend or gain.
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @param {number} now
 */
export function resourceRecord(state, playerId, now) {
  const stocks = stocksOf(state, playerId);
  return {
    stone: stocks.stone,
    wood: stocks.wood,
    ore: stocks.ore,
    food: stocks.food,
    silver: stocks.silver,
    gold: stocks.gold,
    xp: heroXpOf(state)[playerId] ?? 0,
    ...powerOf(state, playerId),
    legend_coins: stocks.legend_coins,
    prison_keys: 0,
    bloody_skulls: 0,
    legendary_banners: 0,
    _id: rowId("resources", playerId),
    user_id: playerId,
    Created_date: new Date(now).toISOString(),
  };
}
