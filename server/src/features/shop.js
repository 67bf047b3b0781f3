import { ok, refuse, requirePlayer } from "../answers.js";
import { grantItems, itemsOf, takeItems } from "../items.js";
import { changeStock, resourceRecord } from "../resources.js";
import { SHOP_ITEMS, shopItem, shopItemTable } from "../statics/shop.js";

export const name = "shop";

export const NO_SUCH_ITEM = "This item is not sold.";
export const BAD_QUANTITY = "The quantity is not valid.";
export const WRONG_SHOP = "This item is not sold in that shop.";
export const NOT_ENOUGH_GOLD = "You do not have enough gold.";
export const NOT_ENOUGH_COINS = "You do not have enough legend coins.";
export const NOT_ENOUGH_ITEMS = "You do not have enough of this item.";
export const NOT_USED_SO = "This item is not used this way.";

const MAX_QUANTITY = 100;

/** The stock that a resource item adds to. */
const RESOURCE_KINDS = /** @type {const} */ ({
  Food: "food",
  Wood: "wood",
  Stone: "stone",
  Ore: "ore",
  Silver: "silver",
});

/** The building each boost lights, as the active boost names it. */
const BOOST_BUILDINGS = /** @type {const} */ ({
  FarmBoost: "Farm",
  LoggingCampBoost: "LoggingCamp",
  StoneBoost: "Quarry",
  OreBoost: "Mine",
  SilverBoost: "Villa",
  AttackBonus: "Stronghold",
  DefenceBonus: "Stronghold",
});

/** @param {unknown} text */
function quantityOf(text) {
  const value = typeof text === "string" && /^\d+$/.test(text.trim()) ? Number(text) : NaN;
  return value >= 1 && value <= MAX_QUANTITY ? value : NaN;
}

/**
 * The shop: buying items for gold (the "Shop" catalogue) or legend coins ("Alliance"), the player's owned items,
 * using them, and the shop boosts that a used boost item starts. Every spend or gain pushes the full resource
 * record.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, timers, sockets, log }) {
  const table = shopItemTable().data;
  /** @param {string} id */
  const entry = (id) => table.find((row) => row._id === id);
  /** @param {string} playerId */
  const pushResources = (playerId) =>
    sockets.push(playerId, "getresources", resourceRecord(state, playerId, clock.now()));

  app.get("/api/auth/list_purchased_shop_items", (req, res) => {
    const player = requirePlayer(req);
    const owned = itemsOf(state, player.id);
    const data = Object.entries(owned).flatMap(([shopId, count]) => {
      const row = entry(shopId);
      if (!row) return [];
      return [
        {
          _id: `owned_${player.id}_${shopId}`,
          totalitems: count,
          Created_date: row.Created_date,
          user_id: player.id,
          shop_id: shopId,
          status: 1,
          category: row.category,
          sub_category: row.sub_category,
          subsub_category: row.subsub_category,
          name: row.name,
          description: row.description,
          quantity: row.quantity,
          consumable: row.consumable,
          is_directly_used: row.is_directly_used,
        },
      ];
    });
    ok(res, { data });
  });

  app.post("/api/auth/purchase_shop_item", (req, res) => {
    const player = requirePlayer(req);
    const row = entry(typeof req.body?.shop_id === "string" ? req.body.shop_id : "");
    if (!row) return refuse(res, NO_SUCH_ITEM);
    const quantity = quantityOf(req.body.quantity);
    if (Number.isNaN(quantity)) return refuse(res, BAD_QUANTITY);
    if (req.body.type === "buy") {
      if (req.body.shoptype !== row.category) return refuse(res, WRONG_SHOP);
      const coins = row.category === "Alliance";
      if (!changeStock(state, player.id, coins ? "legend_coins" : "gold", -row.price * quantity)) {
        return refuse(res, coins ? NOT_ENOUGH_COINS : NOT_ENOUGH_GOLD);
      }
      grantItems(state, player.id, row._id, quantity);
      ok(res, { data: { shop_id: row._id, totalitems: itemsOf(state, player.id)[row._id] } });
      res.on("finish", () => pushResources(player.id));
      return;
    }
    if (req.body.type !== "use") return refuse(res, NOT_USED_SO);
    const kind = row.subsub_category;
    const boost = Object.hasOwn(BOOST_BUILDINGS, kind);
    if (!row.is_directly_used && !boost) return refuse(res, NOT_USED_SO);
    if (boost && quantity !== 1) return refuse(res, BAD_QUANTITY);
    if (!takeItems(state, player.id, row._id, quantity)) return refuse(res, NOT_ENOUGH_ITEMS);
    if (Object.hasOwn(RESOURCE_KINDS, kind)) {
      changeStock(
        state,
        player.id,
        RESOURCE_KINDS[/** @type {keyof typeof RESOURCE_KINDS} */ (kind)],
        row.quantity * quantity,
      );
    }
    if (boost) {
      timers.add({
        kind: "ShopBoost",
        owner: player.id,
        seconds: row.quantity,
        payload: {
          boost_type: kind,
          boost_resource: BOOST_BUILDINGS[/** @type {keyof typeof BOOST_BUILDINGS} */ (kind)],
          shop_id: row._id,
        },
      });
    }
    ok(res, { data: { shop_id: row._id, totalitems: itemsOf(state, player.id)[row._id] ?? 0 } });
    res.on("finish", () => pushResources(player.id));
  });

  app.get("/api/auth/allactiveshopboost", (req, res) => {
    const player = requirePlayer(req);
    const data = timers.list({ owner: player.id, kind: "ShopBoost" }).map((timer) => ({
      execution_time: timers.executed(timer),
      total_time: timer.total,
      state: 0,
      Created_date: new Date(timer.start).toISOString(),
      _id: timer.id,
      user_id: player.id,
      boost_type: timer.payload.boost_type,
      boost_resource: timer.payload.boost_resource,
      shop_id: timer.payload.shop_id,
      __v: 0,
    }));
    ok(res, { data });
  });

  timers.onComplete("ShopBoost", (timer) => {
    sockets.push(timer.owner, "boostexpirationupdate", {
      success: true,
      message: "",
      boost_type: timer.payload.boost_type,
      boost_resource: timer.payload.boost_resource,
      timer_id: timer.id,
      shop_id: timer.payload.shop_id,
      plot_id: [],
    });
  });

  if (SHOP_ITEMS.some((row) => !shopItem(row._id))) log.warn("shop: the catalogue has a repeated id");
}
