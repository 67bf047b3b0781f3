/**
 * @typedef {import("socket.io").Socket} Socket
 * @typedef {(socket: Socket, player: import("./players.js").Player, ...args: any[]) => void} SocketListener
 */

/**
 * The players' socket.io connections. A client connects with the query parameters "user_id" and "kingdomname" and
 * no token, which is why the server listens on loopback only; a user id that is unknown, or whose player has never
 * signed in, is refused. Features push events to a player and listen to what clients emit.
 */
export class Sockets {
  /**
   * @param {import("socket.io").Server} io
   * @param {import("./players.js").Players} players
   * @param {import("./clock.js").Clock} clock
   * @param {import("./log.js").Log} log
   */
  constructor(io, players, clock, log) {
    this.io = io;
    this.players = players;
    this.clock = clock;
    this.log = log;
    /** @type {Map<string, Set<Socket>>} */
    this.byUser = new Map();
    /** @type {Map<string, SocketListener>} */
    this.listeners = new Map();
    /**
     * The name of the alliance a player belongs to, or undefined; the alliance feature sets it. A socket joins an
     * alliance's room only when this names that alliance.
     * @type {(userId: string) => string | undefined}
     */
    this.allianceOf = () => undefined;
    this.listen("getservertimestamp", (socket, player, ...args) => {
      const answer = args.at(-1);
      if (typeof answer === "function") answer({ servertimestamp: this.clock.now() });
    });
    io.use((socket, next) => {
      const userId = socket.handshake.query.user_id;
      const player = typeof userId === "string" ? players.byId(userId) : undefined;
      if (!player || player.tokens.length === 0) {
        log.warn(`socket refused for unknown or never signed-in user "${String(userId)}"`);
        next(new Error("unknown user"));
        return;
      }
      socket.data.userId = player.id;
      next();
    });
    io.on("connection", (socket) => this.connected(socket));
  }

  /**
   * Listens to an event that clients emit, on every connection.
   * @param {string} event
   * @param {SocketListener} listener
   */
  listen(event, listener) {
    if (this.listeners.has(event)) throw new Error(`the socket event "${event}" has a listener already`);
    this.listeners.set(event, listener);
  }

  /**
   * Sends an event to every connection of a player; returns how many there were.
   * @param {string} userId
   * @param {string} event
   * @param {unknown} [payload]
   */
  push(userId, event, payload) {
    const sockets = this.byUser.get(userId);
    const count = sockets?.size ?? 0;
    for (const socket of sockets ?? []) socket.emit(event, payload);
    this.log.info(`push ${event} to ${userId} (${count} socket${count === 1 ? "" : "s"})`);
    return count;
  }

  /**
   * Sends an event to every connection in an alliance's room; returns how many there were.
   * @param {string} alliance
   * @param {string} event
   * @param {unknown} [payload]
   */
  pushToAlliance(alliance, event, payload) {
    const room = allianceRoom(alliance);
    const count = this.io.sockets.adapter.rooms.get(room)?.size ?? 0;
    this.io.to(room).emit(event, payload);
    this.log.info(`push ${event} to alliance room (${count} socket${count === 1 ? "" : "s"})`);
    return count;
  }

  /**
   * Tells a player's connections that the account has signed in elsewhere.
   * @param {string} userId
   * @param {string} message
   */
  loggedInElsewhere(userId, message) {
    return this.push(userId, "onloggedout", { user_id: userId, message });
  }

  /**
   * Closes a player's connections the way a lost network would: the transport goes, with no goodbye.
   * @param {string} userId
   */
  drop(userId) {
    const sockets = [...(this.byUser.get(userId) ?? [])];
    for (const socket of sockets) socket.conn.close();
    return sockets.length;
  }

  /** @param {string} userId */
  count(userId) {
    return this.byUser.get(userId)?.size ?? 0;
  }

  /** @param {Socket} socket */
  connected(socket) {
    const userId = /** @type {string} */ (socket.data.userId);
    const player = this.players.byId(userId);
    if (!player) {
      socket.disconnect(true);
      return;
    }
    let sockets = this.byUser.get(userId);
    if (!sockets) this.byUser.set(userId, (sockets = new Set()));
    sockets.add(socket);
    this.log.info(`socket of ${userId} connected (protocol ${socket.conn.protocol})`);
    socket.on("disconnect", (reason) => {
      sockets.delete(socket);
      if (sockets.size === 0 && this.byUser.get(userId) === sockets) this.byUser.delete(userId);
      this.log.info(`socket of ${userId} disconnected: ${reason}`);
    });
    for (const [event, listener] of this.listeners) {
      socket.on(event, (...args) => {
        const current = this.players.byId(userId);
        if (!current) return;
        try {
          listener(socket, current, ...args);
        } catch (error) {
          this.log.error(`the socket event "${event}" of ${userId} failed:`, error);
        }
      });
    }
    socket.emit("getconnectresponse", { user_id: userId, message: "", status: 1 });
  }
}

/** The socket.io room of an alliance. @param {string} alliance */
export function allianceRoom(alliance) {
  return `alliance:${alliance}`;
}
