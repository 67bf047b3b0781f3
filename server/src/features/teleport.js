import { ok, refuse, requirePlayer } from "../answers.js";
import { accountOf } from "../accounts.js";
import { grantItems, takeItems } from "../items.js";
import { admitsCastle, KINGDOM, kingdomOf } from "../kingdom.js";
import { changeStock } from "../resources.js";
import { SHOP_ITEMS, shopItem } from "../statics/shop.js";
import { pushResources } from "./resources.js";

export const name = "teleport";

export const BAD_TYPE = "That is not a way to teleport.";
export const BAD_CELL = "Your castle cannot stand there.";
export const TAKEN_CELL = "Another castle stands there.";
export const BAD_KINGDOM = "That kingdom is not yours.";
export const NO_VOUCHER = "You have no writ of passage.";
export const NOT_A_VOUCHER = "That item does not teleport a castle.";
export const NOT_ENOUGH = "You cannot pay for a writ of passage.";
export const MARCHES_OUT = "You can't attack as marches are out from your castle !";
export const NO_ROOM = "There is no free place in the kingdom.";

const VOUCHER = "EliteTeleport";
/** The march states of the player's own troops still out: going, and fighting. */
const OUT = [1, 4];
const RANDOM_TRIES = 2000;

/** @param {unknown} text */
function cellOf(text) {
  return typeof text === "string" && /^\d{1,6}$/.test(text.trim()) ? Number(text) : NaN;
}

/**
 * Teleport: the castle moves to a free cell that admits a castle, paid with an "EliteTeleport" writ that the
 * player uses ("use") or buys at its price ("buy"), or to a free cell the server draws ("random", free). Marches
 * coming at the old cell end with the move; the player's own marches still out refuse it. A tree the castle lands
 * in is cleared. Every move tells the map.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, random, seed, log }) {
  const kingdom = kingdomOf(state);

  /** @param {string} playerId */
  const marchesOut = (playerId) => {
    const home = accountOf(state, playerId);
    return kingdom
      .marchesTouching(home.x, home.y)
      .some((march) => march.owner === playerId && OUT.includes(march.state));
  };

  /** @param {string} playerId @param {number} x @param {number} y */
  const move = (playerId, x, y) => {
    const home = accountOf(state, playerId);
    for (const march of kingdom.marchesTouching(home.x, home.y)) {
      if (march.owner !== playerId) kingdom.endMarch(march.id);
    }
    kingdom.moveCastle(playerId, x, y);
    // The castle clears the forest it lands in, whichever way it came and whatever tree the client named.
    const tree = kingdom.treeAt(x, y);
    if (tree) kingdom.clearTree(tree.id);
    kingdom.changed();
    log.info(`${playerId} teleported to ${x}, ${y}`);
  };

  const randomCell = () => {
    for (let i = 0; i < RANDOM_TRIES; ++i) {
      const x = random.int(KINGDOM.minX + 1, KINGDOM.maxX - 1);
      const y = random.int(KINGDOM.minY + 1, KINGDOM.maxY - 1);
      if (admitsCastle(x, y) && kingdom.isFreeCell(x, y)) return { x, y };
    }
    return undefined;
  };

  app.post("/api/auth/updateowncoordinates", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    if (form.type === "random") {
      const cell = randomCell();
      if (!cell) return refuse(res, NO_ROOM);
      move(player.id, cell.x, cell.y);
      return ok(res, { x_axis: String(cell.x), y_axis: String(cell.y) });
    }
    if (form.type !== "manual") return refuse(res, BAD_TYPE);
    const x = cellOf(form.x_axis);
    const y = cellOf(form.y_axis);
    if (form.kingdom_id !== KINGDOM.id) return refuse(res, BAD_KINGDOM);
    if (!admitsCastle(x, y)) return refuse(res, BAD_CELL);
    if (!kingdom.isFreeCell(x, y)) return refuse(res, TAKEN_CELL);
    if (marchesOut(player.id)) return refuse(res, MARCHES_OUT);
    const item = shopItem(typeof form.shop_id === "string" ? form.shop_id : "");
    if (!item || item.subsub_category !== VOUCHER) return refuse(res, NOT_A_VOUCHER);
    if (form.shop_type === "use") {
      if (!takeItems(state, player.id, item._id, 1)) return refuse(res, NO_VOUCHER);
    } else if (form.shop_type === "buy") {
      const coins = item.category === "Alliance";
      if (!changeStock(state, player.id, coins ? "legend_coins" : "gold", -item.price)) return refuse(res, NOT_ENOUGH);
      res.on("finish", () => pushResources(player.id));
    } else {
      return refuse(res, BAD_TYPE);
    }
    move(player.id, x, y);
    ok(res, { x_axis: String(x), y_axis: String(y) });
  });

  seed.add("teleport", ({ veteran }) => {
    const writ = SHOP_ITEMS.find((row) => row.subsub_category === VOUCHER && row.category === "Shop");
    if (writ) grantItems(state, veteran.id, writ._id, 2);
  });
}
