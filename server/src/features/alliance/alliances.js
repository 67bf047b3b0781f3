import { allianceRoom } from "../../sockets.js";

/** The alliance's name and banner limits, and the longest comment kept. */
export const NAME_MAX = 24;
export const TAG_MAX = 5;
export const TEXT_MAX = 200;
export const COMMENT_MAX = 300;
export const BANNER_COUNT = 12;

/**
 * @typedef {Object} Member
 * @property {string} user_id A player's id, or a rival member's own.
 * @property {string} username
 * @property {number} rank 1 to 5, 5 the leader.
 * @property {number} power
 * @property {number} avatar
 */

/**
 * @typedef {Object} AllianceComment
 * @property {string} _id
 * @property {string} sender_id
 * @property {string} sender_username
 * @property {string} comment
 * @property {number} created Clock ms.
 */

/**
 * @typedef {Object} Alliance
 * @property {string} _id
 * @property {string} alliance_name
 * @property {string} tag
 * @property {"open" | "close"} alliance_type
 * @property {string} description
 * @property {string} moto
 * @property {number} alliance_banner
 * @property {number} created Clock ms.
 * @property {Member[]} members The leader among them, at rank 5.
 * @property {string[]} applicants User ids that have applied (a closed alliance).
 * @property {AllianceComment[]} comments Oldest first.
 */

/**
 * What each server's features do when players are out of an alliance, by the server's state.
 * @type {WeakMap<object, Array<(alliance: Alliance, userIds: string[]) => void>>}
 */
const departures = new WeakMap();

/**
 * The alliances of the kingdom and who belongs where; one player, one alliance. Rooms of the socket are by
 * alliance name.
 */
export class Alliances {
  /** @param {import("../../state.js").State} state @param {import("../../sockets.js").Sockets} sockets */
  constructor(state, sockets) {
    this.state = state;
    this.sockets = sockets;
    /** @type {{list: Alliance[]}} */
    this.saved = state.slice("alliances", () => ({ list: [] }));
  }

  get list() {
    return this.saved.list;
  }

  /** @param {string} id */
  byId(id) {
    return this.list.find((a) => a._id === id);
  }

  /** @param {string} name */
  byName(name) {
    const wanted = name.trim().toLowerCase();
    return this.list.find((a) => a.alliance_name.toLowerCase() === wanted);
  }

  /** The alliance a user belongs to. @param {string} userId */
  of(userId) {
    return this.list.find((a) => a.members.some((m) => m.user_id === userId));
  }

  /** @param {Alliance} alliance */
  leaderOf(alliance) {
    return alliance.members.find((m) => m.rank === 5) ?? alliance.members[0];
  }

  /** @param {Alliance} alliance @param {string} userId */
  memberOf(alliance, userId) {
    return alliance.members.find((m) => m.user_id === userId);
  }

  /**
   * @param {Omit<Alliance, "_id" | "members" | "applicants" | "comments" | "created">} fields
   * @param {Member} leader
   * @param {number} now
   */
  create(fields, leader, now) {
    /** @type {Alliance} */
    const alliance = {
      _id: this.state.nextId("al"),
      ...fields,
      created: now,
      members: [{ ...leader, rank: 5 }],
      applicants: [],
      comments: [],
    };
    this.list.push(alliance);
    this.state.changed();
    return alliance;
  }

  /** @param {Alliance} alliance @param {Member} member */
  join(alliance, member) {
    alliance.members.push(member);
    alliance.applicants = alliance.applicants.filter((id) => id !== member.user_id);
    for (const other of this.list) other.applicants = other.applicants.filter((id) => id !== member.user_id);
    this.state.changed();
  }

  /**
   * Hears of players out of an alliance, whether they left, were removed or saw it disbanded: once they are out.
   * @param {(alliance: Alliance, userIds: string[]) => void} listener
   */
  onDeparture(listener) {
    const listeners = departures.get(this.state) ?? [];
    listeners.push(listener);
    departures.set(this.state, listeners);
  }

  /** @param {Alliance} alliance @param {string[]} userIds */
  departed(alliance, userIds) {
    for (const listener of departures.get(this.state) ?? []) listener(alliance, userIds);
  }

  /** @param {Alliance} alliance @param {string} userId */
  remove(alliance, userId) {
    alliance.members = alliance.members.filter((m) => m.user_id !== userId);
    this.state.changed();
    this.departed(alliance, [userId]);
  }

  /** @param {Alliance} alliance */
  disband(alliance) {
    this.saved.list = this.list.filter((a) => a !== alliance);
    this.state.changed();
    this.departed(
      alliance,
      alliance.members.map((m) => m.user_id),
    );
  }

  /** @param {Alliance} alliance @param {string} senderId @param {string} senderName @param {string} words @param {number} now */
  comment(alliance, senderId, senderName, words, now) {
    /** @type {AllianceComment} */
    const comment = {
      _id: this.state.nextId("cm"),
      sender_id: senderId,
      sender_username: senderName,
      comment: words,
      created: now,
    };
    alliance.comments.push(comment);
    this.state.changed();
    return comment;
  }

  /** Sends an event to the alliance's room, the actor included. @param {Alliance} alliance @param {string} event @param {unknown} payload */
  push(alliance, event, payload) {
    return this.sockets.pushToAlliance(alliance.alliance_name, event, payload);
  }

  /**
   * Takes a player's sockets out of an alliance's room, as a removed member's own client would.
   * @param {string} userId
   * @param {string} name
   */
  leaveRoom(userId, name) {
    for (const socket of this.sockets.io.sockets.sockets.values()) {
      if (socket.data.userId === userId) socket.leave(allianceRoom(name));
    }
  }

  /**
   * Moves every socket of an alliance's room to the room of its new name. The members' clients move too when they
   * hear of the rename, but a change made before they do would miss them in either room.
   * @param {string} oldName
   * @param {string} newName
   */
  renameRoom(oldName, newName) {
    if (oldName === newName) return;
    this.sockets.io.in(allianceRoom(oldName)).socketsJoin(allianceRoom(newName));
    this.sockets.io.in(allianceRoom(oldName)).socketsLeave(allianceRoom(oldName));
  }

  /** The alliance as the client's own-alliance answer and list rows have it. @param {Alliance} alliance */
  record(alliance) {
    const leader = this.leaderOf(alliance);
    return {
      _id: alliance._id,
      Created_date: new Date(alliance.created).toISOString(),
      user_id: leader?.user_id ?? "",
      alliance_name: alliance.alliance_name,
      alliance_type: alliance.alliance_type,
      description: alliance.description,
      moto: alliance.moto,
      tag: alliance.tag,
      __v: 0,
      username: leader?.username ?? "",
      total_member: alliance.members.length,
      alliance_banner: alliance.alliance_banner,
    };
  }

  /** @param {AllianceComment} comment @param {Alliance} alliance */
  commentRecord(comment, alliance) {
    return {
      _id: comment._id,
      Created_date: new Date(comment.created).toISOString(),
      sender_id: comment.sender_id,
      alliance_id: alliance._id,
      comment: comment.comment,
      __v: 0,
      sender_username: comment.sender_username,
      sender_avatar: "0",
      sender_castle_level: 1,
    };
  }
}
