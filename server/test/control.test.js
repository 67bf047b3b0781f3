import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import { call, connectRecorder, login, probeFeature, startTestServer } from "./support.js";

describe("/control/", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {string} */
  let token;
  /** @type {string} */
  let userId;
  before(async () => {
    server = await startTestServer({}, [probeFeature]);
    ({ token, userId } = await login(server.url, "veteran@varnholt.test"));
  });
  beforeEach(() => call(server.url, "control/clear-faults", { json: {} }));
  after(() => server.close());

  /** @param {Record<string, unknown>} fault */
  const setFault = async (fault) =>
    assert.equal((await call(server.url, "control/fault", { json: fault })).json.success, true);
  const whoami = () => call(server.url, "api/auth/whoami", { token });

  test("faults spoil the next answers of their path in each way", async () => {
    const cases = [
      {
        fault: { mode: "status", status: 503 },
        check: (/** @type {any} */ a) => assert.deepEqual([a.status, a.text], [503, ""]),
      },
      {
        fault: { mode: "fail", message: "Not now." },
        check: (/** @type {any} */ a) => assert.deepEqual(a.json, { success: false, message: "Not now." }),
      },
      {
        fault: { mode: "corrupt" },
        check: (/** @type {any} */ a) =>
          assert.deepEqual([a.status, a.json, a.text.startsWith('{"succ')], [200, undefined, true]),
      },
      {
        fault: { mode: "delay", ms: 300 },
        check: (/** @type {any} */ a) => assert.deepEqual([a.json.user_id, a.ms >= 290], [userId, true]),
      },
    ];
    for (const { fault, check } of cases) {
      await setFault({ path: "api/auth/whoami", count: 2, ...fault });
      for (let i = 0; i < 2; ++i) {
        const started = Date.now();
        check({ ...(await whoami()), ms: Date.now() - started });
      }
      assert.equal((await whoami()).json.user_id, userId, `${fault.mode} ends after its count`);
    }
  });

  test("a fault holds to its path pattern, and count 0 lasts until cleared", async () => {
    await setFault({ path: "/api/auth/*", mode: "fail", count: 0 });
    for (let i = 0; i < 3; ++i) assert.equal((await whoami()).json.success, false);
    assert.equal(
      (await call(server.url, "api/login", { form: { email: "veteran@varnholt.test", password: "varnholt" } })).json
        .success,
      true,
    );
    await call(server.url, "control/clear-faults", { json: {} });
    assert.equal((await whoami()).json.success, true);
  });

  test("static files are served from the generated folder, and can be spoiled too", async () => {
    const good = await call(server.url, "vh_live/vh_stats/probe.json");
    assert.equal(good.status, 200);
    assert.deepEqual(good.json.data, [{ name: "probe" }]);
    await setFault({ path: "vh_live/vh_stats/probe.json", mode: "corrupt" });
    const bad = await call(server.url, "vh_live/vh_stats/probe.json");
    assert.equal(bad.json, undefined);
    for (const missing of [
      "vh_live/vh_stats/none.json",
      "vh_live/../state.json",
      "vh_live/%2e%2e/state.json",
      "bundles/x",
    ]) {
      assert.equal((await call(server.url, missing)).status, 404, missing);
    }
  });

  test("a marker arrives after every push and answer before it, but does not wait for a held-back answer", async () => {
    const client = await connectRecorder(server.url, userId);
    try {
      await setFault({ path: "api/auth/whoami", mode: "silence" });
      const held = whoami().then(
        () => "answered",
        () => "cut",
      );
      await setFault({ path: "api/auth/pushfirst", mode: "delay", ms: 300 });
      /** @type {string[]} */
      const order = [];
      const delayed = call(server.url, "api/auth/pushfirst", { form: { value: "slow" }, token }).then(() =>
        order.push("answer"),
      );
      await call(server.url, "control/push", {
        json: { user: "veteran", event: "probe_push", payload: { value: "direct" } },
      });
      client.socket.on("vh_marker", () => order.push("marker"));
      const marker = await call(server.url, "control/marker", { json: { user: userId, id: 41 } });
      assert.equal(marker.json.sockets, 1);
      await client.waitFor("vh_marker");
      await delayed;
      assert.deepEqual(order, ["answer", "marker"]);
      assert.deepEqual(
        client.events.filter((entry) => entry.event !== "getconnectresponse"),
        [
          { event: "probe_push", payload: { value: "slow" } },
          { event: "probe_push", payload: { value: "direct" } },
          { event: "vh_marker", payload: { id: 41 } },
        ],
      );
      await call(server.url, "control/clear-faults", { json: {} });
      assert.equal(await held, "cut");
    } finally {
      client.socket.close();
    }
  });

  test("/control/held counts the answers that silence holds back, and their paths, until the faults are cleared", async () => {
    const held = async () => (await call(server.url, "control/held")).json;
    assert.deepEqual(await held(), { success: true, message: "", held: 0, paths: [] });
    await setFault({ path: "api/auth/whoami", mode: "silence", count: 2 });
    const first = whoami().catch(() => "cut");
    const second = call(server.url, "api/auth/whoami?page=3", { token }).catch(() => "cut");
    for (let tries = 0; (await held()).held < 2; ++tries) {
      assert.ok(tries < 200, "both requests are held");
      await new Promise((resolve) => setTimeout(resolve, 5));
    }
    assert.deepEqual((await held()).paths, ["/api/auth/whoami", "/api/auth/whoami"]);
    assert.equal((await whoami()).json.user_id, userId, "the third is answered");
    await call(server.url, "control/clear-faults", { json: {} });
    assert.deepEqual(await Promise.all([first, second]), ["cut", "cut"]);
    assert.equal((await held()).held, 0);
  });

  test("the request list shows what arrived, with passwords masked, and pages by sequence number", async () => {
    const { json: before } = await call(server.url, "control/requests?since=0");
    await call(server.url, "api/login", {
      form: { email: "ally@varnholt.test", password: "varnholt", push_token: "device" },
    });
    await setFault({ path: "api/auth/whoami", mode: "fail" });
    await call(server.url, "api/auth/whoami?page=2", { token });
    await call(server.url, "api/auth/pushfirst", { json: { value: 3 }, token });
    const { json } = await call(server.url, `control/requests?since=${before.last}`);
    assert.deepEqual(
      json.requests.map((/** @type {any} */ entry) => [
        entry.method,
        entry.path,
        entry.query,
        entry.body,
        entry.user,
        entry.fault,
        entry.status,
      ]),
      [
        [
          "POST",
          "/api/login",
          {},
          { email: "ally@varnholt.test", password: "***", push_token: "device" },
          null,
          null,
          200,
        ],
        ["GET", "/api/auth/whoami", { page: "2" }, null, userId, "fail", 200],
        ["POST", "/api/auth/pushfirst", {}, { value: 3 }, userId, null, 200],
      ],
    );
    assert.ok(json.requests.every((/** @type {any} */ entry) => entry.time === server.context.clock.now()));
    assert.equal((await call(server.url, "control/requests?since=-1")).status, 400);
  });

  test("drop cuts a player's socket; push and marker name players by id, e-mail address or user name", async () => {
    const client = await connectRecorder(server.url, userId);
    const closed = new Promise((resolve) => client.socket.on("disconnect", resolve));
    for (const user of [userId, "veteran@varnholt.test", "Veteran"]) {
      assert.equal((await call(server.url, "control/push", { json: { user, event: "hello" } })).json.sockets, 1);
    }
    assert.equal((await call(server.url, "control/drop", { json: { user: "veteran" } })).json.sockets, 1);
    assert.equal(await closed, "transport close");
    for (const route of ["control/push", "control/drop", "control/marker", "control/as"]) {
      const { status, json } = await call(server.url, route, { json: { user: "nobody", event: "x" } });
      assert.deepEqual([status, json.success], [404, false], route);
    }
  });

  test("re-seeding repeats the random sequence", async () => {
    const { random } = server.context;
    await call(server.url, "control/seed", { json: { seed: 99 } });
    const first = [random.int(0, 1e6), random.int(0, 1e6), random.float()];
    await call(server.url, "control/seed", { json: { seed: 99 } });
    assert.deepEqual([random.int(0, 1e6), random.int(0, 1e6), random.float()], first);
    assert.equal((await call(server.url, "control/seed", { json: { seed: -4 } })).status, 400);
  });

  test("fault requests are checked", async () => {
    for (const fault of [
      { mode: "explode" },
      { mode: "status", status: 200 },
      { mode: "delay", ms: -1 },
      { mode: "fail", count: 1.5 },
    ]) {
      const { status, json } = await call(server.url, "control/fault", { json: fault });
      assert.deepEqual([status, json.success], [400, false], JSON.stringify(fault));
    }
  });
});

test("without --control there is no /control/", async () => {
  const server = await startTestServer({ control: false });
  try {
    assert.equal((await call(server.url, "control/time")).status, 404);
  } finally {
    await server.close();
  }
});
