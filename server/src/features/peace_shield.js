import { ok, refuse, requirePlayer } from "../answers.js";
import { grantItems, takeItems } from "../items.js";
import { SHOP_ITEMS, shopItem } from "../statics/shop.js";
import { kingdomOf } from "../kingdom.js";

export const name = "peace_shield";

export const NOT_A_SHIELD = "That item does not raise a peace shield.";
export const NO_SHIELD_ITEM = "You have no such peace shield.";
export const SHIELD_UP = "Your peace shield is already up.";
export const SHIELD_ON = "A peace shield has been raised.";
export const SHIELD_OFF = "Your peace shield has ended.";

const KIND = "PeaceShield";

/**
 * Ends the player's peace shield early, as an attack the player sends does: its timer goes and the owner hears that
 * it ended, as at its natural end. Answers whether a shield stood.
 * @param {Pick<import("../context.js").FeatureContext, "state" | "timers" | "sockets">} context
 * @param {string} playerId
 */
export function breakShield({ state, timers, sockets }, playerId) {
  const kingdom = kingdomOf(state);
  const timer = timers.list({ owner: playerId, kind: KIND })[0];
  if (!timer && !kingdom.flagsOf(playerId).shield) return false;
  if (timer) timers.cancel(timer.id);
  kingdom.setFlags(playerId, { shield: 0 });
  sockets.push(playerId, "informedtoowneraboutpeacesheildwhenitsoff", {
    _id: timer?.id ?? "",
    user_id: playerId,
    message: SHIELD_OFF,
    timer_id: timer?.id ?? "",
  });
  kingdom.changed();
  return true;
}
const ITEM = "PeaceSheild";

/**
 * The peace shield: a "PeaceSheild" item raises one on the player's castle for the item's seconds, one at a time.
 * Raising it tells everyone (their maps show the dome); its end tells the owner alone, with the shield's timer id.
 * With no shield, the running-shield request still succeeds, with no shield in it.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, io, state, timers, sockets, seed, log }) {
  const kingdom = kingdomOf(state);
  /** @param {string} playerId */
  const running = (playerId) => timers.list({ owner: playerId, kind: KIND })[0];
  /** @param {import("../timers.js").Timer} timer */
  const record = (timer) => ({
    execution_time: timers.executed(timer),
    _id: timer.id,
    user_id: timer.owner,
    total_time: timer.total,
    state: 1,
    Created_date: new Date(timer.start).toISOString(),
    __v: 0,
  });

  timers.onComplete(KIND, (timer) => {
    kingdom.setFlags(timer.owner, { shield: 0 });
    sockets.push(timer.owner, "informedtoowneraboutpeacesheildwhenitsoff", {
      _id: timer.id,
      user_id: timer.owner,
      message: SHIELD_OFF,
      timer_id: timer.id,
    });
    kingdom.changed();
  });

  app.post("/api/auth/scheduleforpeacesheild", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const item = shopItem(typeof form.shop_id === "string" ? form.shop_id : "");
    if (!item || item.subsub_category !== ITEM || form.type !== "use") return refuse(res, NOT_A_SHIELD);
    if (running(player.id)) return refuse(res, SHIELD_UP);
    if (!takeItems(state, player.id, item._id, 1)) return refuse(res, NO_SHIELD_ITEM);
    // The shield lasts what the item grants, whatever length the client names.
    const timer = timers.add({ kind: KIND, owner: player.id, seconds: item.quantity });
    kingdom.setFlags(player.id, { shield: 1 });
    io.emit("informedtoallaboutpeacesheildwhenitson", { user_id: player.id, message: SHIELD_ON });
    kingdom.changed();
    log.info(`${player.id} raised a peace shield for ${item.quantity} s`);
    ok(res, { data: record(timer) });
  });

  app.get("/api/auth/togetrunningscheduleforpeacesheild", (req, res) => {
    const player = requirePlayer(req);
    const timer = running(player.id);
    ok(res, { data: timer ? record(timer) : {} });
  });

  seed.add("peace_shield", ({ veteran }) => {
    for (const shield of SHOP_ITEMS.filter((row) => row.subsub_category === ITEM && row.category === "Shop")) {
      grantItems(state, veteran.id, shield._id, 2);
    }
  });
}
