import { ok, refuse, requirePlayer } from "../answers.js";
import { grantItems, takeItems } from "../items.js";
import { changeStock, heroXpOf } from "../resources.js";
import { CREATED, rowId } from "../statics/common.js";
import { heroTable } from "../statics/heroes.js";
import { shopItem } from "../statics/shop.js";
import { pushResources } from "./resources.js";

export const name = "heroes";

export const NO_SUCH_HERO = "There is no such hero.";
export const NO_HERO = "You have no hero.";
export const HERO_AWAY = "Your hero is not at home.";
export const BAD_VOUCHER = "This item cannot be used for that.";
export const NOT_ENOUGH_ITEMS = "You do not have enough of this item.";
export const NOT_ENOUGH_GOLD = "You do not have enough gold.";
export const BAD_NAME = "A hero's name has 1 to 20 letters, digits or spaces.";

/** Hero states: at home, captured, on a march, on an altar, out at a tile. */
export const AT_HOME = 1;

/**
 * @typedef {Object} UserHero
 * @property {string} _id
 * @property {string} hero_stat_id The static row's `_id`.
 * @property {number} level
 * @property {number} state
 * @property {string} custom_hero_name
 * @property {number} created Clock ms.
 */

/** @param {string} statId */
function kindOf(statId) {
  return heroTable().data.find((row) => row._id === statId);
}

/**
 * The level that an amount of hero XP reaches: the highest whose threshold it meets.
 * @param {NonNullable<ReturnType<typeof kindOf>>} kind
 * @param {number} xp
 */
export function levelForXp(kind, xp) {
  let level = 1;
  for (const row of kind.level_specifics) if (xp >= row.xp_required) level = row.level;
  return level;
}

/**
 * The player's hero, as "gethero" answers it: the record with its kind's row for the current level nested as one
 * object. Without a hero only the player's id is sent, and the client reads that as no hero.
 * @param {UserHero | undefined} hero
 * @param {string} playerId
 * @param {number} xp
 */
export function heroRecord(hero, playerId, xp) {
  const kind = hero ? kindOf(hero.hero_stat_id) : undefined;
  if (!hero || !kind) return { user_id: playerId };
  const row = kind.level_specifics[Math.min(hero.level, kind.level_specifics.length) - 1];
  return {
    _id: hero._id,
    Created_date: new Date(hero.created).toISOString(),
    hero_stat_id: hero.hero_stat_id,
    user_id: playerId,
    xp,
    level: hero.level,
    state: hero.state,
    custom_hero_name: hero.custom_hero_name,
    custom_hero_avatar: "",
    herostatdata: {
      _id: kind._id,
      hero_name: kind.hero_name,
      description: kind.description,
      type: kind.type,
      stats_key: kind.stats_key,
      level_specifics: row,
    },
    geardata: [],
    __v: 0,
  };
}

/**
 * The player's hero: one at a time, changed or renamed with a shop voucher (an owned one, "use", or the shop's
 * offer bought at once, "buynuse"). Its level follows the player's hero XP, which the resource record carries;
 * a rise is pushed as "herolevelupdateinfo".
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, sockets, players, seed, control, log }) {
  /** @type {Record<string, UserHero>} */
  const heroes = state.slice("heroes", () => ({}));
  /** @param {string} playerId */
  const xpOf = (playerId) => heroXpOf(state)[playerId] ?? 0;

  /**
   * Pays for a voucher: takes an owned unit, or the offer's gold price. Answers the refusal, or "" when paid.
   * @param {string} playerId @param {string} voucher @param {unknown} shopId @param {unknown} type
   */
  const pay = (playerId, voucher, shopId, type) => {
    const id = typeof shopId === "string" ? shopId : "";
    const item = shopItem(id);
    if (!item || item.subsub_category !== voucher || item.category !== "Shop") return BAD_VOUCHER;
    if (type === "use") return takeItems(state, playerId, id, 1) ? "" : NOT_ENOUGH_ITEMS;
    if (type !== "buynuse") return BAD_VOUCHER;
    if (!changeStock(state, playerId, "gold", -item.price)) return NOT_ENOUGH_GOLD;
    return "";
  };

  app.get("/api/auth/gethero", (req, res) => {
    const player = requirePlayer(req);
    ok(res, { data: heroRecord(heroes[player.id], player.id, xpOf(player.id)) });
  });

  app.post("/api/auth/changehero", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const kind = kindOf(typeof form.hero_stat_id === "string" ? form.hero_stat_id : "");
    if (!kind) return refuse(res, NO_SUCH_HERO);
    const current = heroes[player.id];
    if (current && current.state !== AT_HOME) return refuse(res, HERO_AWAY);
    const refusal = pay(player.id, "ChangeHero", form.shop_id, form.type);
    if (refusal) return refuse(res, refusal);
    heroes[player.id] = {
      _id: rowId("userhero", player.id, clock.now()),
      hero_stat_id: kind._id,
      level: levelForXp(kind, xpOf(player.id)),
      state: AT_HOME,
      custom_hero_name: "",
      created: clock.now(),
    };
    state.changed();
    log.info(`${player.id} took ${kind.hero_name} as hero`);
    if (form.type === "buynuse") res.on("finish", () => pushResources(player.id));
    ok(res, { data: heroRecord(heroes[player.id], player.id, xpOf(player.id)) });
  });

  app.post("/api/auth/changeheroname", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const hero = heroes[player.id];
    if (!hero) return refuse(res, NO_HERO);
    const wanted = typeof form.heroname === "string" ? form.heroname.trim() : "";
    if (!/^[\p{L}\p{N} ]{1,20}$/u.test(wanted)) return refuse(res, BAD_NAME);
    const refusal = pay(player.id, "ChangeHeroName", form.shop_id, form.type);
    if (refusal) return refuse(res, refusal);
    hero.custom_hero_name = wanted;
    state.changed();
    if (form.type === "buynuse") res.on("finish", () => pushResources(player.id));
    const { herostatdata: _kind, geardata: _gear, ...record } = heroRecord(hero, player.id, xpOf(player.id));
    ok(res, { data: record });
  });

  /**
   * Adds hero XP to the player's stock; the hero's level follows, and a rise is pushed.
   * @param {string} playerId @param {number} amount
   */
  const grantXp = (playerId, amount) => {
    const xp = xpOf(playerId) + amount;
    heroXpOf(state)[playerId] = xp;
    state.changed();
    pushResources(playerId);
    const hero = heroes[playerId];
    const kind = hero ? kindOf(hero.hero_stat_id) : undefined;
    if (!hero || !kind) return;
    const level = levelForXp(kind, xp);
    if (level <= hero.level) return;
    hero.level = level;
    state.changed();
    const { herostatdata: _kind, geardata: _gear, ...data } = heroRecord(hero, playerId, xp);
    sockets.push(playerId, "herolevelupdateinfo", { message: `Your hero reached level ${level}.`, data });
  };

  seed.add("heroes", ({ veteran, ally, rival }) => {
    const kinds = heroTable().data;
    const shares = [
      [veteran, kinds[0], 2600, "Sir Aldric"],
      [ally, kinds[1], 900, ""],
      [rival, kinds[3], 1500, ""],
    ];
    for (const [player, kind, xp, customName] of /** @type {Array<[any, any, number, string]>} */ (shares)) {
      heroXpOf(state)[player.id] = xp;
      heroes[player.id] = {
        _id: rowId("userhero", player.id),
        hero_stat_id: kind._id,
        level: levelForXp(kind, xp),
        state: AT_HOME,
        custom_hero_name: customName,
        created: Date.parse(CREATED),
      };
    }
    grantItems(state, veteran.id, rowId("shop", "Hero's New Name"), 1);
    state.changed();
  });

  if (!control) return;
  control.post("/grant-xp", (req, res) => {
    const { user, amount } = req.body ?? {};
    const player = players.find(user);
    const xp = Number(amount);
    if (!player || !Number.isInteger(xp) || xp < 1) {
      res.status(400).json({ success: false, message: "grant-xp takes a user and a whole amount above 0" });
      return;
    }
    grantXp(player.id, xp);
    res.json({ success: true, message: "", xp: xpOf(player.id) });
  });
}
