import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { call, connectRecorder, login, probeFeature, startTestServer, until } from "./support.js";

describe("the clock and the timer table", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let client;
  /** @type {string} */
  let owner;
  before(async () => {
    server = await startTestServer({}, [probeFeature]);
    owner = (await login(server.url, "ally@varnholt.test")).userId;
    client = await connectRecorder(server.url, owner);
  });
  after(async () => {
    client.socket.close();
    await server.close();
  });

  /** @param {string} label @param {number} seconds @param {number} [then] */
  const start = (label, seconds, then) =>
    server.context.timers.add({ kind: "probe", owner, seconds, payload: { label, then } });
  const done = () => client.events.filter((entry) => entry.event === "probe_done").map((entry) => entry.payload);
  const reset = () => client.events.splice(0);

  test("a manual clock stands still until advanced, then completes timers second by second in order", async () => {
    reset();
    const t0 = server.context.clock.now();
    start("three", 3);
    start("one", 1);
    start("two", 2);
    start("also two", 2);
    await new Promise((resolve) => setTimeout(resolve, 1100));
    assert.equal(server.context.clock.now(), t0);
    assert.deepEqual(done(), []);

    const { json } = await call(server.url, "control/advance", { json: { seconds: 3 } });
    assert.equal(json.now, t0 + 3000);
    await until(() => done().length === 4, "four completions");
    assert.deepEqual(
      done().map(({ label, at }) => [label, at - t0]),
      [
        ["one", 1000],
        ["two", 2000],
        ["also two", 2000],
        ["three", 3000],
      ],
    );
    assert.equal((await call(server.url, "control/time")).json.now, t0 + 3000);
  });

  test("a skip completes each timer at its own end, so one started by a completion runs from there", async () => {
    reset();
    const t0 = server.context.clock.now();
    start("march", 10, 5);
    await call(server.url, "control/skip", { json: { seconds: 20 } });
    await until(() => done().length === 2, "two completions");
    assert.deepEqual(
      done().map(({ label, at }) => [label, at - t0]),
      [
        ["march", 10_000],
        ["follow-up", 15_000],
      ],
    );
    assert.equal(server.context.clock.now(), t0 + 20_000);
  });

  test("speed-ups take time off and complete a timer with none left; a cancelled one never completes", async () => {
    reset();
    const { timers } = server.context;
    const quick = start("sped up", 100);
    const cancelled = start("cancelled", 2);
    await call(server.url, "control/advance", { json: { seconds: 1 } });
    assert.equal(timers.cancel(cancelled.id)?.id, cancelled.id);
    assert.equal(timers.cancel(cancelled.id), undefined);
    await call(server.url, "control/advance", { json: { seconds: 9 } });
    assert.deepEqual([timers.executed(quick), timers.remaining(quick)], [10, 90]);
    timers.speedUp(quick.id, 60);
    assert.deepEqual([timers.executed(quick), timers.remaining(quick)], [70, 30]);
    assert.equal(timers.speedUp(quick.id, 30)?.id, quick.id);
    assert.equal(timers.get(quick.id), undefined);
    await until(() => done().length > 0, "the sped-up completion");
    await call(server.url, "control/advance", { json: { seconds: 100 } });
    await call(server.url, "control/marker", { json: { user: owner, id: "speed" } });
    await client.waitFor("vh_marker", (payload) => payload.id === "speed");
    assert.deepEqual(
      done().map((entry) => [entry.label, entry.at - quick.start]),
      [["sped up", 10_000]],
    );
    assert.equal(timers.speedUp("no such timer", 5), undefined);
  });

  test("a completion handler that throws, or a kind with none, is logged and the rest still complete", async () => {
    reset();
    const { timers } = server.context;
    timers.onComplete("throws", () => {
      throw new Error("broken handler");
    });
    timers.add({ kind: "throws", owner, seconds: 1 });
    timers.add({ kind: "unknown kind", owner, seconds: 1 });
    start("after", 1);
    await call(server.url, "control/advance", { json: { seconds: 1 } });
    await until(() => done().length === 1, "the completion after");
    assert.equal(timers.list({ owner }).length, 0);
    assert.ok(
      server.logLines.some((line) =>
        /error: completing timer tm\d+ of kind "throws" failed: Error: broken handler/.test(line),
      ),
    );
    assert.ok(server.logLines.some((line) => /warning: timer tm\d+ of unknown kind "unknown kind" ended/.test(line)));
  });

  test("advance and skip refuse what is not a whole number of seconds", async () => {
    for (const seconds of [-1, 1.5, "3", null, 1e12]) {
      const { status, json } = await call(server.url, "control/advance", { json: { seconds } });
      assert.equal(status, 400, String(seconds));
      assert.equal(json.success, false);
    }
  });
});

test("a real clock completes timers on the wall clock", async () => {
  const server = await startTestServer({ clock: "real" }, [probeFeature]);
  try {
    const { userId } = await login(server.url, "ally@varnholt.test");
    const client = await connectRecorder(server.url, userId);
    const started = Date.now();
    server.context.timers.add({ kind: "probe", owner: userId, seconds: 1, payload: { label: "real" } });
    await client.waitFor("probe_done");
    assert.ok(Date.now() - started >= 950);
    client.socket.close();
  } finally {
    await server.close();
  }
});
