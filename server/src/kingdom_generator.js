import { Random } from "./random.js";

/**
 * @typedef {Object} Rect
 * @property {number} minX
 * @property {number} minY
 * @property {number} maxX
 * @property {number} maxY
 */

/**
 * One element of the generated kingdom. Castles of players are not generated: the kingdom's store adds them from
 * the accounts. Generated castles (`npc`) belong to no account.
 * @typedef {Object} GeneratedElement
 * @property {string} id
 * @property {string} kind The element's `element_id`.
 * @property {number} minX
 * @property {number} minY
 * @property {number} maxX
 * @property {number} maxY
 * @property {number} centerX
 * @property {number} centerY
 * @property {string} [monster] A monster's name.
 * @property {string} [resource] A resource tile's resource.
 * @property {number} [level]
 * @property {number} [totalResource]
 * @property {{name: string, tag: string, level: number, skin: number, king?: boolean, smoking?: boolean}} [npc]
 */

/**
 * @typedef {Object} GeneratedKingdom
 * @property {Rect} bounds
 * @property {Rect} volcanic
 * @property {Rect} desert
 * @property {GeneratedElement[]} elements
 * @property {Array<Rect & {id: string, kind: string}>} trees
 */

export const MONSTERS = ["Angel_of_Death", "Anubis", "Fire_Monster", "Titan", "Werewolf"];
export const RESOURCES = ["stone", "silver", "ore", "wood", "food", "gold"];
/**
 * The lakes' sizes as the client knows them: (max - min) on each axis. The client draws a lake, a mountain or a
 * lava lake that many cells across, centred on the element's centre cell; an even (max - min) puts that centre in
 * the middle of the rectangle, so the land drawn fills the cells that a tap finds it on.
 */
export const LAKE_SIZES = [
  [2, 2],
  [4, 4],
  [6, 4],
];

const NAME_START = ["Ald", "Bren", "Cor", "Dun", "Eld", "Fen", "Gar", "Hal", "Isen", "Jor", "Kel", "Lor", "Mar", "Nor"];
const NAME_END = ["ric", "wyn", "mund", "gar", "helm", "bert", "dis", "wen", "ulf", "ard", "ric", "oth"];
const TAGS = ["OAK", "ASH", "ELM", "YEW", "FIR", ""];

/**
 * Occupied cells, so that elements never overlap one another and trees keep off them.
 */
class Occupancy {
  /** @param {Rect} bounds */
  constructor(bounds) {
    this.bounds = bounds;
    this.width = bounds.maxX - bounds.minX + 1;
    this.cells = new Uint8Array(this.width * (bounds.maxY - bounds.minY + 1));
  }

  /** @param {Rect} rect @param {number} [margin] */
  free(rect, margin = 0) {
    const b = this.bounds;
    if (rect.minX < b.minX + 1 || rect.minY < b.minY + 1 || rect.maxX > b.maxX - 1 || rect.maxY > b.maxY - 1)
      return false;
    for (let y = Math.max(b.minY, rect.minY - margin); y <= Math.min(b.maxY, rect.maxY + margin); ++y) {
      for (let x = Math.max(b.minX, rect.minX - margin); x <= Math.min(b.maxX, rect.maxX + margin); ++x) {
        if (this.cells[(y - b.minY) * this.width + (x - b.minX)]) return false;
      }
    }
    return true;
  }

  /** @param {Rect} rect */
  take(rect) {
    const b = this.bounds;
    for (let y = rect.minY; y <= rect.maxY; ++y) {
      for (let x = rect.minX; x <= rect.maxX; ++x) this.cells[(y - b.minY) * this.width + (x - b.minX)] = 1;
    }
  }
}

/** @param {Rect} rect @param {number} x @param {number} y */
function inside(rect, x, y) {
  return rect.minX <= x && x <= rect.maxX && rect.minY <= y && y <= rect.maxY;
}

/**
 * Makes the kingdom from its seed: the same seed gives the same kingdom. Grassland with mountains, lakes, forests,
 * monsters, resource tiles, encampments and castles; a volcanic region with lava lakes, volcanoes and its own
 * monsters among burnt trees; a desert with sand mountains, skulls and skeletons among thorny trees; the centre
 * in the middle. It is busier within `busyRadius` of `busyAt`, where the players' castles stand.
 * @param {{seed: number, bounds: Rect, busyAt: {x: number, y: number}, busyRadius: number,
 *   keepFree: Array<{x: number, y: number}>}} options
 * @returns {GeneratedKingdom}
 */
export function generateKingdom({ seed, bounds, busyAt, busyRadius, keepFree }) {
  const random = new Random(seed);
  const occupied = new Occupancy(bounds);
  const width = bounds.maxX - bounds.minX + 1;
  const height = bounds.maxY - bounds.minY + 1;
  /** @param {number} fx @param {number} fy @param {number} fw @param {number} fh */
  const region = (fx, fy, fw, fh) => ({
    minX: bounds.minX + Math.floor(width * fx),
    minY: bounds.minY + Math.floor(height * fy),
    maxX: bounds.minX + Math.floor(width * (fx + fw)) - 1,
    maxY: bounds.minY + Math.floor(height * (fy + fh)) - 1,
  });
  const volcanic = region(0.06, 0.64, 0.3, 0.3);
  const desert = region(0.64, 0.06, 0.3, 0.3);
  const centre = {
    x: bounds.minX + Math.trunc((bounds.maxX - bounds.minX) / 2),
    y: bounds.minY + Math.trunc((bounds.maxY - bounds.minY) / 2),
  };

  // The players' cells and the centre's row and column stay free.
  for (const cell of keepFree)
    occupied.take({ minX: cell.x - 1, minY: cell.y - 1, maxX: cell.x + 1, maxY: cell.y + 1 });

  /** @type {GeneratedElement[]} */
  const elements = [];
  let serial = 0;
  /**
   * @param {string} kind
   * @param {Rect} rect
   * @param {Partial<GeneratedElement>} [more]
   */
  const add = (kind, rect, more = {}) => {
    occupied.take(rect);
    const element = {
      id: `kv_${(++serial).toString(36).padStart(5, "0")}`,
      kind,
      ...rect,
      centerX: rect.minX + Math.trunc((rect.maxX - rect.minX) / 2),
      centerY: rect.minY + Math.trunc((rect.maxY - rect.minY) / 2),
      ...more,
    };
    elements.push(element);
    return element;
  };
  add("center", { minX: centre.x - 1, minY: centre.y - 1, maxX: centre.x + 1, maxY: centre.y + 1 });

  /** A free rectangle of the size, somewhere in `area`, near `near` when given; none after many tries. */
  /**
   * @param {Rect} area
   * @param {number} w cells across
   * @param {number} h
   * @param {{x: number, y: number, r: number}} [near]
   * @returns {Rect | undefined}
   */
  const spot = (area, w, h, near) => {
    for (let attempt = 0; attempt < 40; ++attempt) {
      const x = near
        ? random.int(Math.max(area.minX, near.x - near.r), Math.min(area.maxX, near.x + near.r))
        : random.int(area.minX, area.maxX);
      const y = near
        ? random.int(Math.max(area.minY, near.y - near.r), Math.min(area.maxY, near.y + near.r))
        : random.int(area.minY, area.maxY);
      const rect = { minX: x, minY: y, maxX: x + w - 1, maxY: y + h - 1 };
      if (rect.maxX > area.maxX || rect.maxY > area.maxY) continue;
      if (rect.minX <= centre.x && centre.x <= rect.maxX) continue;
      if (rect.minY <= centre.y && centre.y <= rect.maxY) continue;
      if (occupied.free(rect, 1)) return rect;
    }
    return undefined;
  };
  /** @param {Rect} rect */
  const zoneOf = (rect) =>
    inside(volcanic, rect.minX, rect.minY) && inside(volcanic, rect.maxX, rect.maxY)
      ? "volcanic"
      : inside(desert, rect.minX, rect.minY) && inside(desert, rect.maxX, rect.maxY)
        ? "desert"
        : inside(volcanic, rect.maxX, rect.maxY) ||
            inside(volcanic, rect.minX, rect.minY) ||
            inside(desert, rect.maxX, rect.maxY) ||
            inside(desert, rect.minX, rect.minY)
          ? "edge"
          : "grass";
  const name = () =>
    `${NAME_START[random.int(0, NAME_START.length - 1)]}${NAME_END[random.int(0, NAME_END.length - 1)]}`;

  /**
   * Places `count` of a kind in an area.
   * @param {number} count
   * @param {Rect} area
   * @param {string} zone
   * @param {() => [string, number, number, Partial<GeneratedElement>]} make kind, width, height, more
   * @param {{x: number, y: number, r: number}} [near]
   */
  const scatter = (count, area, zone, make, near) => {
    for (let i = 0; i < count; ++i) {
      const [kind, w, h, more] = make();
      const rect = spot(area, w, h, near);
      if (rect && zoneOf(rect) === zone) add(kind, rect, more);
    }
  };
  const level = () => random.int(1, 8);
  const monster = (/** @type {string} */ kind) => () => {
    const size = random.int(3, 5);
    return /** @type {[string, number, number, Partial<GeneratedElement>]} */ ([
      kind,
      size,
      size,
      { monster: MONSTERS[random.int(0, MONSTERS.length - 1)], level: level() },
    ]);
  };
  const tile = () => {
    const resource = RESOURCES[random.int(0, RESOURCES.length - 1)];
    const tileLevel = random.int(1, 5);
    return /** @type {[string, number, number, Partial<GeneratedElement>]} */ ([
      "resource_tiles",
      1,
      1,
      { resource, level: tileLevel, totalResource: tileLevel * 12000 + random.int(0, 40) * 100 },
    ]);
  };
  const lake = () => {
    const [w, h] = LAKE_SIZES[random.int(0, LAKE_SIZES.length - 1)];
    return /** @type {[string, number, number, Partial<GeneratedElement>]} */ (["lakes", w + 1, h + 1, {}]);
  };
  // Drawn (max - min) across on its centre cell, so an odd number of cells: mostly 3, one in three 5.
  const hill = (/** @type {string} */ kind) => () => {
    const size = random.int(2, 4) < 4 ? 3 : 5;
    return /** @type {[string, number, number, Partial<GeneratedElement>]} */ ([kind, size, size, {}]);
  };
  const single = (/** @type {string} */ kind) => () =>
    /** @type {[string, number, number, Partial<GeneratedElement>]} */ ([kind, 1, 1, {}]);
  const castle = () =>
    /** @type {[string, number, number, Partial<GeneratedElement>]} */ ([
      "user",
      1,
      1,
      {
        npc: {
          name: name(),
          tag: TAGS[random.int(0, TAGS.length - 1)],
          level: random.int(1, 20),
          skin: random.int(0, 1),
          smoking: random.chance(0.05),
        },
      },
    ]);

  const busy = { x: busyAt.x, y: busyAt.y, r: busyRadius };
  /** How many of a kind: one for every `cellsEach` cells of the area. */
  const per = (/** @type {Rect} */ area, /** @type {number} */ cellsEach) =>
    Math.round(((area.maxX - area.minX + 1) * (area.maxY - area.minY + 1)) / cellsEach);
  // Around the players first, so that their neighbourhood is full.
  scatter(10, bounds, "grass", monster("monsters"), busy);
  scatter(26, bounds, "grass", tile, busy);
  scatter(6, bounds, "grass", lake, busy);
  scatter(10, bounds, "grass", hill("mountains"), busy);
  scatter(5, bounds, "grass", single("encampment"), busy);
  scatter(12, bounds, "grass", castle, busy);
  // Then the whole kingdom.
  scatter(per(bounds, 500), bounds, "grass", monster("monsters"));
  scatter(per(bounds, 160), bounds, "grass", tile);
  scatter(per(bounds, 700), bounds, "grass", lake);
  scatter(per(bounds, 300), bounds, "grass", hill("mountains"));
  scatter(per(bounds, 1200), bounds, "grass", single("encampment"));
  scatter(per(bounds, 260), bounds, "grass", castle);
  scatter(per(volcanic, 350), volcanic, "volcanic", monster("volcanicmonsters"));
  scatter(per(volcanic, 220), volcanic, "volcanic", () => {
    const w = random.int(2, 4) < 4 ? 2 : 4;
    const h = random.int(2, 4) < 4 ? 2 : 4;
    return ["lava_lakes", w + 1, h + 1, {}];
  });
  // A volcano is drawn at its own size on its one cell.
  scatter(per(volcanic, 400), volcanic, "volcanic", single("volcano"));
  scatter(per(volcanic, 250), volcanic, "volcanic", tile);
  scatter(per(desert, 350), desert, "desert", monster("desertmonsters"));
  scatter(per(desert, 200), desert, "desert", hill("sand_mountains"));
  scatter(per(desert, 260), desert, "desert", single("skulls"));
  scatter(per(desert, 260), desert, "desert", single("skeletons"));
  scatter(per(desert, 250), desert, "desert", tile);

  // Trees: small rectangles that keep off the elements and one another; burnt in the volcanic region, thorny in
  // the desert.
  /** @type {Array<Rect & {id: string, kind: string}>} */
  const trees = [];
  /** @param {number} count @param {{x: number, y: number, r: number}} [near] */
  const forest = (count, near) => {
    for (let i = 0; i < count; ++i) {
      const rect = spot(bounds, random.int(1, 4), random.int(1, 4), near);
      if (!rect) continue;
      const zone = zoneOf(rect);
      if (zone === "edge") continue;
      occupied.take(rect);
      const kind = zone === "volcanic" ? "burnt_trees" : zone === "desert" ? "throny_trees" : "trees";
      trees.push({ id: `tr_${(trees.length + 1).toString(36).padStart(5, "0")}`, kind, ...rect });
    }
  };
  forest(120, busy);
  forest(per(bounds, 40));
  return { bounds, volcanic, desert, elements, trees };
}
