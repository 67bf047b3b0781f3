import { ok, refuse, requirePlayer } from "../answers.js";
import { changeStock, stocksOf } from "../resources.js";
import { pushResources } from "./resources.js";
import { buildingTable } from "../statics/buildings.js";

export const name = "treasury";

export const NO_TREASURY = "You have no treasury on this plot.";
export const DEPOSIT_RUNNING = "Your treasury already holds a deposit.";
export const BAD_DURATION = "A deposit runs for 3, 7 or 30 days.";
export const BAD_AMOUNT = "The amount is not valid.";
export const OVER_CAP = "Your treasury cannot hold that much gold.";
export const NOT_ENOUGH_GOLD = "You have not enough gold.";
export const NOTHING_TO_COLLECT = "There is no gold to collect.";

/** The deposit lengths the treasury screen offers, in seconds. */
export const DEPOSIT_SECONDS = /** @type {const} */ ([3 * 86400, 7 * 86400, 30 * 86400]);
/** Days of the year in the interest rule, as the client's payout uses them. */
const DAYS_A_YEAR = 365;

/**
 * @typedef {Object} Deposit
 * @property {string} _id The deposit's id, also its timer's id.
 * @property {string} building_id The treasury's user-building id.
 * @property {string} plot_id
 * @property {number} amount The gold put in.
 * @property {number} payout What a completed deposit pays back.
 * @property {number} total_time Seconds.
 * @property {number} start Clock ms.
 * @property {number} state 1 while running, 2 once ready to collect.
 */

/**
 * What the deposit pays when it has run its course: the principal with simple yearly interest, rounded up, in
 * the same mixed precision as the client's expected payout so that both show one figure.
 * @param {number} amount
 * @param {number} ratePercent
 * @param {number} seconds
 */
export function payout(amount, ratePercent, seconds) {
  const rate = Math.fround(Math.fround(ratePercent) / 100);
  const years = Math.fround(Math.fround(seconds / 86400) / DAYS_A_YEAR);
  return Math.ceil((1 + rate * years) * amount);
}

/** The treasury's figures at a level: the largest deposit and the yearly rate in percent. @param {number} level */
export function treasuryFigures(level) {
  const treasury = buildingTable().data.find((row) => row.building_name === "Treasury");
  const row = treasury?.level_specifics.find((entry) => entry.level === level);
  if (!row) return undefined;
  const [cap, rate] = row.modifying_params.map((param) => param.value);
  return { cap, rate };
}

/**
 * The player's completed treasury on a plot, from the buildings feature's records.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 * @param {string} plotId
 * @returns {{_id: string, level: number} | undefined}
 */
function treasuryOn(state, playerId, plotId) {
  /** @type {Record<string, Array<{_id: string, building_id: string, plot_id: string, level: number}>>} */
  const cities = state.slice("buildings", () => ({}));
  return (cities[playerId] ?? []).find((b) => b.building_id === "Treasury" && b.plot_id === plotId && b.level > 0);
}

/**
 * Whether the player's treasury holds gold, running or waiting: such a treasury cannot be pulled down.
 * @param {import("../state.js").State} state
 * @param {string} playerId
 */
export function holdsGold(state, playerId) {
  /** @type {Record<string, Deposit>} */
  const deposits = state.slice("treasury", () => ({}));
  return Object.hasOwn(deposits, playerId);
}

/**
 * The treasury: one deposit at a time, of 3, 7 or 30 days, capped by the treasury's level. The gold leaves the
 * stock when it goes in; a completed deposit pushes "aftercompletedtreasury" and waits to be collected with its
 * interest; collecting early gives back the principal alone.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, timers, sockets, log }) {
  /** @type {Record<string, Deposit>} */
  const deposits = state.slice("treasury", () => ({}));
  /** @param {Deposit} deposit */
  const executed = (deposit) => {
    const timer = timers.get(deposit._id);
    return timer ? timers.executed(timer) : deposit.total_time;
  };
  /** @param {Deposit} deposit @param {string} playerId */
  const record = (deposit, playerId) => ({
    Created_date: new Date(deposit.start).toISOString(),
    _id: deposit._id,
    user_id: playerId,
    state: deposit.state,
    execution_time: executed(deposit),
    building_id: deposit.building_id,
    total_time: deposit.total_time,
    amount: deposit.amount,
    increased_amount: deposit.payout - deposit.amount,
    // What a collection would pay now: the principal until the deposit has run its course.
    updated_amount: deposit.state === 1 ? deposit.amount : deposit.payout,
    __v: 0,
  });

  timers.onComplete("Treasury", (timer) => {
    const deposit = deposits[timer.owner];
    if (!deposit || deposit._id !== timer.id) return;
    deposit.state = 2;
    state.changed();
    sockets.push(timer.owner, "aftercompletedtreasury", { timer_id: timer.id, treasury_gold: deposit.payout });
  });

  app.get("/api/auth/gettreasurydata", (req, res) => {
    const player = requirePlayer(req);
    const deposit = deposits[player.id];
    const data = deposit
      ? [{ ...record(deposit, player.id), buildingdata: { _id: deposit.building_id, plot_id: deposit.plot_id } }]
      : [];
    ok(res, { data });
  });

  app.post("/api/auth/schedulefortreasury", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const plotId = typeof form.plot_id === "string" ? form.plot_id : "";
    const buildingId = typeof form.building_id === "string" ? form.building_id : "";
    const treasury = treasuryOn(state, player.id, plotId);
    if (!treasury || treasury._id !== buildingId) return refuse(res, NO_TREASURY);
    if (deposits[player.id]) return refuse(res, DEPOSIT_RUNNING);
    const seconds = Number(form.total_time);
    if (!DEPOSIT_SECONDS.includes(/** @type {any} */ (seconds))) return refuse(res, BAD_DURATION);
    const text = typeof form.amount === "string" ? form.amount.trim() : "";
    const amount = /^\d{1,15}$/.test(text) ? Number(text) : NaN;
    if (!(amount >= 1)) return refuse(res, BAD_AMOUNT);
    const figures = treasuryFigures(treasury.level);
    if (!figures) return refuse(res, NO_TREASURY);
    if (amount > figures.cap) return refuse(res, OVER_CAP);
    if (stocksOf(state, player.id).gold < amount || !changeStock(state, player.id, "gold", -amount))
      return refuse(res, NOT_ENOUGH_GOLD);
    const timer = timers.add({ kind: "Treasury", owner: player.id, seconds, payload: { plot_id: plotId } });
    /** @type {Deposit} */
    const deposit = {
      _id: timer.id,
      building_id: buildingId,
      plot_id: plotId,
      amount,
      payout: payout(amount, figures.rate, seconds),
      total_time: seconds,
      start: timer.start,
      state: 1,
    };
    deposits[player.id] = deposit;
    state.changed();
    log.info(`${player.id} put ${amount} gold in the treasury for ${seconds / 86400} days`);
    res.on("finish", () => pushResources(player.id));
    ok(res, { data: record(deposit, player.id) });
  });

  app.get("/api/auth/collecttreasurygold", (req, res) => {
    const player = requirePlayer(req);
    const deposit = deposits[player.id];
    if (!deposit) return refuse(res, NOTHING_TO_COLLECT);
    const paid = deposit.state === 1 ? deposit.amount : deposit.payout;
    const answer = record(deposit, player.id);
    if (deposit.state === 1) timers.cancel(deposit._id);
    delete deposits[player.id];
    changeStock(state, player.id, "gold", paid);
    res.on("finish", () => pushResources(player.id));
    ok(res, { data: { ...answer, state: 3, updated_amount: paid } });
  });
}
