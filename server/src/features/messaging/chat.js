import { ok, pageNumber, refuse, requirePlayer } from "../../answers.js";
import { accountOf } from "../../accounts.js";
import { KINGDOM } from "../../kingdom.js";
import { vipTable } from "../../statics/vip.js";
import { Alliances } from "../alliance/alliances.js";

export const name = "chat";

export const NOT_A_MEMBER = "You are not a member of this alliance.";
export const CANNOT_BLOCK_SELF = "You cannot block yourself.";
export const UNKNOWN_PLAYER = "There is no such player.";
export const BLOCKED = "Player blocked.";
export const UNBLOCKED = "Player unblocked.";
export const NO_SUCH_BLOCK = "This block does not exist.";

/** The longest line kept; a longer one is cut, by characters. */
export const LINE_MAX = 10000;
const PAGE_SIZE_LIMIT = 50;

/**
 * @typedef {Object} ChatLine
 * @property {string} _id
 * @property {"kingdom" | "alliance"} channel
 * @property {string} alliance_id The alliance's id on its channel, else "".
 * @property {number} state 0 a player's line, 1 a broadcast.
 * @property {string} type "HeroExecution" on an execution's broadcast, else "".
 * @property {string} sender_id
 * @property {string} message
 * @property {number} at Clock ms.
 */

/**
 * @typedef {Object} Block
 * @property {string} _id
 * @property {string} user_id The player who blocked.
 * @property {string} block_user_id The player blocked.
 * @property {number} at
 */

/** @param {unknown} value */
function text(value) {
  return typeof value === "string" ? value : "";
}

/** Cuts a line to LINE_MAX characters, never inside a character. @param {string} line */
function cut(line) {
  const characters = Array.from(line);
  return characters.length > LINE_MAX ? characters.slice(0, LINE_MAX).join("") : line;
}

/** @param {import("express").Request} req */
function pageSize(req) {
  const size = Number(req.query.pagesize);
  return Number.isInteger(size) && size >= 1 ? Math.min(size, PAGE_SIZE_LIMIT) : 10;
}

/** @type {((heroName: string) => unknown) | undefined} */
let broadcastExecution;

/**
 * Tells the kingdom that a hero has been executed, as a broadcast line of its chat.
 * @param {string} heroName
 */
export function announceExecution(heroName) {
  broadcastExecution?.(heroName);
}

/**
 * Kingdom and alliance chat, and the players each player has blocked. History comes a page at a time, latest
 * first, with the channel's count in `totalmessage`; a line sent over the socket is stored, given its id and date,
 * and echoed to the whole channel (its sender too) with every key. The sender is always the connection's player,
 * whatever the payload says, and an alliance line or page needs its alliance's membership. Blocks only answer
 * their lists: the client hides a blocked player's lines itself.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register({ app, state, players, sockets, io, seed, control, clock }) {
  /** @type {{lines: ChatLine[], blocks: Block[]}} */
  const chat = state.slice("chat", () => ({ lines: [], blocks: [] }));
  const alliances = new Alliances(state, sockets);
  /** The last typing notice relayed on each channel, for the control requests. */
  /** @type {Record<string, object>} */
  const lastTyping = {};

  const vipLevels = vipTable();
  /** @param {string} userId */
  const castleLevelOf = (userId) => {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = state.slice("buildings", () => ({}));
    const stronghold = (cities[userId] ?? []).find((building) => building.building_id === "Stronghold");
    return Math.max(1, stronghold?.level ?? 1);
  };
  /** @param {string} userId */
  const vipLevelOf = (userId) => {
    /** @type {Record<string, {points: number}>} */
    const vip = state.slice("vip", () => ({}));
    const points = vip[userId]?.points ?? 0;
    return vipLevels.data
      .filter((row) => row.required_points <= points)
      .reduce((top, row) => Math.max(top, row.level), 0);
  };

  /** @param {string} userId */
  const senderOf = (userId) => {
    const player = players.byId(userId);
    const account = player ? accountOf(state, userId) : undefined;
    const alliance = alliances.of(userId);
    const member = alliance?.members.find((m) => m.user_id === userId);
    return {
      username: player?.username ?? "",
      avatar: Number.isInteger(Number(account?.avatar)) ? Number(account?.avatar) : 0,
      castle_level: castleLevelOf(userId),
      vip_level: vipLevelOf(userId),
      tag: alliance?.tag ?? "",
      is_king: Boolean(account?.isKing),
      is_r5: member?.rank === 5,
    };
  };

  /** @param {ChatLine} line */
  const shown = (line) => {
    const sender = senderOf(line.sender_id);
    return {
      _id: line._id,
      type: line.type,
      state: line.state,
      sender_id: line.sender_id,
      kingdom_id: KINGDOM.id,
      message: line.message,
      Created_date: new Date(line.at).toISOString(),
      sender_username: sender.username,
      sender_avatar: sender.avatar,
      sender_castle_level: sender.castle_level,
      sender_alliance_tag: sender.tag,
      is_king: sender.is_king,
      is_r5_user: sender.is_r5,
      vip_level: sender.vip_level,
    };
  };

  /**
   * @param {"kingdom" | "alliance"} channel
   * @param {string} senderId
   * @param {string} message
   * @param {Partial<ChatLine>} [extra]
   */
  const store = (channel, senderId, message, extra = {}) => {
    /** @type {ChatLine} */
    const line = {
      _id: state.nextId("chat"),
      channel,
      alliance_id: "",
      state: 0,
      type: "",
      sender_id: senderId,
      message: cut(message),
      at: clock.now(),
      ...extra,
    };
    chat.lines.push(line);
    state.changed();
    return line;
  };

  /** Echoes a kingdom line to every connection. @param {ChatLine} line */
  const echoKingdom = (line) => {
    const row = shown(line);
    io.emit("receivedappsidemessage", {
      username: row.sender_username,
      message: row.message,
      kingdom: KINGDOM.name,
      user_id: row.sender_id,
      Created_date: row.Created_date,
      _id: row._id,
      sender_castle_level: row.sender_castle_level,
      sender_avatar: row.sender_avatar,
      state: row.state,
      is_king: row.is_king,
      is_r5_user: row.is_r5_user,
      type: row.type,
      sender_alliance_tag: row.sender_alliance_tag,
      vip_level: row.vip_level,
    });
  };

  /** Echoes an alliance line to its room. @param {ChatLine} line @param {string} allianceName */
  const echoAlliance = (line, allianceName) => {
    const row = shown(line);
    sockets.pushToAlliance(allianceName, "receivedalliancemessage", {
      username: row.sender_username,
      message: row.message,
      allaince: allianceName,
      user_id: row.sender_id,
      Created_date: row.Created_date,
      _id: row._id,
      sender_castle_level: row.sender_castle_level,
      sender_avatar: row.sender_avatar,
      state: row.state,
      is_king: row.is_king,
      is_r5_user: row.is_r5_user,
    });
  };

  /** A player's kingdom line, from the socket or the control. @param {string} senderId @param {string} message */
  const sayInKingdom = (senderId, message) => {
    const line = store("kingdom", senderId, message);
    echoKingdom(line);
    return line;
  };

  /** A member's alliance line; undefined when the sender belongs to none. @param {string} senderId @param {string} message */
  const sayInAlliance = (senderId, message) => {
    const alliance = alliances.of(senderId);
    if (!alliance) return undefined;
    const line = store("alliance", senderId, message, { alliance_id: alliance._id });
    echoAlliance(line, alliance.alliance_name);
    return line;
  };

  broadcastExecution = (heroName) => {
    const line = store("kingdom", "", `${heroName} has been executed.`, { state: 1, type: "HeroExecution" });
    echoKingdom(line);
  };

  /**
   * @param {"kingdom" | "alliance"} channel
   * @param {string} userId
   * @param {boolean} stopped
   */
  const relayTyping = (channel, userId, stopped) => {
    const player = players.byId(userId);
    if (!player) return;
    const typist = { user_name_typing: stopped ? "Stopped" : player.username, user_id_typing: userId };
    if (channel === "kingdom") {
      const notice = { kingdom_name: KINGDOM.name, ...typist };
      lastTyping.kingdom = notice;
      io.emit("typinginkingdom", notice);
      return;
    }
    const alliance = alliances.of(userId);
    if (!alliance) return;
    const notice = { alliance_name: alliance.alliance_name, ...typist };
    lastTyping.alliance = notice;
    sockets.pushToAlliance(alliance.alliance_name, "typinginalliance", notice);
  };

  /**
   * @param {import("express").Request} req
   * @param {import("express").Response} res
   * @param {ChatLine[]} list
   */
  const answerPage = (req, res, list) => {
    const size = pageSize(req);
    const page = pageNumber(req);
    // Latest first; lines of the same moment in the order they were said, the last one first.
    const order = new Map(chat.lines.map((line, index) => [line, index]));
    const sorted = [...list].sort((a, b) => b.at - a.at || (order.get(b) ?? 0) - (order.get(a) ?? 0));
    ok(res, {
      data: sorted.slice((page - 1) * size, page * size).map(shown),
      totalmessage: sorted.length,
      current_date: new Date(clock.now()).toISOString(),
    });
  };

  app.get("/api/auth/getallmessagesofkingdom", (req, res) => {
    requirePlayer(req);
    const wanted = text(req.query.kingdom_id);
    answerPage(
      req,
      res,
      chat.lines.filter((line) => line.channel === "kingdom" && wanted === KINGDOM.id),
    );
  });

  app.get("/api/auth/getallmessagesofanyalliance", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.byId(text(req.query.alliance_id));
    if (!alliance || !alliance.members.some((m) => m.user_id === player.id)) return refuse(res, NOT_A_MEMBER);
    answerPage(
      req,
      res,
      chat.lines.filter((line) => line.channel === "alliance" && line.alliance_id === alliance._id),
    );
  });

  /** @param {Block} block */
  const shownBlock = (block) => ({
    _id: block._id,
    Created_date: new Date(block.at).toISOString(),
    user_id: block.user_id,
    block_user_id: block.block_user_id,
    __v: 0,
    userdetail: { username: players.byId(block.block_user_id)?.username ?? "" },
  });

  app.get("/api/auth/getblockeduserlist", (req, res) => {
    const player = requirePlayer(req);
    const mine = chat.blocks.filter((block) => block.user_id === player.id).sort((a, b) => b.at - a.at);
    ok(res, { data: mine.map(shownBlock), total: mine.length });
  });

  app.post("/api/auth/bocktokingdomuser", (req, res) => {
    const player = requirePlayer(req);
    const blocked = text(req.body?.block_user_id);
    if (blocked === player.id) return refuse(res, CANNOT_BLOCK_SELF);
    if (!players.byId(blocked)) return refuse(res, UNKNOWN_PLAYER);
    let block = chat.blocks.find((b) => b.user_id === player.id && b.block_user_id === blocked);
    if (!block) {
      block = { _id: state.nextId("block"), user_id: player.id, block_user_id: blocked, at: clock.now() };
      chat.blocks.push(block);
      state.changed();
    }
    ok(res, { main_id: block._id, message: BLOCKED });
  });

  app.post("/api/auth/unblocktoanykingdomuser", (req, res) => {
    const player = requirePlayer(req);
    const id = text(req.body?.blocked_id);
    const index = chat.blocks.findIndex((b) => b._id === id && b.user_id === player.id);
    if (index < 0) return refuse(res, NO_SUCH_BLOCK);
    chat.blocks.splice(index, 1);
    state.changed();
    ok(res, { message: UNBLOCKED });
  });

  /** @param {unknown[]} args */
  const acknowledgement = (args) => {
    const last = args.at(-1);
    return typeof last === "function" ? last : () => {};
  };
  /** @param {unknown} payload */
  const payloadOf = (payload) => {
    if (typeof payload === "string") {
      try {
        return JSON.parse(payload) ?? {};
      } catch {
        return {};
      }
    }
    return payload && typeof payload === "object" ? /** @type {Record<string, unknown>} */ (payload) : {};
  };

  sockets.listen("sendmessageinthekingdom", (socket, player, ...args) => {
    const answer = acknowledgement(args);
    const message = text(payloadOf(args[0]).message);
    if (message.trim() === "") return answer({ success: false, message: "Empty message." });
    const line = sayInKingdom(player.id, message);
    answer({ success: true, message: "", _id: line._id });
  });

  sockets.listen("sendmessageinthealliance", (socket, player, ...args) => {
    const answer = acknowledgement(args);
    const message = text(payloadOf(args[0]).message);
    if (message.trim() === "") return answer({ success: false, message: "Empty message." });
    const line = sayInAlliance(player.id, message);
    if (!line) return answer({ success: false, message: NOT_A_MEMBER });
    answer({ success: true, message: "", _id: line._id });
  });

  sockets.listen("typinginkingdom", (socket, player, payload) => {
    relayTyping("kingdom", player.id, text(payloadOf(payload).user_name_typing) === "Stopped");
  });
  sockets.listen("typinginalliance", (socket, player, payload) => {
    relayTyping("alliance", player.id, text(payloadOf(payload).user_name_typing) === "Stopped");
  });

  // Over two pages of kingdom talk across five days, and a page and a half in the veteran's alliance, so that
  // history, relative times and paging can be played from the first start.
  seed.add("chat", ({ veteran, ally, rival, ...others }) => {
    const newcomer = /** @type {import("../../players.js").Player | undefined} */ (others.new);
    const voices = [rival, ally, newcomer ?? rival, veteran];
    const words = [
      "Who holds the northern quarry?",
      "Ours, since dawn.",
      "Trade grain for stone?",
      "The market is open to all.",
      "Watch the pass tonight.",
      "Shields up, friends.",
    ];
    const start = clock.now() - 5 * 86400 * 1000;
    const count = 28;
    for (let i = 0; i < count; i++) {
      const at = start + Math.floor((i * 5 * 86400 * 1000) / count);
      const voice = voices[i % voices.length];
      const said = i === 0 ? "The first word ever spoken here." : `${words[i % words.length]} (${i + 1})`;
      store("kingdom", voice.id, said, { at });
    }
    store("kingdom", rival.id, "<b>Not bold</b> & <color=red>not red</color>", { at: clock.now() - 3600 * 1000 });
    store("kingdom", "", "Sir Aldric has been executed.", {
      state: 1,
      type: "HeroExecution",
      at: clock.now() - 1800 * 1000,
    });
    const home = alliances.of(veteran.id);
    if (home) {
      for (let i = 0; i < 14; i++) {
        const voice = i % 2 === 0 ? ally : veteran;
        store("alliance", voice.id, i === 0 ? "Welcome to the alliance." : `Rally at the gate, hour ${i}.`, {
          alliance_id: home._id,
          at: start + i * 7200 * 1000,
        });
      }
    }
  });

  if (!control) return;
  // A player says a line: {from, channel: "kingdom" | "alliance", message}.
  control.post("/chat", (req, res) => {
    const from = players.find(req.body?.from);
    if (!from) {
      res.status(400).json({ success: false, message: "chat needs a player: from" });
      return;
    }
    const channel = text(req.body?.channel) === "alliance" ? "alliance" : "kingdom";
    const message = text(req.body?.message);
    const line = channel === "alliance" ? sayInAlliance(from.id, message) : sayInKingdom(from.id, message);
    if (!line) {
      res.status(400).json({ success: false, message: NOT_A_MEMBER });
      return;
    }
    res.json({ success: true, message: "", _id: line._id });
  });
  // A player types, or stops: {from, channel, stopped}.
  control.post("/chat/typing", (req, res) => {
    const from = players.find(req.body?.from);
    if (!from) {
      res.status(400).json({ success: false, message: "typing needs a player: from" });
      return;
    }
    relayTyping(text(req.body?.channel) === "alliance" ? "alliance" : "kingdom", from.id, Boolean(req.body?.stopped));
    res.json({ success: true, message: "" });
  });
  // The last typing notice relayed on each channel.
  control.get("/chat/typing", (req, res) => {
    res.json({ success: true, message: "", ...lastTyping });
  });
}
