import { ok, pageNumber, refuse, requirePlayer } from "../../answers.js";
import { accountOf } from "../../accounts.js";
import { grantItems, itemsOf, takeItems } from "../../items.js";
import { changeStock } from "../../resources.js";
import { rowId } from "../../statics/common.js";
import { shopItem, shopItemTable } from "../../statics/shop.js";
import { powerOf } from "../../power.js";
import { marchEngineOf } from "../marches/march.js";

export const name = "profiles";

/** The ranking is worked out anew every this many seconds; the client counts down to the next. */
export const RANKING_SECONDS = 300;
export const NO_SUCH_PLAYER = "No such player.";
export const BAD_EMAIL = "That is not an e-mail address.";
export const EMAIL_TAKEN = "That e-mail address is taken.";
export const TAGLINE_LIMIT = 120;
export const NAME_TAKEN = "This username is already taken!";
export const BAD_USERNAME = "Username Not Valid";
export const NO_SUCH_AVATAR = "There is no such avatar.";
export const BAD_ITEM = "This item cannot be used for that.";
export const NOT_ENOUGH_GOLD = "You do not have enough gold.";
export const NAME_CHANGED = "Your name has been changed.";
export const AVATAR_CHANGED = "Your avatar has been changed.";
/** The avatars the client draws: 0 to this less 1. */
export const AVATAR_COUNT = 12;
const USERNAME_MAX = 24;
/** Pushed to a player whose e-mail address has changed; the client signs out. */
export const EMAIL_CHANGED = "emailChangeUpdate";
/** Pushed to the king only: items granted for the title. */
export const KING_REWARD = "sendkingreward";
const PAGE_SIZE_LIMIT = 50;
const RANKED_CASTLES = 26;

/**
 * The king ranking: the players and the kingdom's other castles by power, the strongest first and king. Every
 * page carries the seconds left until the ranking is next worked out, between 1 and the cycle less 1.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, players, clock, sockets, control, seed } = context;
  const engine = marchEngineOf(context);

  /** Every ranked lord: the accounts, and the castles of the kingdom that no player holds. */
  const ranked = () => {
    const lords = players.all().map((player) => ({
      user_id: player.id,
      username: player.username,
      tagline: "",
      alliance_tag: engine.kingdom.flagsOf(player.id).tag ?? "",
      power: powerOf(state, player.id).power,
      avatar: "0",
    }));
    /** @type {typeof lords} */
    const castles = [];
    for (const element of engine.kingdom.land.elements) {
      if (element.kind !== "user" || !element.npc) continue;
      const { name: lord, tag, level } = element.npc;
      // A castle's strength follows its level, with a little of its name so that equals stand apart.
      const mark = [...lord].reduce((sum, c) => sum + c.charCodeAt(0), 0);
      castles.push({
        user_id: element.id,
        username: lord,
        tagline: "",
        alliance_tag: tag,
        power: level * 400 + (mark % 3000),
        avatar: String(mark % 12),
      });
    }
    // The strongest castles only, so that the players stand among some thirty lords.
    castles.sort((a, b) => b.power - a.power || a.username.localeCompare(b.username));
    lords.push(...castles.slice(0, RANKED_CASTLES));
    return lords.sort((a, b) => b.power - a.power || a.username.localeCompare(b.username));
  };

  /** @param {string} id */
  const strongholdOf = (id) => {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = state.slice("buildings", () => ({}));
    return Math.max(0, ...(cities[id] ?? []).filter((b) => b.building_id === "Stronghold").map((b) => b.level));
  };
  /** @param {string} id */
  const heroLevelOf = (id) => {
    /** @type {Record<string, {level: number}>} */
    const heroes = state.slice("heroes", () => ({}));
    return heroes[id]?.level ?? 0;
  };

  // A lord's profile: a player's, or that of a castle of the kingdom that no player holds.
  app.get("/api/auth/getotheruserdata/:id", (req, res) => {
    requirePlayer(req);
    const id = String(req.params.id);
    const player = players.byId(id);
    const castle = player ? undefined : engine.kingdom.land.elements.find((e) => e.id === id && e.npc)?.npc;
    if (!player && !castle) return refuse(res, NO_SUCH_PLAYER);
    const power = player ? powerOf(state, id).power : (castle?.level ?? 1) * 400;
    const tag = player ? (engine.kingdom.flagsOf(id).tag ?? "") : (castle?.tag ?? "");
    const username = player ? player.username : (castle?.name ?? "");
    ok(res, {
      data: {
        _id: id,
        avatar: player ? accountOf(state, id).avatar || "0" : "0",
        name: username,
        username,
        tagline: player ? accountOf(state, id).tagline : "",
        alliance_tag: tag,
        total_kills: Math.floor(power / 40),
        total_hero_executed: 0,
        total_monster_kills: 0,
        total_losses: Math.floor(power / 90),
        castle_level: player ? strongholdOf(id) : (castle?.level ?? 1),
        alliance_rank: 0,
        hero_level: player ? heroLevelOf(id) : 1,
        default_hero_name: "",
        custom_hero_name: "",
        custom_hero_avatar: "",
        power,
        in_alliance: tag !== "",
      },
    });
  });

  /**
   * Pays for a change: one owned unit of that kind (the named one first), or else the offer's gold price.
   * Answers the refusal, or "" when paid.
   * @param {string} playerId @param {"ChangeUserName" | "ChangeAvatar"} kind @param {unknown} shopId
   */
  const pay = (playerId, kind, shopId) => {
    const named = typeof shopId === "string" && shopId !== "" ? shopItem(shopId) : undefined;
    if (named && (named.subsub_category !== kind || named.category !== "Shop")) return BAD_ITEM;
    const owned = itemsOf(state, playerId);
    const ofKind = (/** @type {string} */ id) => {
      const item = shopItem(id);
      return item?.subsub_category === kind && item.category === "Shop";
    };
    const unit = named && (owned[named._id] ?? 0) > 0 ? named._id : Object.keys(owned).find(ofKind);
    if (unit) return takeItems(state, playerId, unit, 1) ? "" : BAD_ITEM;
    const offer = named ?? shopItemTable().data.find((row) => ofKind(row._id));
    if (!offer) return BAD_ITEM;
    return changeStock(state, playerId, "gold", -offer.price) ? "" : NOT_ENOUGH_GOLD;
  };

  // A new name, unique in the kingdom; new chat lines and mails carry it.
  app.post("/api/auth/changeusername", (req, res) => {
    const player = requirePlayer(req);
    const wanted = typeof req.body?.username === "string" ? req.body.username.trim() : "";
    if (wanted === "" || wanted.includes("@") || wanted.length > USERNAME_MAX || /[\u0000-\u001f\u007f]/.test(wanted))
      return refuse(res, BAD_USERNAME);
    const holder = players.byUsername(wanted);
    if (holder && holder.id !== player.id) return refuse(res, NAME_TAKEN);
    const refusal = pay(player.id, "ChangeUserName", req.body?.shop_id);
    if (refusal) return refuse(res, refusal);
    player.username = wanted;
    players.changed();
    state.changed();
    ok(res, { message: NAME_CHANGED });
  });

  // Another avatar from the client's table, by its number.
  app.post("/api/auth/changeavatar", (req, res) => {
    const player = requirePlayer(req);
    const avatar = Number(req.body?.avatar);
    if (!Number.isInteger(avatar) || avatar < 0 || avatar >= AVATAR_COUNT) return refuse(res, NO_SUCH_AVATAR);
    const refusal = pay(player.id, "ChangeAvatar", "");
    if (refusal) return refuse(res, refusal);
    accountOf(state, player.id).avatar = String(avatar);
    state.changed();
    ok(res, { message: AVATAR_CHANGED });
  });

  // The veteran owns one quill and one portrait from the first start, to change name and avatar with.
  seed.add("profiles", ({ veteran }) => {
    grantItems(state, veteran.id, rowId("shop", "Herald's Quill"), 1);
    grantItems(state, veteran.id, rowId("shop", "Portrait Commission"), 1);
  });

  app.post("/api/auth/updatetagline", (req, res) => {
    const player = requirePlayer(req);
    const tagline = typeof req.body?.tagline === "string" ? req.body.tagline.slice(0, TAGLINE_LIMIT) : "";
    accountOf(state, player.id).tagline = tagline;
    state.changed();
    ok(res);
  });

  // The address changes at once; the player is told over the socket and signs in again with it.
  app.post("/api/auth/updateemailandpassword", (req, res) => {
    const player = requirePlayer(req);
    const email = typeof req.body?.email === "string" ? req.body.email.trim().toLowerCase() : "";
    if (!/^[^@\s]+@[^@\s]+\.[^@\s]+$/.test(email)) return refuse(res, BAD_EMAIL);
    const holder = players.byEmail(email);
    if (holder && holder.id !== player.id) return refuse(res, EMAIL_TAKEN);
    player.email = email;
    players.changed();
    ok(res);
    sockets.push(player.id, EMAIL_CHANGED, { user_id: player.id });
  });

  app.get("/api/auth/getthetopplayer", (req, res) => {
    const size = Number(req.query.pagesize);
    const pageSize = Number.isInteger(size) && size >= 1 ? Math.min(size, PAGE_SIZE_LIMIT) : 10;
    const page = pageNumber(req);
    const all = ranked();
    const elapsed = Math.floor(clock.now() / 1000) % RANKING_SECONDS;
    const left = Math.min(RANKING_SECONDS - 1, Math.max(1, RANKING_SECONDS - elapsed));
    const data = all.slice((page - 1) * pageSize, page * pageSize).map((lord, index) => ({
      _id: `rank-${lord.user_id}`,
      ...lord,
      castle_level: 0,
      is_king: page === 1 && index === 0,
      name: lord.username,
      total_kills: Math.floor(lord.power / 40),
      total_losses: Math.floor(lord.power / 90),
      alliance_rank: 0,
      hero_level: 1,
      default_hero_name: "",
      custom_hero_name: "",
      custom_hero_avatar: "",
    }));
    ok(res, { data, total_user: all.length, execution_time: left, total_time: RANKING_SECONDS });
  });

  if (!control) return;
  // The king's reward for the title: two of the gift offers, to the strongest lord when a player holds it.
  control.post("/king-reward", (req, res) => {
    const king = ranked()[0];
    if (!king || !players.byId(king.user_id)) {
      res.status(400).json({ success: false, message: "the king is no player" });
      return;
    }
    const offers = shopItemTable()
      .data.filter((row) => row.in_gifts === 1)
      .slice(0, 2);
    const rewarddata = offers.map((offer, index) => ({ shop_id: offer._id, quantity: 5 * (index + 1) }));
    // One unit of each, as the client grants it.
    for (const entry of rewarddata) grantItems(state, king.user_id, entry.shop_id, 1);
    sockets.push(king.user_id, KING_REWARD, { user_id: king.user_id, message: "Long live the king!", rewarddata });
    res.json({ success: true, message: "", user_id: king.user_id, username: king.username });
  });
}
