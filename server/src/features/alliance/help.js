import { ok, refuse, requirePlayer } from "../../answers.js";
import { grantItems } from "../../items.js";
import { buildingTable } from "../../statics/buildings.js";
import { SHOP_ITEMS } from "../../statics/shop.js";
import { Alliances } from "./alliances.js";

export const name = "alliance_help";

export const NOT_MEMBER = "You are not a member of this alliance.";
export const NO_TIMER = "This timer is not running.";
export const ALREADY_ASKED = "Help has already been asked for this timer.";
export const NO_REQUEST = "There is no such help request.";
export const ALREADY_HELPED = "You have already helped with this timer.";
export const OWN_REQUEST = "You cannot help your own timer.";
export const NO_GIFT = "There is no such gift.";
export const ALREADY_CLAIMED = "You have already claimed this gift.";
export const GIFT_LABEL = "Alliance Gift";

/** The timers a member may ask help for, by the timer table's kind, and the record the help list names them by. */
export const HELP_KINDS = /** @type {const} */ ({
  Building: "userbuildingsdata",
  traintroop: "troopstrainsdata",
  TroopHeal: "troopshealdata",
  UserResearch: "userresearchesdata",
  Forging: "",
});

/** How long a gift waits to be claimed. */
export const GIFT_SECONDS = 8 * 3600;

/** What a gift holds: a speed-up and a food share from the shop table. */
export const GIFT_CONTENTS = [
  { shop_id: SHOP_ITEMS.find((i) => i.category === "Shop" && i.subsub_category === "SpeedUp")?._id ?? "", quantity: 1 },
  { shop_id: SHOP_ITEMS.find((i) => i.category === "Shop" && i.subsub_category === "Food")?._id ?? "", quantity: 2 },
].filter((entry) => entry.shop_id !== "");

/** The kind of a computer member's stand-in timer, which ends with nothing to complete. */
const RIVAL_WORK = "AllianceRivalWork";
/** The kind of a computer member's help on its way, and how long each computer member takes to give it. */
const RIVAL_HELP = "AllianceRivalHelp";
export const RIVAL_HELP_SECONDS = 5;

/**
 * The help state of one of the player's timers, as the city's answers report it: whether help was asked, and how
 * many helps came. A timer nobody asked help for has neither.
 * @param {import("../../timers.js").Timer | undefined} timer
 */
export function helpOf(timer) {
  return { is_helped: Boolean(timer?.payload?.helpAsked), helped_count: Number(timer?.payload?.helps ?? 0) };
}

/**
 * @typedef {Object} HelpRequest
 * @property {string} _id
 * @property {string} alliance_id
 * @property {string} user_id The member who asked.
 * @property {string} username
 * @property {string} timer_id
 * @property {string[]} helpers Members who helped, each once.
 * @property {number} created Clock ms.
 */

/**
 * @typedef {Object} AllianceGift
 * @property {string} _id
 * @property {string} alliance_id
 * @property {string} user_id The member the gift came from, who can't claim it.
 * @property {number} start Clock ms.
 * @property {number} total Seconds it waits.
 * @property {string[]} claimed Members who claimed it, each once.
 */

/**
 * Alliance help and gifts. A member asks help once for one of their running city timers; each other member may
 * help it once, up to the asking member's Stronghold limit (`Max_Helps`). A help takes off a tenth of what is
 * left (at least a second, at most the asking member's Stronghold `Max_Help_Time_Reduction` seconds), and only the
 * asking member hears "informforalliancehelp". A request whose last allowed help came sends the alliance a
 * gift from the helped member, as thanks: every other member may claim it once, for a speed-up and a food share
 * of the shop table. The alliance's computer members help a player's request one after another, each
 * RIVAL_HELP_SECONDS after the last, and one of Oakenshield's asks for help from the start. Requests and gifts are
 * kept in the state, so a restart brings them back.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register({ app, state, clock, timers, players, sockets, seed, control, log }) {
  const alliances = new Alliances(state, sockets);
  /** @type {{requests: HelpRequest[], gifts: AllianceGift[]}} */
  const saved = state.slice("alliance_help", () => ({ requests: [], gifts: [] }));
  timers.onComplete(RIVAL_WORK, () => {});

  /** @param {unknown} value */
  const text = (value) => (typeof value === "string" ? value.trim() : "");

  /** @param {string} playerId @param {string} key */
  const strongholdParameter = (playerId, key) => {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = state.slice("buildings", () => ({}));
    const level = Math.max(1, (cities[playerId] ?? []).find((b) => b.building_id === "Stronghold")?.level ?? 1);
    const row = buildingTable().data.find((b) => b.building_name === "Stronghold");
    const levelRow = row?.level_specifics.find((/** @type {any} */ each) => each.level === level);
    return Number(levelRow?.modifying_params.find((/** @type {any} */ p) => p.key === key)?.value ?? 0);
  };

  /** Requests whose timer still runs; the others are dropped. */
  const live = () => {
    const before = saved.requests.length;
    saved.requests = saved.requests.filter((r) => timers.get(r.timer_id) && alliances.byId(r.alliance_id));
    if (saved.requests.length !== before) state.changed();
    return saved.requests;
  };
  const openGifts = () => {
    const now = clock.now();
    const before = saved.gifts.length;
    saved.gifts = saved.gifts.filter((g) => g.start + g.total * 1000 > now && alliances.byId(g.alliance_id));
    if (saved.gifts.length !== before) state.changed();
    return saved.gifts;
  };
  /** @param {AllianceGift} gift */
  const giftExecuted = (gift) => Math.min(gift.total, Math.floor((clock.now() - gift.start) / 1000));

  /**
   * The asking member's member record, for the right checks of the routes.
   * @param {string} playerId
   * @param {unknown} allianceId
   */
  const ownAlliance = (playerId, allianceId) => {
    const alliance = alliances.of(playerId);
    return alliance && alliance._id === text(allianceId) ? alliance : undefined;
  };

  /**
   * Puts a help request up and tells the room. @param {import("./alliances.js").Alliance} alliance
   * @param {{user_id: string, username: string}} member @param {import("../../timers.js").Timer} timer
   */
  const ask = (alliance, member, timer) => {
    /** @type {HelpRequest} */
    const request = {
      _id: state.nextId("ah"),
      alliance_id: alliance._id,
      user_id: member.user_id,
      username: member.username,
      timer_id: timer.id,
      helpers: [],
      created: clock.now(),
    };
    saved.requests.push(request);
    timer.payload.helpAsked = true;
    timer.payload.helps ??= 0;
    state.changed();
    alliances.push(alliance, "sendrequestforhelptoalliancemember", {
      user_id: member.user_id,
      message: `${member.username} asks for help`,
      alliance_name: alliance.alliance_name,
      timer_id: timer.id,
      alliance_id: alliance._id,
      username: member.username,
      total_time: timer.total,
      execution_time: timers.executed(timer),
      alliance_help_id: request._id,
    });
    return request;
  };

  /**
   * Opens a gift for the alliance, from a member, and tells the room.
   * @param {import("./alliances.js").Alliance} alliance @param {{user_id: string, username: string}} from
   */
  const sendGift = (alliance, from) => {
    /** @type {AllianceGift} */
    const gift = {
      _id: state.nextId("ag"),
      alliance_id: alliance._id,
      user_id: from.user_id,
      start: clock.now(),
      total: GIFT_SECONDS,
      claimed: [],
    };
    saved.gifts.push(gift);
    state.changed();
    alliances.push(alliance, "alliancegiftalert", {
      msg: `Gift from ${from.username}`,
      execution_time: 0,
      total_time: gift.total,
      timer_id: gift._id,
      user_id: from.user_id,
    });
    return gift;
  };

  /**
   * One member's help on one request: the timer shrinks, its owner hears it, and the request closes at its limit.
   * @param {import("./alliances.js").Alliance} alliance @param {HelpRequest} request @param {string} helperId
   */
  const help = (alliance, request, helperId) => {
    const timer = timers.get(request.timer_id);
    if (!timer) return false;
    const remaining = timers.remaining(timer);
    const reduction = Math.min(
      remaining,
      strongholdParameter(request.user_id, "Max_Help_Time_Reduction"),
      Math.max(1, Math.ceil(remaining / 10)),
    );
    timers.shorten(timer.id, reduction);
    request.helpers.push(helperId);
    timer.payload.helps = (timer.payload.helps ?? 0) + 1;
    const full = request.helpers.length >= strongholdParameter(request.user_id, "Max_Helps");
    if (full) saved.requests = saved.requests.filter((r) => r !== request);
    state.changed();
    sockets.push(request.user_id, "informforalliancehelp", {
      user_id: helperId,
      message: "An alliance member helped you",
      alliance_name: alliance.alliance_name,
      alliance_id: alliance._id,
      alliance_help_id: request._id,
      timer_id: timer.id,
      type: "help",
      total_time: timer.total,
      execution_time: timers.executed(timer),
      owner_id: request.user_id,
    });
    if (full) sendGift(alliance, { user_id: request.user_id, username: request.username });
    return true;
  };

  /**
   * Every request of the alliance a member may still help: not their own, not helped by them yet.
   * @param {import("./alliances.js").Alliance} alliance @param {string} helperId
   */
  const helpable = (alliance, helperId) =>
    live().filter((r) => r.alliance_id === alliance._id && r.user_id !== helperId && !r.helpers.includes(helperId));

  // A computer member's help comes when its timer ends, if the request still stands.
  timers.onComplete(RIVAL_HELP, (timer) => {
    const request = live().find((r) => r._id === timer.payload.request_id);
    const alliance = request ? alliances.byId(request.alliance_id) : undefined;
    if (!request || !alliance || request.helpers.includes(timer.owner)) return;
    help(alliance, request, timer.owner);
  });
  /** @param {import("./alliances.js").Alliance} alliance @param {HelpRequest} request */
  const computerMembersHelp = (alliance, request) => {
    const computers = alliance.members.filter((m) => !players.byId(m.user_id) && m.user_id !== request.user_id);
    computers.forEach((member, index) =>
      timers.add({
        kind: RIVAL_HELP,
        owner: member.user_id,
        seconds: RIVAL_HELP_SECONDS * (index + 1),
        payload: { request_id: request._id },
      }),
    );
  };

  seed.add("alliance_help", () => {
    const oak = alliances.byName("Oakenshield");
    const hilde = oak?.members.find((m) => m.username === "Hilde");
    if (!oak || !hilde) return;
    const timer = timers.add({ kind: RIVAL_WORK, owner: hilde.user_id, seconds: 2 * 3600 });
    const request = ask(oak, hilde, timer);
    // Her fellow computer members have helped already, so that one more help, a player's, closes the request
    // and sends her thanks as a gift: a gift any player can earn in play.
    const max = strongholdParameter(hilde.user_id, "Max_Helps");
    const fellows = oak.members.filter((m) => m.user_id !== hilde.user_id && !players.byId(m.user_id));
    request.helpers = fellows.slice(0, Math.max(0, max - 1)).map((m) => m.user_id);
    timer.payload.helps = request.helpers.length;
    state.changed();
  });

  app.post("/api/auth/requestintoallianceforhelp", (req, res) => {
    const player = requirePlayer(req);
    const alliance = ownAlliance(player.id, req.body?.alliance_id);
    if (!alliance) return refuse(res, NOT_MEMBER);
    const timer = timers.get(text(req.body?.timer_id));
    if (!timer || timer.owner !== player.id || !Object.hasOwn(HELP_KINDS, timer.kind)) return refuse(res, NO_TIMER);
    if (timer.payload.helpAsked) return refuse(res, ALREADY_ASKED);
    computerMembersHelp(alliance, ask(alliance, { user_id: player.id, username: player.username }, timer));
    log.info(`${player.id} asks ${alliance._id} for help on ${timer.id}`);
    ok(res);
  });

  app.post("/api/auth/givehelptootherinalliance", (req, res) => {
    const player = requirePlayer(req);
    const alliance = ownAlliance(player.id, req.body?.alliance_id);
    if (!alliance) return refuse(res, NOT_MEMBER);
    const helpId = text(req.body?.alliance_help_id);
    if (helpId === "") {
      // Help to all: whatever the player may still help; nothing left is no fault.
      for (const request of helpable(alliance, player.id)) help(alliance, request, player.id);
      return ok(res);
    }
    const request = live().find((r) => r._id === helpId && r.alliance_id === alliance._id);
    if (!request) return refuse(res, NO_REQUEST);
    if (request.user_id === player.id) return refuse(res, OWN_REQUEST);
    if (request.helpers.includes(player.id)) return refuse(res, ALREADY_HELPED);
    help(alliance, request, player.id);
    ok(res);
  });

  app.get("/api/auth/getallalliancehelprequests", (req, res) => {
    const player = requirePlayer(req);
    const alliance = ownAlliance(player.id, req.query.alliance_id);
    if (!alliance) return ok(res, { data: [] });
    // The player's own requests are listed too, as the real server does; the client keeps them out.
    const data = live()
      .filter((r) => r.alliance_id === alliance._id && !r.helpers.includes(player.id))
      .map((request) => {
        const timer = /** @type {import("../../timers.js").Timer} */ (timers.get(request.timer_id));
        const member = alliances.memberOf(alliance, request.user_id);
        // A computer member's stand-in work is a building of theirs.
        const work =
          timer.kind === RIVAL_WORK
            ? "userbuildingsdata"
            : (HELP_KINDS[/** @type {keyof typeof HELP_KINDS} */ (timer.kind)] ?? "");
        return {
          _id: request._id,
          user_id: request.user_id,
          timer_id: request.timer_id,
          alliance_id: alliance._id,
          status: 1,
          Created_date: new Date(request.created).toISOString(),
          userdetails: {
            _id: request.user_id,
            avatar: String(member?.avatar ?? 0),
            name: request.username,
            username: request.username,
          },
          ...(work
            ? {
                [work]: {
                  _id: timer.id,
                  user_id: request.user_id,
                  state: 1,
                  total_time: timer.total,
                  execution_time: timers.executed(timer),
                  Created_date: new Date(timer.start).toISOString(),
                  __v: 0,
                },
              }
            : {}),
        };
      });
    ok(res, { data });
  });

  app.get("/api/auth/getalliancegift", (req, res) => {
    const player = requirePlayer(req);
    const alliance = ownAlliance(player.id, req.query.alliance_id);
    if (!alliance) return ok(res, { data: [] });
    const data = openGifts()
      .filter((g) => g.alliance_id === alliance._id && g.user_id !== player.id && !g.claimed.includes(player.id))
      .map((gift) => ({
        quantity: GIFT_CONTENTS.length,
        execution_time: giftExecuted(gift),
        Created_date: new Date(gift.start).toISOString(),
        _id: gift._id,
        alliance_id: gift.alliance_id,
        user_id: gift.user_id,
        total_time: gift.total,
        state: 1,
        __v: 0,
      }));
    // The label of the gifts' bars; a list with none says nothing, as every routine answer.
    ok(res, { data, message: data.length > 0 ? GIFT_LABEL : "" });
  });

  app.post("/api/auth/claimgift", (req, res) => {
    const player = requirePlayer(req);
    const gift = openGifts().find((g) => g._id === text(req.body?.gift_id));
    const alliance = alliances.of(player.id);
    if (!gift || !alliance || alliance._id !== gift.alliance_id || gift.user_id === player.id)
      return refuse(res, NO_GIFT);
    if (gift.claimed.includes(player.id)) return refuse(res, ALREADY_CLAIMED);
    gift.claimed.push(player.id);
    for (const entry of GIFT_CONTENTS) grantItems(state, player.id, entry.shop_id, entry.quantity);
    state.changed();
    log.info(`${player.id} claims the gift ${gift._id}`);
    ok(res, { data: GIFT_CONTENTS.map((entry) => ({ ...entry })) });
  });

  if (control) {
    /** A member of any alliance, a player or a computer member, by name. @param {unknown} who */
    const memberNamed = (who) => {
      const named = text(who);
      const player = players.find(named);
      for (const alliance of alliances.list) {
        const member = alliance.members.find((m) => m.user_id === player?.id || m.username === named);
        if (member) return { alliance, member };
      }
      return undefined;
    };
    // A computer member asks for help on a stand-in piece of work of `seconds`.
    control.post("/alliance/askhelp", (req, res) => {
      const found = memberNamed(req.body?.user);
      const seconds = Number(req.body?.seconds ?? 600);
      if (!found || !Number.isInteger(seconds) || seconds < 1)
        return res.status(404).json({ success: false, message: "no such member, or no seconds" });
      const timer = timers.add({ kind: RIVAL_WORK, owner: found.member.user_id, seconds });
      const request = ask(found.alliance, found.member, timer);
      res.json({ success: true, message: "", alliance_help_id: request._id, timer_id: timer.id });
    });
    // A member helps every request they may, as the help-all button does.
    control.post("/alliance/help", (req, res) => {
      const found = memberNamed(req.body?.user);
      if (!found) return res.status(404).json({ success: false, message: "no such member" });
      const helped = helpable(found.alliance, found.member.user_id);
      for (const request of helped) help(found.alliance, request, found.member.user_id);
      res.json({ success: true, message: "", helped: helped.length });
    });
    // A gift for the member's alliance, from that member.
    control.post("/alliance/gift", (req, res) => {
      const found = memberNamed(req.body?.user);
      if (!found) return res.status(404).json({ success: false, message: "no such member" });
      const gift = sendGift(found.alliance, found.member);
      res.json({ success: true, message: "", gift_id: gift._id });
    });
  }
}
