import { ok, pageNumber, pageOf, refuse, requirePlayer } from "../answers.js";
import { KINGDOM, onMap } from "../kingdom.js";

export const name = "bookmarks";

export const BAD_CELL = "That place is not in the kingdom.";
export const BAD_KINGDOM = "That kingdom is not yours.";
export const NO_SUCH_BOOKMARK = "That bookmark does not exist.";
export const TOO_MANY = "You have too many bookmarks.";

const MAX_BOOKMARKS = 200;
const MAX_NAME = 60;
const MAX_PAGE_SIZE = 100;

/**
 * @typedef {Object} Bookmark
 * @property {string} _id
 * @property {string} user_id
 * @property {string} kingdom_id
 * @property {number} x
 * @property {number} y
 * @property {string} name
 * @property {string} createdAt
 * @property {string} updatedAt
 * @property {number} __v
 */

/** @param {unknown} text */
function cellOf(text) {
  return typeof text === "string" && /^-?\d{1,6}$/.test(text.trim()) ? Number(text) : NaN;
}

/**
 * @param {import("../state.js").State} state
 * @param {string} playerId
 * @returns {Bookmark[]}
 */
function marksOf(state, playerId) {
  /** @type {{serial: number, byPlayer: Record<string, Bookmark[]>}} */
  const all = state.slice("bookmarks", () => ({ serial: 0, byPlayer: {} }));
  all.byPlayer[playerId] ??= [];
  return all.byPlayer[playerId];
}

/**
 * Adds a bookmark and answers it.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 * @param {{x: number, y: number, name: string}} mark
 * @param {number} now Clock ms.
 */
export function addBookmark(state, playerId, { x, y, name }, now) {
  /** @type {{serial: number, byPlayer: Record<string, Bookmark[]>}} */
  const all = state.slice("bookmarks", () => ({ serial: 0, byPlayer: {} }));
  all.serial += 1;
  const at = new Date(now).toISOString();
  /** @type {Bookmark} */
  const mark = {
    _id: `bm${all.serial}`,
    user_id: playerId,
    kingdom_id: KINGDOM.id,
    x,
    y,
    name,
    createdAt: at,
    updatedAt: at,
    __v: 0,
  };
  marksOf(state, playerId).push(mark);
  state.changed();
  return mark;
}

/**
 * Bookmarks: each player's named cells in the kingdom, listed oldest first a page at a time, added one by one and
 * deleted by id (several ids may come, separated by commas). A player reaches only their own.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, seed }) {
  app.get("/api/auth/getbookmarkedlocation", (req, res) => {
    const player = requirePlayer(req);
    const size = Number(req.query.pagesize);
    const kingdom = req.query.kingdom_id;
    const marks = kingdom === KINGDOM.id ? marksOf(state, player.id) : [];
    const { items } = pageOf(
      marks,
      pageNumber(req),
      Number.isInteger(size) && size >= 1 ? Math.min(size, MAX_PAGE_SIZE) : 10,
    );
    ok(res, { data: items, total: marks.length });
  });

  app.post("/api/auth/bookmarktolocation", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const x = cellOf(form.x);
    const y = cellOf(form.y);
    if (!onMap(x, y)) return refuse(res, BAD_CELL);
    if (form.kingdom_id !== KINGDOM.id) return refuse(res, BAD_KINGDOM);
    if (marksOf(state, player.id).length >= MAX_BOOKMARKS) return refuse(res, TOO_MANY);
    const name = typeof form.name === "string" ? form.name.trim().slice(0, MAX_NAME) : "";
    ok(res, { data: addBookmark(state, player.id, { x, y, name }, clock.now()) });
  });

  app.post("/api/auth/deletebookmarkedlocations", (req, res) => {
    const player = requirePlayer(req);
    /** @type {string} */
    const text = typeof req.body?.bookmarklocation_ids === "string" ? req.body.bookmarklocation_ids : "";
    const ids = text
      .split(",")
      .map((id) => id.trim())
      .filter((id) => id !== "");
    const marks = marksOf(state, player.id);
    if (ids.length === 0 || !ids.every((id) => marks.some((mark) => mark._id === id))) {
      return refuse(res, NO_SUCH_BOOKMARK);
    }
    const kept = marks.filter((mark) => !ids.includes(mark._id));
    marks.splice(0, marks.length, ...kept);
    state.changed();
    ok(res);
  });

  seed.add("bookmarks", ({ veteran }) => {
    addBookmark(state, veteran.id, { x: 259, y: 315, name: "[ASH] Torvald" }, clock.now());
    addBookmark(state, veteran.id, { x: 250, y: 250, name: "Centre road" }, clock.now());
  });
}
