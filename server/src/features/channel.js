import { allianceRoom } from "../sockets.js";

export const name = "channel";

/**
 * The client's own emits on the socket that concern the connection itself: joining the room of the player's
 * alliance, and leaving it. Each is acknowledged with `success` and `message`; the client only logs the
 * acknowledgement. The payload names the alliance, but the room joined is the one of the alliance the server
 * knows the player to belong to, so no socket hears another alliance's events by naming it.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ sockets, log }) {
  /** @param {unknown[]} args */
  const ackOf = (args) => {
    const last = args.at(-1);
    return typeof last === "function" ? /** @type {(answer: unknown) => void} */ (last) : () => {};
  };
  /** @param {unknown} payload @param {string} key */
  const field = (payload, key) => {
    const value =
      payload && typeof payload === "object" ? /** @type {Record<string, unknown>} */ (payload)[key] : undefined;
    return typeof value === "string" ? value : "";
  };

  sockets.listen("connectwithalliance", (socket, player, payload, ...rest) => {
    const ack = ackOf([payload, ...rest]);
    const named = field(payload, "alliancename");
    const alliance = sockets.allianceOf(player.id);
    if (!alliance || alliance !== named) {
      log.warn(`socket of ${player.id} asked to join an alliance room that is not its own; refused`);
      ack({ success: false, message: "You are not a member of this alliance." });
      return;
    }
    for (const room of [...socket.rooms]) if (room.startsWith("alliance:")) socket.leave(room);
    socket.join(allianceRoom(alliance));
    ack({ success: true, message: "" });
  });

  // Sent once the player has left; the name it carries may be out of date (a renamed alliance), so every alliance
  // room of the socket is left.
  sockets.listen("leavedtoalliancefromsocket", (socket, player, ...args) => {
    let left = 0;
    for (const room of [...socket.rooms]) {
      if (!room.startsWith("alliance:")) continue;
      socket.leave(room);
      ++left;
    }
    ackOf(args)({ success: true, message: "", left });
  });
}
