import { ok, refuse, requirePlayer } from "../answers.js";
import { grantItems } from "../items.js";
import { shopItemTable } from "../statics/shop.js";

export const name = "gift";

export const NOT_READY = "Your gift is not ready yet.";

/** How long a gift takes; the first one of a new player comes quickly. */
export const GIFT_SECONDS = 4 * 3600;
export const FIRST_GIFT_SECONDS = 60;
/** A claim this early still counts: the client offers it when its countdown shows one second left. */
const EARLY_SECONDS = 2;

/**
 * The personal gift: every player always has a gift timer; a claim once it has run (or nearly) grants one unit of
 * a gift item and starts the next timer.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, random }) {
  /** @type {Record<string, {id: string, start: number, total: number, count: number}>} */
  const gifts = state.slice("gifts", () => ({}));
  const prizes = shopItemTable().data.filter((row) => row.in_gifts === 1);
  /** @param {string} playerId */
  const giftOf = (playerId) => {
    gifts[playerId] ??= { id: `gift_${playerId}_1`, start: clock.now(), total: FIRST_GIFT_SECONDS, count: 1 };
    return gifts[playerId];
  };
  /** @param {{start: number, total: number}} gift */
  const executed = (gift) => Math.min(gift.total, Math.max(0, Math.floor((clock.now() - gift.start) / 1000)));

  app.get("/api/auth/getrunninggifttimer", (req, res) => {
    const player = requirePlayer(req);
    const gift = giftOf(player.id);
    state.changed();
    ok(res, {
      data: {
        execution_time: executed(gift),
        Created_date: new Date(gift.start).toISOString(),
        _id: gift.id,
        user_id: player.id,
        total_time: gift.total,
        state: 0,
        __v: 0,
      },
    });
  });

  app.get("/api/auth/getgiftreward", (req, res) => {
    const player = requirePlayer(req);
    const gift = giftOf(player.id);
    if (gift.total - executed(gift) > EARLY_SECONDS || prizes.length === 0) return refuse(res, NOT_READY);
    const prize = random.pick(prizes);
    grantItems(state, player.id, prize._id, 1);
    gift.count += 1;
    gift.id = `gift_${player.id}_${gift.count}`;
    gift.start = clock.now();
    gift.total = GIFT_SECONDS;
    state.changed();
    ok(res, { data: prize });
  });
}
