/**
 * What every feature module's `register` receives. A feature adds its routes to `app` (under /api/ or /api/auth/,
 * the token checked already on the latter), its state slices through `state`, its timer kinds to `timers`, its
 * socket listeners and pushes through `sockets`, its share of the seeded kingdom to `seed`, its static files to
 * `files`, and its own control requests to `control` when that is served.
 *
 * @typedef {Object} FeatureContext
 * @property {import("express").Express} app
 * @property {import("socket.io").Server} io
 * @property {import("./state.js").State} state
 * @property {import("./clock.js").Clock} clock
 * @property {import("./timers.js").Timers} timers
 * @property {import("./players.js").Players} players
 * @property {import("./sockets.js").Sockets} sockets
 * @property {import("./random.js").Random} random
 * @property {import("express").Router | null} control The /control/ router, or null without --control.
 * @property {import("./seed.js").Seed} seed
 * @property {import("./files.js").StaticFiles} files
 * @property {import("./log.js").Log} log
 * @property {import("./options.js").ServerOptions} options
 */

/**
 * @typedef {Object} Feature
 * @property {string} name
 * @property {(context: FeatureContext) => void} register
 */

export {};
