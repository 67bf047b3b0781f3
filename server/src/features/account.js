import { ok, refuse } from "../answers.js";

export const name = "account";

export const INVALID_CREDENTIALS = "Invalid credentials entered!";
export const SUSPENDED = "Contact to admin as Your account is suspended by admin!";
export const SIGNED_IN_ELSEWHERE = "Your account has been logged in on another device.";

/**
 * Signing in. The client sends "email" (or "username" for a remembered user-name account) and "password" as a
 * form; the answer carries the token that every /api/auth/ request then sends as "x-access-token". A new login
 * tells the account's open sockets that it signed in elsewhere. Other features add their fields to the answer with
 * `players.extendLogin`.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, players, sockets, log }) {
  app.post("/api/login", async (req, res) => {
    const { email, username, password } = req.body ?? {};
    const player =
      typeof email === "string" && email !== ""
        ? players.byEmail(email)
        : typeof username === "string"
          ? players.byUsername(username)
          : undefined;
    if (!player || typeof password !== "string" || password === "" || !(await players.verify(player, password))) {
      refuse(res, INVALID_CREDENTIALS);
      return;
    }
    if (player.suspended) {
      refuse(res, SUSPENDED);
      return;
    }
    sockets.loggedInElsewhere(player.id, SIGNED_IN_ELSEWHERE);
    const token = players.issueToken(player);
    /** @type {Record<string, any>} */
    const answer = { token, data: { _id: player.id, email: player.email, username: player.username } };
    for (const extend of players.loginExtenders) extend(player, answer);
    log.info(`login of ${player.id}`);
    ok(res, answer);
  });
}
