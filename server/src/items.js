/**
 * The items each player owns, by shop item id: how many units. Kept in its own state slice so that whoever spends
 * an item (a speed-up, a shield) and whoever grants one (a purchase, a reward) reach it with the state alone.
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @returns {Record<string, number>}
 */
export function itemsOf(state, playerId) {
  /** @type {Record<string, Record<string, number>>} */
  const all = state.slice("items", () => ({}));
  all[playerId] ??= {};
  return all[playerId];
}

/**
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @param {string} shopId
 * @param {number} count
 */
export function grantItems(state, playerId, shopId, count) {
  const owned = itemsOf(state, playerId);
  owned[shopId] = (owned[shopId] ?? 0) + count;
  state.changed();
}

/**
 * Takes units off, only if the player has that many; answers whether it did.
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @param {string} shopId
 * @param {number} count
 */
export function takeItems(state, playerId, shopId, count) {
  const owned = itemsOf(state, playerId);
  if (!((owned[shopId] ?? 0) >= count)) return false;
  owned[shopId] -= count;
  if (owned[shopId] === 0) delete owned[shopId];
  state.changed();
  return true;
}
