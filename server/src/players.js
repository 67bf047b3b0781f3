import crypto from "node:crypto";
import { promisify } from "node:util";

const scrypt = /** @type {(password: string, salt: Buffer, length: number) => Promise<Buffer>} */ (
  promisify(crypto.scrypt)
);
const KEY_LENGTH = 32;
/** A player signed in on many devices keeps this many of its latest tokens. */
const TOKENS_KEPT = 20;

/**
 * @typedef {Object} Player
 * @property {string} id
 * @property {string} email Kept in lower case.
 * @property {string} username
 * @property {string} salt Hex, one per player.
 * @property {string} hash Hex scrypt of the password with the salt.
 * @property {boolean} suspended
 * @property {string[]} tokens SHA-256 of the player's valid tokens, newest last; the tokens themselves are never kept.
 */

/** @typedef {(player: Player, answer: Record<string, any>) => void} LoginExtender */

/**
 * The accounts: who a player is, the password check and the login tokens. Features keep their own records of a
 * player in their own state slices, keyed by the player's id.
 */
export class Players {
  /** @param {import("./state.js").State} state */
  constructor(state) {
    this.state = state;
    /** @type {{list: Player[]}} */
    this.saved = state.slice("players", () => ({ list: [] }));
    /** @type {LoginExtender[]} */
    this.loginExtenders = [];
  }

  /**
   * @param {{email: string, username: string, password: string}} account
   * @returns {Promise<Player>}
   */
  async create({ email, username, password }) {
    return this.add({ email, username, ...(await this.hashPassword(password)) });
  }

  /**
   * A fresh salt and the password's hash with it.
   * @param {string} password
   */
  async hashPassword(password) {
    const salt = crypto.randomBytes(16);
    const hash = await scrypt(password, salt, KEY_LENGTH);
    return { salt: salt.toString("hex"), hash: hash.toString("hex") };
  }

  /**
   * Adds an account whose password has been hashed already.
   * @param {{email: string, username: string, salt: string, hash: string}} account
   * @returns {Player}
   */
  add({ email, username, salt, hash }) {
    if (this.byEmail(email) || this.byUsername(username))
      throw new Error(`an account ${email} / ${username} exists already`);
    /** @type {Player} */
    const player = {
      id: this.state.nextId("u"),
      email: email.toLowerCase(),
      username,
      salt,
      hash,
      suspended: false,
      tokens: [],
    };
    this.saved.list.push(player);
    this.state.changed();
    return player;
  }

  all() {
    return this.saved.list;
  }

  /** @param {string} id */
  byId(id) {
    return this.saved.list.find((player) => player.id === id);
  }

  /** @param {string} email */
  byEmail(email) {
    const wanted = email.toLowerCase();
    return this.saved.list.find((player) => player.email === wanted);
  }

  /** @param {string} username */
  byUsername(username) {
    const wanted = username.toLowerCase();
    return this.saved.list.find((player) => player.username.toLowerCase() === wanted);
  }

  /**
   * A player named by id, e-mail address or user name, as /control/ and tests name them.
   * @param {unknown} name
   */
  find(name) {
    if (typeof name !== "string" || name === "") return undefined;
    return this.byId(name) ?? this.byEmail(name) ?? this.byUsername(name);
  }

  /**
   * @param {Player} player
   * @param {string} password
   */
  async verify(player, password) {
    const hash = await scrypt(password, Buffer.from(player.salt, "hex"), KEY_LENGTH);
    const stored = Buffer.from(player.hash, "hex");
    return stored.length === hash.length && crypto.timingSafeEqual(hash, stored);
  }

  /**
   * A new login token for the player; earlier ones stay valid.
   * @param {Player} player
   */
  issueToken(player) {
    const token = crypto.randomBytes(24).toString("hex");
    player.tokens.push(digest(token));
    if (player.tokens.length > TOKENS_KEPT) player.tokens.splice(0, player.tokens.length - TOKENS_KEPT);
    this.state.changed();
    return token;
  }

  /**
   * The player whose token this is.
   * @param {unknown} token
   */
  byToken(token) {
    if (typeof token !== "string" || token === "") return undefined;
    const wanted = digest(token);
    return this.saved.list.find((player) => player.tokens.includes(wanted));
  }

  /**
   * Replaces the password and revokes every token of the player: a changed password signs the account out
   * everywhere.
   * @param {Player} player
   * @param {string} password
   */
  async setPassword(player, password) {
    Object.assign(player, await this.hashPassword(password));
    player.tokens = [];
    this.state.changed();
  }

  /**
   * Lets a feature add its fields to the login answer.
   * @param {LoginExtender} extender
   */
  extendLogin(extender) {
    this.loginExtenders.push(extender);
  }

  changed() {
    this.state.changed();
  }
}

/** @param {string} token */
function digest(token) {
  return crypto.createHash("sha256").update(token).digest("hex");
}
