import { ok, refuse, requirePlayer } from "../../answers.js";
import { itemsOf, takeItems } from "../../items.js";
import { shopItem } from "../../statics/shop.js";
import { RETURN_TIMER, captivesOf } from "../captives.js";
import { GOING, RECALLING, marchEngineOf } from "./march.js";

export const name = "marchspeedup";

/** The pushes to the other party of a march that was sped up or recalled. */
export const SPEED_UP_NOTICE = "speedupinformtouser";
export const RECALL_NOTICE = "recallinformtouser";

export const NO_MARCH = "This march is not running.";
export const NOT_A_MARCH_SPEED_UP = "This item cannot speed up a march.";
export const NOT_A_RECALL = "This item cannot recall a march.";
export const NOT_ENOUGH_ITEMS = "You do not have enough of this item.";
export const CANNOT_RECALL = "This march cannot be recalled now.";

/**
 * The ten speed-up endpoints and the march families each serves. A family missing from every row is not sped up.
 * @type {Array<{path: string, families: string[]}>}
 */
export const SPEED_UP_ROUTES = [
  { path: "speedupscoutmarchtime", families: ["scout"] },
  { path: "speedupattackmarchtime", families: ["attack"] },
  { path: "speedupencampmenttime", families: ["encampment"] },
  { path: "speedupgrapresourcemarchtime", families: ["tile"] },
  { path: "speedupresourcedonationtime", families: ["resourceDonation"] },
  { path: "speeduptroopdonationtime", families: ["troopDonation"] },
  // A member's own march to the owner, and the rally's march that its members went with.
  { path: "speeduprallyjoinmarchtime", families: ["rallyjoin", "rally"] },
  { path: "speeduprallyattackmarchtime", families: ["rally"] },
  { path: "speedupmonsterattacktime", families: ["monster"] },
];
/** The freed hero's way home, which runs on the captives' own timer. */
export const HERO_RETURN_SPEED_UP = "speeduppardonmarchtimer";

/**
 * How each family is recalled: the word the client sends as `type`, the family's stage for the way home (its own
 * homecoming ends the recalled march), and the kind of recall the other party is told of (none: nobody waits).
 * @type {Record<string, {type: string, homeward: string, notice: string}>}
 */
export const RECALLS = {
  scout: { type: "Scouting", homeward: "homeward", notice: "ScoutRecalledStart" },
  attack: { type: "SoloAttack", homeward: "homeward", notice: "SoloAttackRecallStart" },
  monster: { type: "MonsterAttack", homeward: "homeward", notice: "MonsterAttackMarchRecallStop" },
  tile: { type: "GrapResource", homeward: "homeward", notice: "ResourceTileMarchRecallStop" },
  encampment: { type: "Encampment", homeward: "homeward", notice: "EncampmentRecallStop" },
  troopDonation: { type: "troopdonation", homeward: "homeward", notice: "TroopDonationRecallStart" },
  rallyjoin: { type: "RallyJoin", homeward: "homeward", notice: "RallyMemberRecallStart" },
  // Recalled carriers bring their load back: their own way home, not the one after a delivery.
  resourceDonation: { type: "resourcedonation", homeward: "recalledHome", notice: "ResourceDonationRecallStart" },
};

/**
 * Speeding up and recalling marches, each for one item of its kind ("MarchSpeed", "RecallTroops") that the player
 * owns. A speed-up takes its item's share off what is left of the running stage; a recall turns a march on its way
 * home from where it stands, as long as it took to get there. The other party of the march hears of either.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, timers, sockets, players, control, log } = context;
  const engine = marchEngineOf(context);
  const captives = captivesOf(state);

  /**
   * The item of that kind that the body names; a refusal's text otherwise.
   * @param {unknown} shopId @param {string} kind @param {string} refusal
   * @returns {{refusal: string} | {item: import("../../statics/shop.js").ShopItem}}
   */
  const itemOf = (shopId, kind, refusal) => {
    const item = shopItem(typeof shopId === "string" ? shopId : "");
    if (!item || item.subsub_category !== kind) return { refusal };
    return { item };
  };

  /** @param {string} owner @param {string} target */
  const otherParty = (owner, target) => (target !== owner && players.byId(target) ? target : undefined);

  /**
   * Takes the item's share off the running stage; answers the stage's times.
   * @param {import("./march.js").MarchRecord} march @param {number} percent
   */
  const shorten = (march, percent) => {
    const timer = timers.get(march.id);
    if (timer) timers.shorten(march.id, Math.max(1, Math.round((timers.remaining(timer) * percent) / 100)));
    const times = { total_time: march.stageLength, execution_time: engine.executed(march) };
    const other = otherParty(march.owner, march.target);
    if (other) {
      sockets.push(other, SPEED_UP_NOTICE, {
        attacker_id: march.owner,
        defender_id: march.target,
        message: "",
        ...times,
        total_return_time: march.total_return_time,
        return_time: march.state === GOING ? 0 : times.execution_time,
        timer_id: march.id,
        type: march.family,
      });
    }
    return times;
  };

  /**
   * Whether a cell lies on the march's way, within the box of its two ends.
   * @param {import("./march.js").MarchRecord} march @param {{x: number, y: number}} cell
   */
  const onTheWay = (march, cell) =>
    cell.x >= Math.min(march.from.x, march.to.x) &&
    cell.x <= Math.max(march.from.x, march.to.x) &&
    cell.y >= Math.min(march.from.y, march.to.y) &&
    cell.y <= Math.max(march.from.y, march.to.y);

  /**
   * Turns the march home from where it stands: the cell where the player saw it when that lies on its way, so that
   * its way home after a restart starts where the player's line turned; else the server's own reckoning.
   * @param {import("./march.js").MarchRecord} march @param {string} type
   * @param {{x: number, y: number}} [seen] Where the player saw it.
   * @returns {{refusal: string} | {times: {total_time: number, execution_time: number}}}
   */
  const recall = (march, type, seen = undefined) => {
    const way = Object.hasOwn(RECALLS, march.family) ? RECALLS[march.family] : undefined;
    if (!way || way.type !== type || march.state !== GOING) return { refusal: CANNOT_RECALL };
    const at = seen && onTheWay(march, seen) ? seen : engine.standing(march);
    const seconds = engine.executed(march);
    engine.next(march, { stage: way.homeward, state: RECALLING, seconds });
    march.recall_xy = at;
    state.changed();
    const times = { total_time: march.stageLength, execution_time: 0 };
    const other = otherParty(march.owner, march.target);
    if (other) {
      sockets.push(other, RECALL_NOTICE, {
        type: way.notice,
        timer_id: march.id,
        attacker_id: march.owner,
        defender_id: march.target,
        message: "",
        ...times,
        x: at.x,
        y: at.y,
      });
    }
    return { times };
  };

  /** @type {{list: Array<{id: string, members: string[]}>}} */
  const rallies = state.slice("rallies", () => ({ list: [] }));
  /**
   * Whether the player marches in this rally: its owner, or the owner of one of its members' marches. A rally's
   * march is the owner's, but each member that went with it may hurry it.
   * @param {import("./march.js").MarchRecord} march @param {string} playerId
   */
  const inRally = (march, playerId) => {
    if (march.family !== "rally") return false;
    const rally = rallies.list.find((each) => each.id === march.id);
    return rally !== undefined && rally.members.some((id) => engine.get(id)?.owner === playerId);
  };

  /** The player's own march under the body's id. @param {import("express").Request} req @param {string} playerId */
  const ownMarch = (req, playerId) => {
    const id = typeof req.body?.timer_id === "string" ? req.body.timer_id : "";
    const march = id === "" ? undefined : engine.get(id);
    if (!march || (march.owner !== playerId && !inRally(march, playerId))) {
      log.warn(`${req.path} of ${playerId} names no march of theirs ("${id.slice(0, 40)}"); skipped`);
      return undefined;
    }
    return march;
  };

  for (const route of SPEED_UP_ROUTES) {
    app.post(`/api/auth/${route.path}`, (req, res) => {
      const player = requirePlayer(req);
      const march = ownMarch(req, player.id);
      if (!march || !route.families.includes(march.family)) return refuse(res, NO_MARCH);
      const chosen = itemOf(req.body?.shop_id, "MarchSpeed", NOT_A_MARCH_SPEED_UP);
      if ("refusal" in chosen) return refuse(res, chosen.refusal);
      if (!takeItems(state, player.id, chosen.item._id, 1)) return refuse(res, NOT_ENOUGH_ITEMS);
      const times = shorten(march, chosen.item.affected_value);
      res.on("finish", () => timers.tick());
      ok(res, { data: { _id: march.id, ...times, state: march.state, user_id: march.owner, __v: 0 } });
    });
  }

  app.post(`/api/auth/${HERO_RETURN_SPEED_UP}`, (req, res) => {
    const player = requirePlayer(req);
    const id = typeof req.body?.timer_id === "string" ? req.body.timer_id : "";
    const captive = Object.hasOwn(captives, id) ? captives[id] : undefined;
    const timer = captive ? timers.get(id) : undefined;
    if (!captive || !timer || timer.kind !== RETURN_TIMER || ![captive.owner, captive.captor].includes(player.id)) {
      return refuse(res, NO_MARCH);
    }
    const chosen = itemOf(req.body?.shop_id, "MarchSpeed", NOT_A_MARCH_SPEED_UP);
    if ("refusal" in chosen) return refuse(res, chosen.refusal);
    if (!takeItems(state, player.id, chosen.item._id, 1)) return refuse(res, NOT_ENOUGH_ITEMS);
    timers.shorten(id, Math.max(1, Math.round((timers.remaining(timer) * chosen.item.affected_value) / 100)));
    const times = { total_time: timer.total, execution_time: timers.executed(timer) };
    const other = player.id === captive.owner ? captive.captor : captive.owner;
    if (other !== player.id) {
      sockets.push(other, SPEED_UP_NOTICE, {
        attacker_id: captive.captor,
        defender_id: captive.owner,
        message: "",
        ...times,
        total_return_time: times.total_time,
        return_time: times.execution_time,
        timer_id: id,
        type: "HeroReturn",
      });
    }
    res.on("finish", () => timers.tick());
    ok(res, { data: { _id: id, ...times, __v: 0 } });
  });

  app.post("/api/auth/recallfrommarching", (req, res) => {
    const player = requirePlayer(req);
    const march = ownMarch(req, player.id);
    if (!march) return refuse(res, NO_MARCH);
    const chosen = itemOf(req.body?.shop_id, "RecallTroops", NOT_A_RECALL);
    if ("refusal" in chosen) return refuse(res, chosen.refusal);
    if (!((itemsOf(state, player.id)[chosen.item._id] ?? 0) >= 1)) return refuse(res, NOT_ENOUGH_ITEMS);
    const x = Number(req.body?.x);
    const y = Number(req.body?.y);
    const seen = req.body?.x !== "" && req.body?.y !== "" && Number.isInteger(x) && Number.isInteger(y);
    const turned = recall(march, typeof req.body?.type === "string" ? req.body.type : "", seen ? { x, y } : undefined);
    if ("refusal" in turned) return refuse(res, turned.refusal);
    takeItems(state, player.id, chosen.item._id, 1);
    ok(res, { _id: march.id, ...turned.times });
  });

  if (!control) return;
  /** @param {import("express").Request} req */
  const scripted = (req) => {
    const who = players.find(req.body?.user);
    const id = typeof req.body?.timer_id === "string" ? req.body.timer_id : "";
    const march = who ? engine.get(id) : undefined;
    return who && march && march.owner === who.id ? march : undefined;
  };
  // A player speeds up its own march without spending an item: {user, timer_id}.
  control.post("/marches/speedup", (req, res) => {
    const march = scripted(req);
    if (!march) return res.status(404).json({ success: false, message: NO_MARCH });
    const times = shorten(march, 25);
    res.json({ success: true, message: "", timer_id: march.id, ...times });
    timers.tick();
  });
  // A player recalls its own march without spending an item: {user, timer_id}.
  control.post("/marches/recall", (req, res) => {
    const march = scripted(req);
    if (!march) return res.status(404).json({ success: false, message: NO_MARCH });
    const way = Object.hasOwn(RECALLS, march.family) ? RECALLS[march.family] : undefined;
    const turned = recall(march, way?.type ?? "");
    if ("refusal" in turned) return res.status(400).json({ success: false, message: turned.refusal });
    res.json({ success: true, message: "", timer_id: march.id, ...turned.times });
  });
}
