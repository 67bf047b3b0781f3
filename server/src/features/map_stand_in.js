import { accountOf } from "../accounts.js";
import { KINGDOM } from "../kingdom.js";

/**
 * The little of the kingdom that bookmarks, teleports and shields need, until the kingdom's own store stands
 * here: which cells are free, moving a castle, a castle's flags, the marches at a cell and the change notice.
 * The names are the store's, so that the features switch to it by their import alone.
 */

/** The centre's row and column, which take no castle. */
export const CENTRE = {
  x: Math.trunc((KINGDOM.maxX - KINGDOM.minX) / 2),
  y: Math.trunc((KINGDOM.maxY - KINGDOM.minY) / 2),
};

/** Cells may take a castle strictly inside the bounds and off the centre's row and column. */
export function admitsCastle(/** @type {number} */ x, /** @type {number} */ y) {
  return (
    Number.isInteger(x) &&
    Number.isInteger(y) &&
    x > KINGDOM.minX &&
    x < KINGDOM.maxX &&
    y > KINGDOM.minY &&
    y < KINGDOM.maxY &&
    x !== CENTRE.x &&
    y !== CENTRE.y
  );
}

/**
 * @typedef {Object} StandInMarch
 * @property {string} id
 * @property {{x: number, y: number}} from
 * @property {{x: number, y: number}} to
 * @property {number} state
 * @property {string} owner
 */

class StandInKingdom {
  /** @param {import("../state.js").State} state */
  constructor(state) {
    this.state = state;
    /** @type {{flags: Record<string, {shield?: number}>, marches: StandInMarch[], clearedTrees: string[]}} */
    this.saved = state.slice("kingdom", () => ({ flags: {}, marches: [], clearedTrees: [] }));
    this.saved.clearedTrees ??= [];
    /** @type {Array<() => void>} */
    this.listeners = [];
  }

  /** No castle stands on the cell. @param {number} x @param {number} y */
  isFreeCell(x, y) {
    /** @type {Record<string, {x: number, y: number}>} */
    const accounts = this.state.slice("accounts", () => ({}));
    return !Object.values(accounts).some((account) => account.x === x && account.y === y);
  }

  /** @param {string} playerId @param {number} x @param {number} y */
  moveCastle(playerId, x, y) {
    const account = accountOf(this.state, playerId);
    account.x = x;
    account.y = y;
    this.state.changed();
  }

  /** A tree rectangle that a castle now stands in: it is no longer drawn. @param {string} id */
  clearTree(id) {
    if (!this.saved.clearedTrees.includes(id)) this.saved.clearedTrees.push(id);
    this.state.changed();
  }

  /** @param {string} owner @param {{shield?: number}} flags */
  setFlags(owner, flags) {
    this.saved.flags[owner] = { ...this.saved.flags[owner], ...flags };
    this.state.changed();
  }

  /** @param {string} owner */
  flagsOf(owner) {
    return this.saved.flags[owner] ?? {};
  }

  /** The marches with an end on the cell. @param {number} x @param {number} y */
  marchesTouching(x, y) {
    return this.saved.marches.filter(
      (march) => (march.from.x === x && march.from.y === y) || (march.to.x === x && march.to.y === y),
    );
  }

  /** @param {string} id */
  endMarch(id) {
    this.saved.marches = this.saved.marches.filter((march) => march.id !== id);
    this.state.changed();
  }

  /** Something on the map changed: every listener hears it. */
  changed() {
    for (const listener of this.listeners) listener();
  }
}

/** @type {WeakMap<import("../state.js").State, StandInKingdom>} */
const stores = new WeakMap();

/** @param {import("../state.js").State} state */
export function kingdomOf(state) {
  let store = stores.get(state);
  if (!store) {
    store = new StandInKingdom(state);
    stores.set(state, store);
  }
  return store;
}
