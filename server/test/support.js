// What the server's tests share: a server in this process or as a child, requests, and socket clients.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { io as connect } from "socket.io-client";
import { after, before, beforeEach } from "node:test";
import { Log } from "../src/log.js";
import { defaultOptions } from "../src/options.js";
import { Refusal, requirePlayer } from "../src/answers.js";
import { startServer } from "../src/server.js";

export const PASSWORD = "varnholt";
export const MAIN = fileURLToPath(new URL("../main.js", import.meta.url));

/** A fresh data folder, removed when the process exits. */
export function tempDir() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "vh-server-test-"));
  process.on("exit", () => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
}

/**
 * A server in this process: port 0, manual clock, control on, quiet.
 * @param {Partial<import("../src/options.js").ServerOptions>} [options]
 * @param {import("../src/context.js").Feature[]} [features]
 */
export async function startTestServer(options = {}, features = []) {
  const data = options.data ?? tempDir();
  /** @type {string[]} */
  const logLines = [];
  const log = new Log({ quiet: true, sink: (line) => logLines.push(line) });
  const server = await startServer(
    { ...defaultOptions, port: 0, clock: "manual", control: true, quiet: true, seed: 7, ...options, data },
    { features, log },
  );
  return Object.assign(server, { data, logLines });
}

/**
 * One request; the answer's status, text and (when it parses) JSON.
 * @param {string} base
 * @param {string} route
 * @param {{form?: Record<string, string>, json?: unknown, token?: string, method?: string}} [request]
 */
export async function call(base, route, request = {}) {
  /** @type {Record<string, string>} */
  const headers = {};
  let body;
  if (request.form) {
    headers["content-type"] = "application/x-www-form-urlencoded";
    body = new URLSearchParams(request.form).toString();
  } else if (request.json !== undefined) {
    headers["content-type"] = "application/json";
    body = JSON.stringify(request.json);
  }
  if (request.token !== undefined) headers["x-access-token"] = request.token;
  const method = request.method ?? (body === undefined ? "GET" : "POST");
  const res = await fetch(new URL(route, base), { method, headers, body });
  const text = await res.text();
  /** @type {any} */
  let json;
  try {
    json = JSON.parse(text);
  } catch {
    json = undefined;
  }
  return { status: res.status, text, json };
}

/**
 * Signs in with the seeded password; returns the token and the user id.
 * @param {string} base
 * @param {string} email
 */
export async function login(base, email) {
  const { json } = await call(base, "api/login", { form: { email, password: PASSWORD } });
  if (!json?.success) throw new Error(`login of ${email} failed: ${JSON.stringify(json)}`);
  return { token: /** @type {string} */ (json.token), userId: /** @type {string} */ (json.data._id) };
}

/**
 * A socket.io client (Engine.IO 4) that records every event it receives, in order.
 * @param {string} base
 * @param {string} userId
 */
export async function connectRecorder(base, userId) {
  const socket = connect(base, {
    path: "/socket.io/",
    transports: ["websocket"],
    reconnection: false,
    query: { user_id: userId, kingdomname: "Varnholt" },
  });
  /** @type {Array<{event: string, payload: any}>} */
  const events = [];
  socket.onAny((event, payload) => events.push({ event, payload }));
  await new Promise((resolve, reject) => {
    socket.once("connect", () => resolve(undefined));
    socket.once("connect_error", reject);
  });
  /**
   * Waits until an event of that name (and matching test) has arrived.
   * @param {string} event
   * @param {(payload: any) => boolean} [test]
   */
  const waitFor = (event, test = () => true) =>
    until(() => events.find((entry) => entry.event === event && test(entry.payload)), `the event ${event}`);
  return { socket, events, waitFor, names: () => events.map((entry) => entry.event) };
}

/**
 * Polls until `probe` gives something, for at most two seconds.
 * @template T
 * @param {() => T | undefined} probe
 * @param {string} what
 * @returns {Promise<T>}
 */
export async function until(probe, what, ms = 2000) {
  const deadline = Date.now() + ms;
  for (;;) {
    const found = probe();
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

/**
 * Starts main.js as a child and waits for its port line.
 * @param {string[]} args
 */
export async function spawnServer(args) {
  const started = performance.now();
  const child = spawn(process.execPath, [MAIN, "--port", "0", ...args], { stdio: ["ignore", "pipe", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (chunk) => (stderr += chunk));
  const exited = new Promise((resolve) => child.on("exit", (code, signal) => resolve({ code, signal })));
  const firstLine = await new Promise((resolve, reject) => {
    createInterface({ input: child.stdout }).once("line", resolve);
    child.once("exit", (code) => reject(new Error(`the server left with ${code} before listening: ${stderr}`)));
  });
  const startMs = performance.now() - started;
  const { port } = JSON.parse(/** @type {string} */ (firstLine));
  return {
    child,
    port,
    firstLine,
    startMs,
    url: `http://127.0.0.1:${port}/`,
    stderr: () => stderr,
    /** @returns {Promise<{code: number | null, signal: string | null}>} */
    stop: async (signal = /** @type {NodeJS.Signals} */ ("SIGTERM")) => {
      child.kill(signal);
      return /** @type {any} */ (await exited);
    },
  };
}

/**
 * A small feature for tests: who am I, an answer that pushes first, a timer kind that pushes its completion time,
 * and a static file.
 * @type {import("../src/context.js").Feature}
 */
export const probeFeature = {
  name: "probe",
  register({ app, sockets, timers, clock, files }) {
    app.get("/api/auth/whoami", (req, res) => {
      res.json({ success: true, message: "", user_id: requirePlayer(req).id });
    });
    app.post("/api/auth/pushfirst", (req, res) => {
      const player = requirePlayer(req);
      sockets.push(player.id, "probe_push", { value: req.body.value });
      res.json({ success: true, message: "" });
    });
    timers.onComplete("probe", (timer) => {
      sockets.push(timer.owner, "probe_done", { id: timer.id, label: timer.payload.label, at: clock.now() });
      if (timer.payload.then)
        timers.add({ kind: "probe", owner: timer.owner, seconds: timer.payload.then, payload: { label: "follow-up" } });
    });
    app.get("/api/refuse", () => {
      throw new Refusal("Not for you.");
    });
    app.get("/api/broken", async () => {
      throw new Error("a bug in a handler");
    });
    files.put("vh_live/vh_stats/probe.json", () => ({ success: true, message: "", data: [{ name: "probe" }] }));
  },
};

/**
 * For the enclosing suite: a server, `email` signed in and a recorder on the player's socket, made before the
 * first test and closed after the last. The fields are filled once the suite starts.
 * @param {string} email
 */
export function signedInSuite(email) {
  const suite =
    /** @type {{server: Awaited<ReturnType<typeof startTestServer>>, player: {token: string, userId: string}, client: Awaited<ReturnType<typeof connectRecorder>>}} */ ({});
  before(async () => {
    suite.server = await startTestServer();
    suite.player = await login(suite.server.url, email);
    suite.client = await connectRecorder(suite.server.url, suite.player.userId);
  });
  after(async () => {
    suite.client.socket.close();
    await suite.server.close();
  });
  return suite;
}

/**
 * For the enclosing suite: a server with the veteran and the rival signed in and a recorder on each one's socket,
 * made before the first test, emptied before each and closed after the last.
 */
export function twoPlayerSuite() {
  const suite =
    /** @type {{server: Awaited<ReturnType<typeof startTestServer>>, veteran: {token: string, userId: string}, rival: {token: string, userId: string}, veteranSocket: Awaited<ReturnType<typeof connectRecorder>>, rivalSocket: Awaited<ReturnType<typeof connectRecorder>>}} */ ({});
  before(async () => {
    suite.server = await startTestServer();
    suite.veteran = await login(suite.server.url, "veteran@varnholt.test");
    suite.rival = await login(suite.server.url, "rival@varnholt.test");
    suite.veteranSocket = await connectRecorder(suite.server.url, suite.veteran.userId);
    suite.rivalSocket = await connectRecorder(suite.server.url, suite.rival.userId);
  });
  after(async () => {
    suite.veteranSocket.socket.close();
    suite.rivalSocket.socket.close();
    await suite.server.close();
  });
  beforeEach(() => {
    suite.veteranSocket.events.length = 0;
    suite.rivalSocket.events.length = 0;
  });
  return suite;
}

/**
 * For the enclosing suite: a server with the four seeded accounts signed in under their roles ("new", "veteran",
 * "ally", "rival"), and `as(role, route, form)` for one of their requests under /api/auth/, answered as JSON.
 */
export function fourPlayerSuite() {
  const suite =
    /** @type {{server: Awaited<ReturnType<typeof startTestServer>>, who: Record<string, {token: string, userId: string}>, as: (role: string, route: string, form?: Record<string, string>) => Promise<any>}} */ ({
      who: {},
    });
  suite.as = async (role, route, form) =>
    (await call(suite.server.url, `api/auth/${route}`, { token: suite.who[role].token, form })).json;
  before(async () => {
    suite.server = await startTestServer();
    for (const role of ["new", "veteran", "ally", "rival"])
      suite.who[role] = await login(suite.server.url, `${role}@varnholt.test`);
  });
  after(async () => {
    await suite.server.close();
  });
  return suite;
}
