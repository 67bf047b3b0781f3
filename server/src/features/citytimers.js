import { ok, refuse, requirePlayer } from "../answers.js";
import { takeItems } from "../items.js";
import { shopItem } from "../statics/shop.js";

export const name = "citytimers";

/**
 * The kinds of timer that run in the city, named as the speed-up answer's `timer_type` names them; a feature that
 * starts such a timer uses this name as the timer's kind.
 */
export const CITY_TIMER_TYPES = /** @type {const} */ ([
  "traintroop",
  "TroopHeal",
  "UserResearch",
  "Building",
  "Forging",
]);

/** What the client's cancel button sends as `type`, and the kind of timer each may cancel. */
export const CANCEL_TYPES = /** @type {const} */ ({
  Researching: "UserResearch",
  TroopTraining: "traintroop",
  BuildingConstruction: "Building",
});

export const TIMER_NOT_FOUND = "This timer is not running.";
export const NOT_A_SPEED_UP = "This item cannot speed up a timer.";
export const BAD_QUANTITY = "The quantity is not valid.";
export const NOT_ENOUGH_ITEMS = "You do not have enough of this item.";
export const CANNOT_CANCEL = "This timer cannot be cancelled.";

const MAX_QUANTITY = 10000;

/**
 * Speeding up and cancelling the city's timers, on the one timer table. A speed-up spends the player's items of
 * the kind "SpeedUp" and answers the timer's new times; when that finishes the timer, its completion push follows
 * the answer. A player reaches only their own timers.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, timers, log }) {
  /** @param {import("express").Request} req @param {import("../players.js").Player} player */
  const ownTimer = (req, player) => {
    const id = typeof req.body?.timer_id === "string" ? req.body.timer_id : "";
    const timer = id === "" ? undefined : timers.get(id);
    if (!timer || timer.owner !== player.id) {
      log.warn(`${req.path} of ${player.id} names no timer of theirs ("${id.slice(0, 40)}"); skipped`);
      return undefined;
    }
    return timer;
  };

  app.post("/api/auth/speedupcitytimers", (req, res) => {
    const player = requirePlayer(req);
    const timer = ownTimer(req, player);
    if (!timer || !CITY_TIMER_TYPES.includes(/** @type {any} */ (timer.kind))) return refuse(res, TIMER_NOT_FOUND);
    const item = shopItem(typeof req.body.shop_id === "string" ? req.body.shop_id : "");
    if (!item || item.subsub_category !== "SpeedUp") return refuse(res, NOT_A_SPEED_UP);
    const text = typeof req.body.quantity === "string" ? req.body.quantity.trim() : "";
    const quantity = /^\d+$/.test(text) ? Number(text) : NaN;
    if (!(quantity >= 1 && quantity <= MAX_QUANTITY)) return refuse(res, BAD_QUANTITY);
    if (!takeItems(state, player.id, item._id, quantity)) return refuse(res, NOT_ENOUGH_ITEMS);
    timers.shorten(timer.id, item.quantity * quantity);
    res.on("finish", () => timers.tick());
    ok(res, {
      timer_id: timer.id,
      total_time: timer.total,
      execution_time: timers.executed(timer),
      timer_type: timer.kind,
    });
  });

  app.post("/api/auth/canceltoanyaction", (req, res) => {
    const player = requirePlayer(req);
    const timer = ownTimer(req, player);
    if (!timer) return refuse(res, TIMER_NOT_FOUND);
    const type = /** @type {keyof typeof CANCEL_TYPES} */ (req.body.type);
    if (!Object.hasOwn(CANCEL_TYPES, type) || CANCEL_TYPES[type] !== timer.kind) return refuse(res, CANNOT_CANCEL);
    timers.abandon(timer.id);
    ok(res, { timer_id: timer.id });
  });
}
