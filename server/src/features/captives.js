import { ok, refuse, requirePlayer } from "../answers.js";
import { accountOf } from "../accounts.js";
import { takeItems } from "../items.js";
import { changeStock, stocksOf } from "../resources.js";
import { heroTable } from "../statics/heroes.js";
import { SHOP_ITEMS } from "../statics/shop.js";
import { addDeath } from "./graveyard.js";
import { announceExecution } from "./messaging/chat.js";
import { pushResources } from "./resources.js";

export const name = "captives";

export const NO_CAPTIVE = "This hero is not your captive.";
export const NOT_ON_ALTAR = "This hero is not on your altar.";
export const BAD_VOUCHER = "This item cannot execute a hero.";
export const NOT_ENOUGH_ITEMS = "You do not have this item.";
export const NOT_ENOUGH_GOLD = "You have not enough gold.";

/** The captive's countdowns, one after the other under the captive's one id. */
export const PRISON_TIMER = "Prison";
export const ALTAR_TIMER = "Altar";
export const RETURN_TIMER = "HeroReturn";

/** How long a captive waits in each place, and the altar's glow after an execution, in seconds. */
export const PRISON_SECONDS = 600;
export const ALTAR_SECONDS = 600;
export const ALTAR_GLOW_SECONDS = 3600;
/** A released hero walks this many seconds for each cell between the castles, at least RETURN_MIN. */
const RETURN_PER_CELL = 2;
const RETURN_MIN = 30;

/** The owner's hero states that a capture sets, as the hero's record carries them. */
export const HERO_AT_HOME = 1;
export const HERO_HELD = 2;
export const HERO_AT_ALTAR = 4;

/**
 * @typedef {Object} Captive
 * @property {string} _id Also the id of its countdown, in the prison, on the altar and on the way home.
 * @property {string} captor
 * @property {string} owner
 * @property {string} hero_id The owner's hero record.
 * @property {string} hero_stat_id The `_id` of the hero's static row.
 * @property {string} stats_key
 * @property {string} hero_name
 * @property {number} hero_level
 * @property {"Prison" | "Altar" | "Pardoning"} status
 * @property {string} Created_date
 */

/**
 * The hero a player fields: the heroes feature's record when it keeps one, else the first kind at level 1.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 */
export function heroOf(state, playerId) {
  /** @type {Record<string, any>} */
  const heroes = state.slice("heroes", () => ({}));
  const own = heroes[playerId];
  const rows = heroTable().data;
  const row = rows.find((r) => r.stats_key === own?.stats_key || r._id === own?.hero_stat_id) ?? rows[0];
  return {
    hero_id: typeof own?._id === "string" ? own._id : `hero_${playerId}`,
    hero_stat_id: row._id,
    stats_key: row.stats_key,
    hero_name: typeof own?.hero_name === "string" && own.hero_name !== "" ? own.hero_name : row.hero_name,
    hero_level: Number.isInteger(own?.level) ? own.level : 1,
  };
}

/**
 * @param {import("../state.js").State} state
 * @returns {Record<string, Captive>}
 */
export function captivesOf(state) {
  return state.slice("captives", () => ({}));
}

/** @type {WeakMap<import("../state.js").State, (captorId: string, ownerId: string) => Captive | undefined>} */
const captors = new WeakMap();

/**
 * How a battle takes a hero captive in a server's state: the captive when the captor's prison holds it.
 * @param {import("../state.js").State} state
 */
export function captorOf(state) {
  return captors.get(state);
}

/**
 * Captured heroes: a captive sits in the captor's prison, then on the captor's altar, and is executed there when
 * that countdown ends or the captor executes it earlier; a pardon before then sends it home. Every step is
 * pushed to both players; the captor alone lists the prison.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, timers, sockets, players, seed, control, clock, log }) {
  const captives = captivesOf(state);
  /** @param {string} playerId */
  const cellOf = (playerId) => {
    const account = accountOf(state, playerId);
    return { x: account.x, y: account.y };
  };
  /** @param {string} playerId */
  const nameOf = (playerId) => players.byId(playerId)?.username ?? "";
  /** @param {Captive} captive @param {string} event @param {Record<string, unknown>} payload */
  const pushBoth = (captive, event, payload) => {
    sockets.push(captive.captor, event, payload);
    if (captive.owner !== captive.captor) sockets.push(captive.owner, event, payload);
  };
  /**
   * The owner's hero as its own record tells it: held in a prison (2), on an altar (4), home again (1); an
   * executed hero is gone, and its owner has none until another is chosen.
   * @param {string} ownerId @param {number | undefined} heroState
   */
  const setHeroState = (ownerId, heroState) => {
    /** @type {Record<string, any>} */
    const heroes = state.slice("heroes", () => ({}));
    if (!heroes[ownerId]) return;
    if (heroState === undefined) delete heroes[ownerId];
    else heroes[ownerId].state = heroState;
    state.changed();
  };
  /** @param {Captive} captive @param {string} viewer */
  const record = (captive, viewer) => {
    const timer = timers.get(captive._id);
    const other = viewer === captive.captor ? captive.owner : captive.captor;
    const cell = cellOf(other);
    return {
      _id: captive._id,
      execution_time: timer ? timers.executed(timer) : 0,
      state: 1,
      status: captive.status === "Prison" ? 1 : captive.status === "Altar" ? 2 : 3,
      Created_date: captive.Created_date,
      user_id: captive.captor,
      other_user_id: captive.owner,
      hero_id: captive.hero_id,
      total_time: timer ? timer.total : 0,
      herodata: {
        herostatdata: { _id: captive.hero_stat_id, hero_name: captive.hero_name, stats_key: captive.stats_key },
      },
      other_username: nameOf(captive.owner),
      x: cell.x,
      y: cell.y,
      hero_stat_id: captive.hero_stat_id,
      stats_key: captive.stats_key,
      hero_level: captive.hero_level,
      plot_id: "",
      __v: 0,
    };
  };

  /** @param {Captive} captive */
  const execute = (captive) => {
    delete captives[captive._id];
    setHeroState(captive.owner, undefined);
    addDeath(state, {
      attack_type: "SoloAttack",
      killer: captive.captor,
      owner: captive.owner,
      hero_name: captive.hero_name,
      stats_key: captive.stats_key,
      hero_level: captive.hero_level,
      at: clock.now(),
    });
    timers.add({
      kind: "ShopBoost",
      owner: captive.captor,
      seconds: ALTAR_GLOW_SECONDS,
      payload: { boost_type: "AltarBoost", boost_resource: "Altar", shop_id: "" },
    });
    state.changed();
    announceExecution(captive.hero_name);
    pushBoth(captive, "heroexecutioninformation", {
      user_id: captive.captor,
      message: `${captive.hero_name} has been executed.`,
      other_user_id: captive.owner,
      timer_id: captive._id,
      plot_id: "",
      username: nameOf(captive.captor),
      otherusername: nameOf(captive.owner),
      hero_stat_id: captive.hero_stat_id,
      created_date: new Date(clock.now()).toISOString(),
    });
  };

  /** Sends the captive home; answers the way's cells and length. @param {Captive} captive */
  const release = (captive) => {
    if (timers.get(captive._id)) timers.cancel(captive._id);
    const from = cellOf(captive.captor);
    const to = cellOf(captive.owner);
    const cells = Math.abs(from.x - to.x) + Math.abs(from.y - to.y);
    const seconds = Math.max(RETURN_MIN, cells * RETURN_PER_CELL);
    captive.status = "Pardoning";
    timers.add({ kind: RETURN_TIMER, owner: captive.captor, seconds, id: captive._id });
    state.changed();
    const way = {
      message: `${captive.hero_name} is set free and returns home.`,
      timer_id: captive._id,
      sender_id: captive.captor,
      hero_owner_id: captive.owner,
      sender_x: from.x,
      sender_y: from.y,
      receiver_x: to.x,
      receiver_y: to.y,
      total_time: seconds,
      execution_time: 0,
      hero_stat_key: captive.stats_key,
    };
    pushBoth(captive, "herotreturninformation", way);
    return way;
  };

  timers.onComplete(PRISON_TIMER, (timer) => {
    const captive = captives[timer.id];
    if (!captive) return;
    captive.status = "Altar";
    setHeroState(captive.owner, HERO_AT_ALTAR);
    timers.add({ kind: ALTAR_TIMER, owner: captive.captor, seconds: ALTAR_SECONDS, id: captive._id });
    state.changed();
    pushBoth(captive, "herotoaltarshift", {
      message: `${captive.hero_name} is moved to the altar.`,
      timer_id: captive._id,
      sender_id: captive.captor,
      receiver_id: captive.owner,
      altar_plot_id: "",
      prison_plot_id: "",
      total_time: ALTAR_SECONDS,
    });
  });
  timers.onComplete(ALTAR_TIMER, (timer) => {
    const captive = captives[timer.id];
    if (captive) execute(captive);
  });
  timers.onComplete(RETURN_TIMER, (timer) => {
    const captive = captives[timer.id];
    if (!captive) return;
    delete captives[timer.id];
    setHeroState(captive.owner, HERO_AT_HOME);
    state.changed();
    const from = cellOf(captive.captor);
    const to = cellOf(captive.owner);
    pushBoth(captive, "afterheroreachedsuccessfully", {
      message: `${captive.hero_name} is home again.`,
      timer_id: captive._id,
      sender_id: captive.captor,
      receiver_id: captive.owner,
      receiver_x: to.x,
      receiver_y: to.y,
      sender_x: from.x,
      sender_y: from.y,
    });
  });

  app.get("/api/auth/getallcapturedheros", (req, res) => {
    const player = requirePlayer(req);
    const type = req.query.type;
    const all = Object.values(captives);
    let held = /** @type {Captive[]} */ ([]);
    if (type === "Prison") held = all.filter((c) => c.status === "Prison" && c.captor === player.id);
    else if (type === "Altar" || type === "Pardoning")
      held = all.filter((c) => c.status === type && (c.captor === player.id || c.owner === player.id));
    ok(res, { data: held.map((captive) => record(captive, player.id)) });
  });

  /** The captor's captive that the form names, or undefined. @param {import("express").Request} req @param {string} playerId */
  const namedCaptive = (req, playerId) => {
    const id = typeof req.body?.timer_id === "string" ? req.body.timer_id : "";
    const captive = Object.hasOwn(captives, id) ? captives[id] : undefined;
    if (!captive || captive.captor !== playerId || captive.owner !== req.body?.other_user_id) return undefined;
    return captive.status === "Pardoning" ? undefined : captive;
  };
  /** @param {Captive} captive @param {{sender_x: number, sender_y: number, receiver_x: number, receiver_y: number}} way */
  const answer = (captive, way) => ({
    data: {},
    sender_x: way.sender_x,
    sender_y: way.sender_y,
    receiver_x: way.receiver_x,
    receiver_y: way.receiver_y,
    time_id: captive._id,
    rewards: [],
  });

  app.post("/api/auth/pardonhero", (req, res) => {
    const player = requirePlayer(req);
    const captive = namedCaptive(req, player.id);
    if (!captive) return refuse(res, NO_CAPTIVE);
    const way = release(captive);
    log.info(`${player.id} pardoned ${captive._id}`);
    ok(res, answer(captive, way));
  });

  app.post("/api/auth/executehero", (req, res) => {
    const player = requirePlayer(req);
    const captive = namedCaptive(req, player.id);
    if (!captive || captive.status !== "Altar") return refuse(res, NOT_ON_ALTAR);
    const voucher = SHOP_ITEMS.find((row) => row._id === req.body.shop_id);
    if (!voucher || voucher.subsub_category !== "ExecuteHero") return refuse(res, BAD_VOUCHER);
    if (req.body.type === "use") {
      if (!takeItems(state, player.id, voucher._id, 1)) return refuse(res, NOT_ENOUGH_ITEMS);
    } else if (req.body.type === "buynuse") {
      if (stocksOf(state, player.id).gold < voucher.price || !changeStock(state, player.id, "gold", -voucher.price))
        return refuse(res, NOT_ENOUGH_GOLD);
      res.on("finish", () => pushResources(player.id));
    } else {
      return refuse(res, BAD_VOUCHER);
    }
    timers.cancel(captive._id);
    const from = cellOf(player.id);
    const to = cellOf(captive.owner);
    execute(captive);
    log.info(`${player.id} executed ${captive._id}`);
    ok(res, answer(captive, { sender_x: from.x, sender_y: from.y, receiver_x: to.x, receiver_y: to.y }));
  });

  /**
   * Takes the owner's hero captive in the captor's prison, as a battle would, and pushes "herocaptureinfo" to
   * both. A captor without a Prison holds nothing: the capture is announced with status 0.
   * @param {string} captorId @param {string} ownerId
   */
  const capture = (captorId, ownerId) => {
    /** @type {Record<string, any[]>} */
    const cities = state.slice("buildings", () => ({}));
    const hasPrison = (cities[captorId] ?? []).some((b) => b.building_id === "Prison" && b.level > 0);
    const hero = heroOf(state, ownerId);
    const id = state.nextId("cap");
    const seconds = PRISON_SECONDS;
    /** @type {Captive} */
    const captive = {
      _id: id,
      captor: captorId,
      owner: ownerId,
      ...hero,
      status: "Prison",
      Created_date: new Date(clock.now()).toISOString(),
    };
    if (hasPrison) {
      captives[id] = captive;
      setHeroState(ownerId, HERO_HELD);
      timers.add({ kind: PRISON_TIMER, owner: captorId, seconds, id });
      state.changed();
    }
    pushBoth(captive, "herocaptureinfo", {
      hero_owner_id: ownerId,
      other_username: nameOf(ownerId),
      captured_by_username: nameOf(captorId),
      captured_by_id: captorId,
      message: `${hero.hero_name} has been captured.`,
      hero_capture_status: hasPrison ? 1 : 0,
      captured_timer_data: {
        message: "",
        data: {
          execution_time: 0,
          hero_level: hero.hero_level,
          state: 1,
          Created_date: captive.Created_date,
          _id: id,
          user_id: captorId,
          other_user_id: ownerId,
          attack_id: "",
          attack_type: "SoloAttack",
          hero_id: hero.hero_id,
          hero_stat_id: hero.hero_stat_id,
          total_time: seconds,
          __v: 0,
        },
      },
    });
    return hasPrison ? captive : undefined;
  };
  captors.set(state, capture);

  seed.add("captives", ({ veteran }) => {
    // A prison and an altar in the veteran's city, beside the seeded buildings: the veteran takes the captives.
    // The other cities keep those plots open, for a player to build on.
    /** @type {Record<string, any[]>} */
    const cities = state.slice("buildings", () => ({}));
    const city = (cities[veteran.id] ??= []);
    for (const [building, plot] of [
      ["Prison", "urban_24"],
      ["Altar", "urban_25"],
    ]) {
      if (city.some((b) => b.plot_id === plot || b.building_id === building)) continue;
      city.push({
        _id: state.nextId("ub"),
        user_id: veteran.id,
        building_id: building,
        plot_id: plot,
        level: 1,
        state: 0,
        total_time: 0,
        is_helped: false,
        helped_count: 0,
        troop_exist: false,
        Created_date: new Date(clock.now()).toISOString(),
        __v: 0,
      });
    }
    state.changed();
  });

  if (control) {
    // Takes a hero captive: {captor, owner}, either way between any two players.
    control.post("/capture", (req, res) => {
      const captor = players.find(req.body?.captor);
      const owner = players.find(req.body?.owner);
      if (!captor || !owner || captor.id === owner.id) {
        res.status(400).json({ success: false, message: "capture needs two players: captor and owner" });
        return;
      }
      const captive = capture(captor.id, owner.id);
      res.json({ success: true, message: "", timer_id: captive?._id ?? "", held: captive !== undefined });
    });
  }
}
