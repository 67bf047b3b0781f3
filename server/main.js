#!/usr/bin/env node
// The local game server that stands in for the real one, so that the client can be played and tested.
//
//   node server/main.js [--port N] [--host 127.0.0.1] [--data DIR] [--clock real|manual] [--seed N]
//                       [--control] [--password varnholt] [--quiet]
//
// --port 0 picks a free port; either way the first line on stdout is {"port":N} once the server listens. The data
// folder (server/state by default) holds state.json, which survives restarts, and the generated static files;
// delete the folder to start afresh. A manual clock moves only through /control/, which only --control serves:
//   POST /control/advance {seconds}   move the clock second by second, completing timers on the way
//   POST /control/skip {seconds}      jump the clock, completing what comes due
//   GET  /control/time
//   POST /control/push {user, event, payload}
//   POST /control/as {user}           a token to act as that player
//   POST /control/fault {path, mode: delay|silence|status|corrupt|fail, status?, ms?, count?, message?}
//                                     spoil the next count (default 1, 0 = every) answers of a path ("*" = all)
//   POST /control/clear-faults
//   POST /control/drop {user}         cut that player's sockets
//   GET  /control/requests?since=N    the requests received after number N, passwords masked
//   POST /control/marker {user, id}   push "vh_marker" {id} once every answer and push due before it has gone out
//   POST /control/seed {seed?}        seed the randomness again (the --seed value by default)
//   GET  /control/held                how many answers "silence" holds back, and their paths: what not to wait for
//   GET  /control/outbox?to=EMAIL     the mail the server would have sent (sign-up, recovery codes)
//   POST /control/suspend {user, suspended?}   suspend an account (suspended: false lifts it)
//   POST /control/version {filename, version?} raise a static table's version (by 1 by default)
// A slow answer is a "delay" fault; a refusal whose message holds markup is a "fail" fault with that message.
// A user is named by id, e-mail address or user name. SIGTERM or SIGINT saves and stops.
import { parseOptions, usage } from "./src/options.js";
import { SEEDED_ACCOUNTS } from "./src/seed.js";
import { startServer } from "./src/server.js";

/** @type {ReturnType<typeof parseOptions>} */
let options;
try {
  options = parseOptions(process.argv.slice(2));
} catch (error) {
  process.stderr.write(`server: ${/** @type {Error} */ (error).message}\n${usage}\n`);
  process.exit(2);
}
if (options.help) {
  process.stdout.write(`${usage}\n`);
  process.exit(0);
}

process.on("unhandledRejection", (reason) => {
  process.stderr.write(
    `server: error: an unhandled rejection: ${reason instanceof Error ? reason.stack : String(reason)}\n`,
  );
});

let running;
try {
  running = await startServer(options);
} catch (error) {
  process.stderr.write(`server: ${/** @type {Error} */ (error).message}\n`);
  process.exit(1);
}
const server = running;
process.stdout.write(`${JSON.stringify({ port: server.port })}\n`);
const { log } = server.context;
const mode = `clock ${options.clock}${options.control ? ", control" : ""}, data ${options.data}`;
log.info(`listening on ${server.url} (${mode}), started in ${performance.now().toFixed(0)} ms`);
if (!["127.0.0.1", "::1", "localhost"].includes(options.host)) {
  log.warn(
    `listening on ${options.host}: sockets trust the user id they are given, so keep this server off shared networks`,
  );
}
log.info(
  `accounts: ${Object.values(SEEDED_ACCOUNTS)
    .map((account) => account.email)
    .join(", ")}`,
);

let stopping = false;
for (const signal of /** @type {const} */ (["SIGTERM", "SIGINT"])) {
  process.on(signal, () => {
    if (stopping) return;
    stopping = true;
    setTimeout(() => {
      log.error("could not stop within 3 s; leaving anyway");
      process.exit(1);
    }, 3000).unref();
    server.close().then(
      () => process.exit(0),
      (error) => {
        log.error("stopping failed:", error);
        process.exit(1);
      },
    );
  });
}
