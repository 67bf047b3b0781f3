import { accountOf } from "../accounts.js";
import { ok, refuse, requirePlayer } from "../answers.js";

export const name = "skins";

export const SKIN_LOCKED = "You have not unlocked this castle skin.";

/** The castle skins, by the value they travel as. */
export const CASTLE_SKINS = /** @type {const} */ ({ Default: 0, DarkStone: 1 });

/**
 * Castle skins: the player applies one of the skins they have unlocked, and the map draws their castle with it
 * from the next fetch on. The grown accounts have both.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, seed }) {
  app.post("/api/auth/updatecastleskin", (req, res) => {
    const player = requirePlayer(req);
    const text = typeof req.body?.castle_skin === "string" ? req.body.castle_skin.trim() : "";
    const skin = /^\d{1,3}$/.test(text) ? Number(text) : NaN;
    const account = accountOf(state, player.id);
    if (!account.castleSkins.includes(skin)) return refuse(res, SKIN_LOCKED);
    account.castleSkin = skin;
    state.changed();
    ok(res);
  });

  seed.add("skins", ({ veteran, ally, rival }) => {
    for (const player of [veteran, ally, rival]) {
      accountOf(state, player.id).castleSkins = Object.values(CASTLE_SKINS);
    }
    state.changed();
  });
}
