import http from "node:http";
import path from "node:path";
import express from "express";
import { Server as SocketServer } from "socket.io";
import { Refusal, TOKEN_REFUSAL, refuse } from "./answers.js";
import { Clock } from "./clock.js";
import { Faults } from "./control/faults.js";
import { Requests } from "./control/requests.js";
import { controlRouter, finishControlRouter } from "./control/routes.js";
import { features as registeredFeatures } from "./features/index.js";
import { StaticFiles } from "./files.js";
import { Log } from "./log.js";
import { Players } from "./players.js";
import { Random } from "./random.js";
import { Seed } from "./seed.js";
import { Sockets } from "./sockets.js";
import { DataLock, State } from "./state.js";
import { Timers } from "./timers.js";

/**
 * @typedef {Object} RunningServer
 * @property {number} port
 * @property {string} url The base address, ending in "/".
 * @property {import("./context.js").FeatureContext} context
 * @property {() => Promise<void>} close Stops serving and saves the state.
 */

/**
 * Builds and starts the server on one port: the API under /api/, socket.io under /socket.io/, the static files
 * under /vh_live/ and /bundles/, and /control/ when asked for.
 * @param {import("./options.js").ServerOptions} options
 * @param {{features?: import("./context.js").Feature[], stateDebounceMs?: number, log?: Log}} [extra] features
 *   after the registered ones, and a log in place of stderr (tests add their own)
 * @returns {Promise<RunningServer>}
 */
export async function startServer(options, extra = {}) {
  const log = extra.log ?? new Log({ quiet: options.quiet });
  const lock = new DataLock(options.data);
  try {
    const state = new State(options.data, log, { debounceMs: extra.stateDebounceMs });
    const clock = new Clock(options.clock, state);
    const timers = new Timers(state, clock, log);
    const random = new Random(options.seed);
    const players = new Players(state);
    const seed = new Seed(state, players, log);
    const files = new StaticFiles(path.join(options.data, "public"));

    const app = express();
    app.disable("x-powered-by");
    app.set("etag", false);
    const server = http.createServer(app);
    const io = new SocketServer(server, { path: "/socket.io/", allowEIO3: true, serveClient: false });
    const sockets = new Sockets(io, players, clock, log);
    const requests = new Requests(clock, players, log);
    const faults = new Faults(requests);

    const control = options.control
      ? controlRouter({ clock, timers, players, sockets, random, faults, requests })
      : null;
    if (control) app.use("/control", control);
    const traffic = ["/api", "/vh_live", "/bundles"];
    app.use("/api", express.urlencoded({ extended: false }), express.json());
    app.use(traffic, requests.middleware(), faults.middleware());
    app.use("/api/auth", (req, res, next) => {
      req.player = players.byToken(req.get("x-access-token"));
      if (req.player) next();
      else refuse(res, TOKEN_REFUSAL);
    });

    /** @type {import("./context.js").FeatureContext} */
    const context = { app, io, state, clock, timers, players, sockets, random, control, seed, files, log, options };
    for (const feature of [...registeredFeatures, ...(extra.features ?? [])]) feature.register(context);

    if (control) finishControlRouter(control);
    const publicOptions = { etag: false, lastModified: false, index: false, fallthrough: true };
    app.use("/vh_live", express.static(path.join(files.dir, "vh_live"), publicOptions));
    app.use("/bundles", express.static(path.join(files.dir, "bundles"), publicOptions));
    app.use(traffic, (req, res) => {
      res.status(404).json({ success: false, message: `Unknown request ${req.method} ${req.baseUrl}${req.path}` });
    });
    app.use(
      /** @type {import("express").ErrorRequestHandler} */
      (error, req, res, next) => {
        if (res.headersSent) return;
        if (error instanceof Refusal) {
          refuse(res, error.message);
        } else if (error.type === "entity.parse.failed") {
          res.status(400).json({ success: false, message: "The request body does not parse." });
        } else {
          log.error(`${req.method} ${req.originalUrl.split("?")[0]} failed:`, error);
          res.status(500).json({ success: false, message: "Server error." });
        }
      },
    );

    await seed.run(options.password);
    files.write();
    timers.tick();
    state.flush();

    await new Promise((resolve, reject) => {
      server.once("error", reject);
      server.listen(options.port, options.host, () => resolve(undefined));
    });
    const address = /** @type {import("node:net").AddressInfo} */ (server.address());
    const host = address.family === "IPv6" ? `[${address.address}]` : address.address;

    let closing = /** @type {Promise<void> | undefined} */ (undefined);
    const close = () =>
      (closing ??= (async () => {
        timers.stop();
        state.flush();
        faults.clear();
        await new Promise((resolve) => {
          io.close(() => resolve(undefined));
          server.closeAllConnections();
        });
        state.flush();
        lock.release();
      })());
    return { port: address.port, url: `http://${host}:${address.port}/`, context, close };
  } catch (error) {
    lock.release();
    throw error;
  }
}
