import { generateKingdom } from "./kingdom_generator.js";

/**
 * The one kingdom of this server and the bounds of its map. Cells run from 0 to the last index on both axes; the
 * map's big-areas answer and every castle position keep inside them. The kingdom's land is made from its seed
 * each time the server starts, so only what changes (marches, castles' states) is kept in the state file.
 */
export const KINGDOM = /** @type {const} */ ({
  id: "k1",
  name: "Varnholt",
  number: 7,
  seed: 1187,
  minX: 0,
  minY: 0,
  maxX: 599,
  maxY: 599,
});

/** The middle cell, whose row and column take no castle. */
export const CENTRE = /** @type {const} */ ({
  x: KINGDOM.minX + Math.trunc((KINGDOM.maxX - KINGDOM.minX) / 2),
  y: KINGDOM.minY + Math.trunc((KINGDOM.maxY - KINGDOM.minY) / 2),
});

/** Where the seeded players live: the land is busiest around here. */
export const HOME = /** @type {const} */ ({ x: 255, y: 319, radius: 26 });

/**
 * @param {unknown} x
 * @param {unknown} y
 */
export function onMap(x, y) {
  return (
    Number.isInteger(x) &&
    Number.isInteger(y) &&
    Number(x) >= KINGDOM.minX &&
    Number(x) <= KINGDOM.maxX &&
    Number(y) >= KINGDOM.minY &&
    Number(y) <= KINGDOM.maxY
  );
}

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
 * @typedef {Object} Castle A castle that is not a player's: drawn by the kingdom from its record.
 * @property {string} id
 * @property {string} name
 * @property {string} tag
 * @property {number} x
 * @property {number} y
 * @property {number} level
 * @property {number} skin
 * @property {boolean} [king]
 * @property {boolean} [smoking]
 * @property {number} [heroes] Captured heroes it holds.
 */

/**
 * @typedef {Object} CastleFlags What the game has done to a castle.
 * @property {number} [shield] `peach_sheild_status`: 1 while a peace shield stands.
 * @property {{from: number, seconds: number}} [burning] Server clock, ms; how long it burns.
 * @property {string} [tag] The owner's alliance tag.
 * @property {boolean} [king]
 * @property {number} [heroes]
 * @property {{id: string, name: string}} [holder] Who holds an encampment.
 */

/**
 * @typedef {"castle" | "monster" | "tile" | "encampment" | "rally"} MarchKind
 * @typedef {Object} March A march under way, listed by the elements at both its ends.
 * @property {string} id
 * @property {MarchKind} kind
 * @property {{x: number, y: number}} from The sender's cell.
 * @property {{x: number, y: number}} to The target's cell.
 * @property {number} state 1 going, 3 coming home, 4 attacking, 5 gathering.
 * @property {string} owner The sender's user id, or a castle's id.
 */

/**
 * @typedef {Object} KingdomSlice
 * @property {March[]} marches
 * @property {Record<string, CastleFlags>} flags By user id or castle id.
 * @property {Castle[]} castles The castles that are not players', beyond the generated ones.
 * @property {string[]} clearedTrees Tree rectangles a castle has come to stand in, no longer drawn.
 * @property {number} serial
 */

const BUCKET = 16;

/** @param {number} x @param {number} y */
const key = (x, y) => `${x},${y}`;

/**
 * The kingdom's land and everything on it, found by cell through a grid of buckets, so that a window is answered
 * from the buckets it touches. One store for each state; made on first use.
 */
export class KingdomStore {
  /**
   * @param {import("./state.js").State} state
   */
  constructor(state) {
    this.state = state;
    /** @type {KingdomSlice} */
    this.saved = state.slice("kingdom", () => ({ marches: [], flags: {}, castles: [], clearedTrees: [], serial: 0 }));
    this.saved.clearedTrees ??= [];
    this.land = generateKingdom({
      seed: KINGDOM.seed,
      bounds: KINGDOM,
      busyAt: HOME,
      busyRadius: HOME.radius,
      keepFree: this.reserved(),
    });
    /** @type {Map<string, import("./kingdom_generator.js").GeneratedElement[]>} */
    this.elementBuckets = new Map();
    /** @type {Map<string, Array<import("./kingdom_generator.js").Rect & {id: string, kind: string}>>} */
    this.treeBuckets = new Map();
    for (const element of this.land.elements) this.bucket(this.elementBuckets, element);
    for (const tree of this.land.trees) this.bucket(this.treeBuckets, tree);
    /** @type {Array<() => void>} */
    this.listeners = [];
    /**
     * Told when a player's castle moves, with its new cell: marches aimed at it turn towards it.
     * @type {Array<(playerId: string, cell: {x: number, y: number}) => void>}
     */
    this.moveListeners = [];
    /** @type {() => Array<{id: string, x: number, y: number}>} */
    this.playerCastles = () => [];
    /**
     * The marches that the games' own records keep (attacks, scouts), listed beside the standing ones.
     * @type {Array<() => March[]>}
     */
    this.liveMarches = [];
    /**
     * Elements that the game puts on the land (encampments pitched on open ground), found and listed as the
     * generated ones are.
     * @type {Array<() => import("./kingdom_generator.js").GeneratedElement[]>}
     */
    this.extraElements = [];
  }

  /** The put-on elements that overlap a window. @param {import("./kingdom_generator.js").Rect} window */
  extrasWithin(window) {
    return this.extraElements
      .flatMap((list) => list())
      .filter((e) => !(e.maxX < window.minX || e.minX > window.maxX || e.maxY < window.minY || e.minY > window.maxY));
  }

  /** The seeded players' cells and the rivals around them, which the land leaves free. */
  reserved() {
    return [...SEEDED_CELLS, ...RIVALS.map((rival) => ({ x: rival.x, y: rival.y }))];
  }

  /**
   * @template {import("./kingdom_generator.js").Rect} T
   * @param {Map<string, T[]>} buckets
   * @param {T} item
   */
  bucket(buckets, item) {
    for (let by = Math.floor(item.minY / BUCKET); by <= Math.floor(item.maxY / BUCKET); ++by) {
      for (let bx = Math.floor(item.minX / BUCKET); bx <= Math.floor(item.maxX / BUCKET); ++bx) {
        const name = key(bx, by);
        const list = buckets.get(name);
        if (list) list.push(item);
        else buckets.set(name, [item]);
      }
    }
  }

  /**
   * The items of the buckets a window touches that overlap it, each once, in the order they were made.
   * @template {import("./kingdom_generator.js").Rect & {id: string}} T
   * @param {Map<string, T[]>} buckets
   * @param {import("./kingdom_generator.js").Rect} window
   * @returns {T[]}
   */
  within(buckets, window) {
    if (window.minX > window.maxX || window.minY > window.maxY) return [];
    const minX = Math.max(window.minX, KINGDOM.minX);
    const maxX = Math.min(window.maxX, KINGDOM.maxX);
    const minY = Math.max(window.minY, KINGDOM.minY);
    const maxY = Math.min(window.maxY, KINGDOM.maxY);
    /** @type {Map<string, T>} */
    const found = new Map();
    for (let by = Math.floor(minY / BUCKET); by <= Math.floor(maxY / BUCKET); ++by) {
      for (let bx = Math.floor(minX / BUCKET); bx <= Math.floor(maxX / BUCKET); ++bx) {
        for (const item of buckets.get(key(bx, by)) ?? []) {
          if (item.maxX < window.minX || item.minX > window.maxX || item.maxY < window.minY || item.minY > window.maxY)
            continue;
          found.set(item.id, item);
        }
      }
    }
    return [...found.values()].sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
  }

  /** Every castle that is not generated: the players' and the rivals'. */
  castles() {
    return [
      ...this.playerCastles().map((castle) => ({ ...castle, player: true })),
      ...this.saved.castles.map((castle) => ({ ...castle, player: false })),
    ];
  }

  /**
   * What covers a cell: a castle, else a generated element; undefined for open ground.
   * @param {number} x
   * @param {number} y
   * @returns {{kind: string, id: string, x: number, y: number, player?: boolean} | undefined}
   */
  elementAt(x, y) {
    const castle = this.castles().find((c) => c.x === x && c.y === y);
    if (castle) return { kind: "user", id: castle.id, x, y, player: castle.player };
    const extra = this.extrasWithin({ minX: x, minY: y, maxX: x, maxY: y })[0];
    if (extra) return { kind: extra.kind, id: extra.id, x: extra.centerX, y: extra.centerY };
    for (const element of this.elementBuckets.get(key(Math.floor(x / BUCKET), Math.floor(y / BUCKET))) ?? []) {
      if (element.minX <= x && x <= element.maxX && element.minY <= y && y <= element.maxY)
        return { kind: element.kind, id: element.id, x: element.centerX, y: element.centerY };
    }
    return undefined;
  }

  /** A tree rectangle that covers a cell, or undefined. @param {number} x @param {number} y */
  treeAt(x, y) {
    for (const tree of this.treeBuckets.get(key(Math.floor(x / BUCKET), Math.floor(y / BUCKET))) ?? []) {
      if (tree.minX <= x && x <= tree.maxX && tree.minY <= y && y <= tree.maxY) return tree;
    }
    return undefined;
  }

  /**
   * A cell that may take a castle and holds none and no element (trees give way).
   * @param {number} x
   * @param {number} y
   */
  isFreeCell(x, y) {
    return admitsCastle(x, y) && this.elementAt(x, y) === undefined;
  }

  /** The tree rectangles of a window, less those cleared. @param {import("./kingdom_generator.js").Rect} window */
  treesWithin(window) {
    const cleared = new Set(this.saved.clearedTrees);
    return this.within(this.treeBuckets, window).filter((tree) => !cleared.has(tree.id));
  }

  /** A tree rectangle that a castle now stands in: it is no longer drawn. @param {string} id */
  clearTree(id) {
    if (!this.saved.clearedTrees.includes(id)) this.saved.clearedTrees.push(id);
    this.state.changed();
  }

  /**
   * Moves a player's castle: the account's cell is the castle's. The caller checks the cell first.
   * @param {string} playerId
   * @param {number} x
   * @param {number} y
   */
  moveCastle(playerId, x, y) {
    /** @type {Record<string, {x: number, y: number}>} */
    const accounts = this.state.slice("accounts", () => ({}));
    const account = accounts[playerId];
    if (!account) return false;
    account.x = x;
    account.y = y;
    this.state.changed();
    for (const listener of this.moveListeners) listener(playerId, { x, y });
    return true;
  }

  /**
   * Puts a rival's castle (not a player's) on a cell; a player's castle moves with its account.
   * @param {Castle} castle
   */
  addCastle(castle) {
    this.saved.castles = this.saved.castles.filter((c) => c.id !== castle.id);
    this.saved.castles.push(castle);
    this.state.changed();
  }

  /**
   * @param {string} owner A user id or a castle id.
   * @param {Partial<CastleFlags>} flags
   */
  setFlags(owner, flags) {
    this.saved.flags[owner] = { ...this.saved.flags[owner], ...flags };
    this.state.changed();
  }

  /** @param {string} owner */
  flagsOf(owner) {
    return this.saved.flags[owner] ?? {};
  }

  /**
   * Starts a march; it shows on both ends from the next fetch.
   * @param {Omit<March, "id">} march
   */
  startMarch(march) {
    const id = `march_${++this.saved.serial}`;
    this.saved.marches.push({ id, ...march });
    this.state.changed();
    return id;
  }

  /** @param {string} id @param {Partial<Omit<March, "id">>} change */
  changeMarch(id, change) {
    const march = this.saved.marches.find((m) => m.id === id);
    if (!march) return undefined;
    Object.assign(march, change);
    this.state.changed();
    return march;
  }

  /** @param {string} id */
  endMarch(id) {
    const before = this.saved.marches.length;
    this.saved.marches = this.saved.marches.filter((m) => m.id !== id);
    this.state.changed();
    return this.saved.marches.length !== before;
  }

  /** The marches with an end on the cell: the standing ones, then those under way. @param {number} x @param {number} y */
  marchesTouching(x, y) {
    return [...this.saved.marches, ...this.liveMarches.flatMap((list) => list())].filter(
      (m) => (m.from.x === x && m.from.y === y) || (m.to.x === x && m.to.y === y),
    );
  }

  /** Something on the map changed: every listener hears it (the map feature pushes the alert). */
  changed() {
    for (const listener of this.listeners) listener();
  }
}

/** The seeded players' castles, side by side, in the order of the seeded accounts. */
export const SEEDED_CELLS = /** @type {const} */ ([
  { x: 246, y: 326 },
  { x: 252, y: 318 },
  { x: 256, y: 322 },
  { x: 262, y: 312 },
]);

/**
 * The rivals around the players: each shows one thing a castle can be.
 * @type {ReadonlyArray<Castle & {flags?: CastleFlags}>}
 */
export const RIVALS = [
  { id: "castle_torvald", name: "Torvald", tag: "ASH", x: 259, y: 315, level: 21, skin: 1, king: true },
  { id: "castle_maren", name: "Maren", tag: "OAK", x: 248, y: 321, level: 14, skin: 0, flags: { shield: 1 } },
  { id: "castle_edda", name: "Edda", tag: "ASH", x: 266, y: 319, level: 9, skin: 0, smoking: true },
  { id: "castle_brand", name: "Brand", tag: "ELM", x: 254, y: 327, level: 12, skin: 1, heroes: 1 },
];

/** @type {WeakMap<import("./state.js").State, KingdomStore>} */
const stores = new WeakMap();

/**
 * The kingdom of a server's state: free cells, castles, what stands on a cell, the marches, and the change
 * notice that pushes the map alert.
 * @param {import("./state.js").State} state
 */
export function kingdomOf(state) {
  let store = stores.get(state);
  if (!store) {
    store = new KingdomStore(state);
    stores.set(state, store);
  }
  return store;
}
