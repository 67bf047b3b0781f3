import type { Player } from "./players.js";

declare global {
  namespace Express {
    interface Request {
      /** The signed-in player, set by the token check on every path under /api/auth/. */
      player?: Player;
    }
  }
}
