import { masked, PASSWORD_KEY } from "./paths.js";

const KEPT = 10000;

/**
 * @typedef {Object} RequestEntry
 * @property {number} seq 1-based, in order of arrival.
 * @property {string} method
 * @property {string} path
 * @property {Record<string, unknown>} query
 * @property {unknown} body The form or JSON body, passwords masked.
 * @property {string | null} user The id of the player whose token came with it.
 * @property {number} time Server clock in ms.
 * @property {number | null} status HTTP status of the answer, once sent.
 * @property {string | null} fault The fault that /control/ applied to it.
 */

/**
 * Every request to the API and the static files: the one-line developer log on stderr (no bodies, no secrets),
 * the list that /control/requests serves, and the requests still in flight, which a marker waits for. A request
 * whose answer /control/ holds back leaves the in-flight set.
 */
export class Requests {
  /**
   * @param {import("../clock.js").Clock} clock
   * @param {import("../players.js").Players} players
   * @param {import("../log.js").Log} log
   */
  constructor(clock, players, log) {
    this.clock = clock;
    this.players = players;
    this.log = log;
    /** @type {RequestEntry[]} */
    this.entries = [];
    this.seq = 0;
    /** @type {Map<import("express").Request, Promise<void>>} */
    this.inFlight = new Map();
  }

  /** @returns {import("express").RequestHandler} */
  middleware() {
    return (req, res, next) => {
      const started = performance.now();
      /** @type {RequestEntry} */
      const entry = {
        seq: ++this.seq,
        method: req.method,
        path: req.baseUrl + req.path,
        query: /** @type {Record<string, unknown>} */ (masked(req.query, PASSWORD_KEY)),
        body: req.body === undefined ? null : masked(req.body, PASSWORD_KEY),
        user: this.players.byToken(req.get("x-access-token"))?.id ?? null,
        time: this.clock.now(),
        status: null,
        fault: null,
      };
      this.entries.push(entry);
      if (this.entries.length > KEPT) this.entries.splice(0, this.entries.length - KEPT);
      res.locals.requestEntry = entry;
      this.inFlight.set(
        req,
        new Promise((resolve) => {
          res.on("close", () => {
            this.inFlight.delete(req);
            entry.status = res.statusCode;
            const ms = (performance.now() - started).toFixed(0);
            const fault = entry.fault ? ` [${entry.fault}]` : "";
            const user = entry.user ? ` ${entry.user}` : "";
            const status = res.writableFinished ? res.statusCode : "unanswered";
            this.log.info(`${req.method} ${logPath(req)} ${status} ${ms}ms${user}${fault}`);
            resolve();
          });
        }),
      );
      next();
    };
  }

  /**
   * Takes a request out of what a marker waits for: its answer is being held back.
   * @param {import("express").Request} req
   */
  holdBack(req) {
    this.inFlight.delete(req);
  }

  /** Resolves once every request now in flight (and not held back) has been answered or abandoned. */
  async settled() {
    await Promise.all([...this.inFlight.values()]);
  }

  /**
   * The requests after the given sequence number.
   * @param {number} since
   */
  since(since) {
    return this.entries.filter((entry) => entry.seq > since);
  }
}

/**
 * The path and query for the log line, with secrets masked.
 * @param {import("express").Request} req
 */
function logPath(req) {
  const query = /** @type {Record<string, unknown>} */ (masked(req.query));
  const pairs = Object.entries(query).map(
    ([key, value]) => `${encodeURIComponent(key)}=${encodeURIComponent(String(value))}`,
  );
  const route = req.baseUrl + req.path;
  return pairs.length ? `${route}?${pairs.join("&")}` : route;
}
