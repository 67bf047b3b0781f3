import { ok, refuse, requirePlayer } from "../answers.js";
import { changeStock, resourceRecord } from "../resources.js";
import { vipTable } from "../statics/vip.js";

export const name = "vip";

export const NO_SUCH_PACK = "This VIP pack does not exist.";
export const NOT_ENOUGH_GOLD = "You do not have enough gold.";

/** VIP can be bought at most this far ahead. */
export const MAX_VIP_SECONDS = 30 * 86400;

/**
 * VIP: the points a player has gathered, the level they reach, and the validity that a subscription pack starts or
 * extends (up to 30 days ahead). When it runs out the player hears "informvipstatus". Packs are paid in gold.
 * "vipupdate" is not pushed for a pack the client adds itself (the points would count twice).
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, timers, sockets, players, seed }) {
  /** @type {Record<string, {points: number, timer: string}>} */
  const saved = state.slice("vip", () => ({}));
  const table = vipTable();
  /** @param {string} playerId */
  const vipOf = (playerId) => (saved[playerId] ??= { points: 0, timer: "" });
  /** @param {number} points */
  const levelFor = (points) =>
    table.data.filter((row) => row.required_points <= points).reduce((top, row) => Math.max(top, row.level), 0);
  /** @param {string} playerId */
  const running = (playerId) => {
    const id = vipOf(playerId).timer;
    const timer = id ? timers.get(id) : undefined;
    return timer && timer.owner === playerId ? timer : undefined;
  };
  /** @param {import("express").Request} req @param {string} type */
  const packOf = (req, type) =>
    table.vippointsubshop.find((pack) => pack._id === req.body?.vippoint_id && pack.type === type);
  /** @param {string} playerId */
  const pushResources = (playerId) =>
    sockets.push(playerId, "getresources", resourceRecord(state, playerId, clock.now()));
  /** @param {string} playerId */
  const record = (playerId) => {
    const vip = vipOf(playerId);
    const timer = running(playerId);
    return {
      activation_status: timer ? 1 : 0,
      execution_time: timer ? timers.executed(timer) : 0,
      Created_date: new Date(timer?.start ?? clock.now()).toISOString(),
      updated_date: new Date(clock.now()).toISOString(),
      _id: timer?.id ?? `vip_${playerId}`,
      user_id: playerId,
      vip_level: levelFor(vip.points),
      vip_points: vip.points,
      __v: 0,
      total_time: timer?.total ?? 0,
    };
  };

  players.extendLogin((player, answer) => {
    answer.is_vipactivated = running(player.id) ? 1 : 0;
    answer.vippoints = vipOf(player.id).points;
  });

  app.get("/api/auth/getrunningvipdetails", (req, res) => {
    const player = requirePlayer(req);
    ok(res, { data: record(player.id) });
  });

  app.post("/api/auth/add_vip_points", (req, res) => {
    const player = requirePlayer(req);
    const pack = packOf(req, "Point");
    if (!pack) return refuse(res, NO_SUCH_PACK);
    if (!changeStock(state, player.id, "gold", -pack.price)) return refuse(res, NOT_ENOUGH_GOLD);
    vipOf(player.id).points += pack.quantity;
    state.changed();
    ok(res, {
      data: { ...record(player.id), viplevel_id: `vip_${levelFor(vipOf(player.id).points)}`, expirydate: "" },
    });
    res.on("finish", () => pushResources(player.id));
  });

  app.post("/api/auth/activate_vip_level", (req, res) => {
    const player = requirePlayer(req);
    const pack = packOf(req, "Subscription");
    if (!pack) return refuse(res, NO_SUCH_PACK);
    if (!changeStock(state, player.id, "gold", -pack.price)) return refuse(res, NOT_ENOUGH_GOLD);
    const timer = running(player.id);
    const left = timer ? timers.remaining(timer) : 0;
    const seconds = Math.min(MAX_VIP_SECONDS, left + pack.quantity);
    if (timer) timers.cancel(timer.id);
    vipOf(player.id).timer = timers.add({ kind: "VipValidity", owner: player.id, seconds }).id;
    state.changed();
    ok(res);
    res.on("finish", () => pushResources(player.id));
  });

  timers.onComplete("VipValidity", (timer) => {
    if (vipOf(timer.owner).timer !== timer.id) return;
    vipOf(timer.owner).timer = "";
    state.changed();
    sockets.push(timer.owner, "informvipstatus", {});
  });

  seed.add("vip", ({ veteran, ally }) => {
    vipOf(veteran.id).points = 1500;
    vipOf(ally.id).points = 400;
    state.changed();
  });
}
