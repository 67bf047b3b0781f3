import { HOME, kingdomOf } from "./kingdom.js";

/**
 * @typedef {Object} Account
 * @property {string} tagline
 * @property {boolean} isKing
 * @property {boolean} tutorialShown
 * @property {number} tutorialStep
 * @property {number} castleSkin The applied skin.
 * @property {number[]} castleSkins The unlocked skins.
 * @property {string} avatar
 * @property {number} x The castle's cell.
 * @property {number} y
 * @property {string} deviceId The device it signed up on.
 * @property {{hash: string, expires: number} | null} recovery SHA-256 of the pending recovery code, and until when
 *   (server clock, ms) it holds.
 */

/**
 * A player's account beside the credentials: the tutorial, the castle's place and look, the profile line. Kept in
 * its own state slice, keyed by player id, so that any feature reaches it with the state alone.
 * @param {import("./state.js").State} state
 * @param {string} playerId
 * @returns {Account}
 */
export function accountOf(state, playerId) {
  /** @type {Record<string, Account>} */
  const all = state.slice("accounts", () => ({}));
  let account = all[playerId];
  if (!account) {
    account = all[playerId] = {
      tagline: "",
      isKing: false,
      tutorialShown: false,
      tutorialStep: 0,
      castleSkin: 0,
      castleSkins: [0],
      avatar: "",
      x: -1,
      y: -1,
      deviceId: "",
      recovery: null,
    };
    state.changed();
  }
  return account;
}

/**
 * A free castle cell for a new player: on open ground near the seeded players, further out when that is full.
 * @param {import("./state.js").State} state
 * @param {import("./random.js").Random} random
 */
export function freeCastleCell(state, random) {
  /** @type {Record<string, Account>} */
  const all = state.slice("accounts", () => ({}));
  const taken = new Set(Object.values(all).map((account) => `${account.x},${account.y}`));
  const kingdom = kingdomOf(state);
  for (let reach = 3 * HOME.radius; ; reach += HOME.radius) {
    for (let attempt = 0; attempt < 200; ++attempt) {
      const x = random.int(HOME.x - reach, HOME.x + reach);
      const y = random.int(HOME.y - reach, HOME.y + reach);
      if (!taken.has(`${x},${y}`) && kingdom.isFreeCell(x, y)) return { x, y };
    }
  }
}
