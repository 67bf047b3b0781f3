import express from "express";
import { FAULT_MODES } from "./faults.js";

/** Advance steps second by second, so it stops at a week; skip jumps, so it goes further. */
const MAX_ADVANCE = 7 * 24 * 3600;
const MAX_SKIP = 400 * 24 * 3600;

/**
 * @typedef {Object} ControlDeps
 * @property {import("../clock.js").Clock} clock
 * @property {import("../timers.js").Timers} timers
 * @property {import("../players.js").Players} players
 * @property {import("../sockets.js").Sockets} sockets
 * @property {import("../random.js").Random} random
 * @property {import("./faults.js").Faults} faults
 * @property {import("./requests.js").Requests} requests
 */

/** A mistake in a /control/ request, answered with HTTP 400 (or `status`) and `success` false. */
class ControlError extends Error {
  /** @param {string} message @param {number} [status] */
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}

/**
 * The test driver's handle on the server, JSON in and out; served only with --control. The router's own
 * requests are not listed, not faulted and not waited for by a marker.
 * @param {ControlDeps} deps
 * @returns {import("express").Router}
 */
export function controlRouter({ clock, timers, players, sockets, random, faults, requests }) {
  const router = express.Router();
  router.use(express.json());

  /** @param {import("express").Request} req */
  const body = (req) =>
    /** @type {Record<string, unknown>} */ (req.body && typeof req.body === "object" ? req.body : {});
  /** @param {unknown} name */
  const player = (name) => {
    const found = players.find(name);
    if (!found) throw new ControlError(`no player "${String(name)}"`, 404);
    return found;
  };
  /** @param {unknown} value @param {number} max */
  const seconds = (value, max) => {
    if (typeof value !== "number" || !Number.isInteger(value) || value < 0 || value > max) {
      throw new ControlError(`seconds must be a whole number from 0 to ${max}`);
    }
    return value;
  };

  router.get("/time", (req, res) => {
    res.json({ success: true, message: "", now: clock.now(), clock: clock.mode });
  });
  router.post("/advance", (req, res) => {
    timers.advance(seconds(body(req).seconds, MAX_ADVANCE));
    res.json({ success: true, message: "", now: clock.now() });
  });
  router.post("/skip", (req, res) => {
    timers.skip(seconds(body(req).seconds, MAX_SKIP));
    res.json({ success: true, message: "", now: clock.now() });
  });
  router.post("/push", (req, res) => {
    const { user, event, payload } = body(req);
    if (typeof event !== "string" || event === "") throw new ControlError("event must be a name");
    res.json({ success: true, message: "", sockets: sockets.push(player(user).id, event, payload) });
  });
  router.post("/as", (req, res) => {
    const who = player(body(req).user);
    res.json({ success: true, message: "", user_id: who.id, token: players.issueToken(who) });
  });
  router.post("/fault", (req, res) => {
    const { path, mode, status, ms, count, message } = body(req);
    if (typeof mode !== "string" || !FAULT_MODES.includes(mode))
      throw new ControlError(`mode must be one of ${FAULT_MODES.join(", ")}`);
    if (path !== undefined && typeof path !== "string") throw new ControlError("path must be text");
    if (status !== undefined && !(Number.isInteger(status) && Number(status) >= 400 && Number(status) <= 599)) {
      throw new ControlError("status must be an HTTP error status");
    }
    if (ms !== undefined && !(Number.isInteger(ms) && Number(ms) >= 0))
      throw new ControlError("ms must be a whole number");
    if (count !== undefined && !(Number.isInteger(count) && Number(count) >= 0))
      throw new ControlError("count must be a whole number");
    faults.add({
      path: path ?? "*",
      mode: /** @type {import("./faults.js").FaultMode} */ (mode),
      status: Number(status ?? 500),
      ms: Number(ms ?? 1000),
      left: count === 0 ? Infinity : Number(count ?? 1),
      message: typeof message === "string" ? message : "Request refused.",
    });
    res.json({ success: true, message: "" });
  });
  router.get("/held", (req, res) => {
    res.json({ success: true, message: "", held: faults.held.size, paths: [...faults.held.values()] });
  });
  router.post("/clear-faults", (req, res) => {
    faults.clear();
    res.json({ success: true, message: "" });
  });
  router.post("/drop", (req, res) => {
    res.json({ success: true, message: "", sockets: sockets.drop(player(body(req).user).id) });
  });
  router.get("/requests", (req, res) => {
    const since = Number(req.query.since ?? 0);
    if (!Number.isInteger(since) || since < 0) throw new ControlError("since must be a whole number");
    res.json({ success: true, message: "", requests: requests.since(since), last: requests.seq });
  });
  router.post("/marker", async (req, res) => {
    const { user, id } = body(req);
    const who = player(user);
    await requests.settled();
    timers.tick();
    res.json({ success: true, message: "", sockets: sockets.push(who.id, "vh_marker", { id: id ?? null }) });
  });
  router.post("/seed", (req, res) => {
    const { seed } = body(req);
    if (seed !== undefined && !(Number.isInteger(seed) && Number(seed) >= 0 && Number(seed) < 2 ** 32)) {
      throw new ControlError("seed must be a whole number below 2^32");
    }
    random.reseed(/** @type {number | undefined} */ (seed) ?? random.initialSeed);
    res.json({ success: true, message: "", seed: random.seed });
  });
  return router;
}

/**
 * Ends the /control/ router, once the features have added their own control requests to it.
 * @param {import("express").Router} router
 */
export function finishControlRouter(router) {
  router.use((req, res) => {
    res.status(404).json({ success: false, message: `no control request ${req.method} ${req.path}` });
  });
  /**
   * @param {any} error
   * @param {import("express").Request} req
   * @param {import("express").Response} res
   * @param {import("express").NextFunction} next
   */
  const answerError = (error, req, res, next) => {
    const status = error instanceof ControlError ? error.status : (error.status ?? 500);
    res.status(status).json({ success: false, message: error.message });
  };
  router.use(answerError);
}
