import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { stocksOf } from "../src/resources.js";
import { payout } from "../src/features/treasury.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

const DAY = 86400;

describe("treasury: one deposit, its interest and its collection", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let client;
  /** @type {{_id: string, plot_id: string}} */
  let treasury;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    client = await connectRecorder(server.url, veteran.userId);
    const { json } = await call(server.url, "api/auth/userbuildings", { token: veteran.token });
    treasury = json.data.find((/** @type {any} */ b) => b.building_id === "Treasury");
  });
  after(async () => {
    client.socket.close();
    await server.close();
  });

  /** @param {Record<string, string>} form */
  const deposit = (form) =>
    call(server.url, "api/auth/schedulefortreasury", {
      token: veteran.token,
      form: { plot_id: treasury.plot_id, building_id: treasury._id, total_time: String(30 * DAY), ...form },
    });
  const fetch = async () => (await call(server.url, "api/auth/gettreasurydata", { token: veteran.token })).json;
  const collect = async () => (await call(server.url, "api/auth/collecttreasurygold", { token: veteran.token })).json;
  const gold = () => stocksOf(server.context.state, veteran.userId).gold;

  test("the payout rounds the simple interest up, as the client shows it", () => {
    assert.equal(payout(1000, 5, 30 * DAY), 1005);
    assert.equal(payout(1000, 5, 3 * DAY), 1001);
    assert.equal(payout(1, 5, 3 * DAY), 2);
  });

  test("a deposit that names another plot, another building, a length or amount it cannot take is refused", async () => {
    const before = gold();
    /** @type {Array<[Record<string, string>, string]>} */
    const cases = [
      [{ plot_id: "urban_1" }, "You have no treasury on this plot."],
      [{ building_id: "ub_nothing", amount: "10" }, "You have no treasury on this plot."],
      [{ total_time: "1000", amount: "10" }, "A deposit runs for 3, 7 or 30 days."],
      [{ amount: "-5" }, "The amount is not valid."],
      [{ amount: "1e3" }, "The amount is not valid."],
      [{ amount: "" }, "The amount is not valid."],
      [{ amount: "1001" }, "Your treasury cannot hold that much gold."],
    ];
    for (const [form, message] of cases) {
      const { json } = await deposit({ amount: "10", ...form });
      assert.deepEqual([json.success, json.message], [false, message], JSON.stringify(form));
    }
    stocksOf(server.context.state, veteran.userId).gold = 50;
    assert.equal((await deposit({ amount: "60" })).json.message, "You have not enough gold.");
    stocksOf(server.context.state, veteran.userId).gold = before;
    assert.deepEqual(await fetch(), { success: true, message: "", data: [] });
  });

  test("a deposit runs its days, is pushed when done and pays its interest once", async () => {
    const before = gold();
    const { json } = await deposit({ amount: "1000" });
    assert.equal(json.success, true);
    assert.deepEqual([json.data.state, json.data.amount, json.data.total_time], [1, 1000, 30 * DAY]);
    assert.equal(gold(), before - 1000);
    await client.waitFor("getresources", (payload) => payload.gold === before - 1000);
    assert.equal((await deposit({ amount: "10" })).json.message, "Your treasury already holds a deposit.");
    const deconstruct = `api/auth/deconstructtobuilding?mainbuilding_id=${treasury._id}`;
    assert.equal((await call(server.url, deconstruct, { token: veteran.token })).json.success, false);

    const running = (await fetch()).data[0];
    assert.deepEqual([running._id, running.state, running.updated_amount], [json.data._id, 1, 1000]);
    assert.equal(running.buildingdata.plot_id, treasury.plot_id);

    await call(server.url, "control/skip", { json: { seconds: 30 * DAY } });
    const done = await client.waitFor("aftercompletedtreasury");
    assert.deepEqual(done.payload, { timer_id: json.data._id, treasury_gold: 1005 });
    const ready = (await fetch()).data[0];
    assert.deepEqual([ready.state, ready.updated_amount], [2, 1005]);
    // Still holding gold: still standing.
    assert.equal((await call(server.url, deconstruct, { token: veteran.token })).json.success, false);

    const collected = await collect();
    assert.deepEqual(
      [collected.success, collected.data._id, collected.data.updated_amount],
      [true, json.data._id, 1005],
    );
    assert.equal(gold(), before + 5);
    assert.deepEqual((await fetch()).data, []);
    assert.deepEqual([(await collect()).success, (await collect()).message], [false, "There is no gold to collect."]);
  });

  test("collecting a running deposit gives back the principal and ends its timer", async () => {
    const before = gold();
    const { json } = await deposit({ amount: "400", total_time: String(3 * DAY) });
    await call(server.url, "control/advance", { json: { seconds: DAY } });
    const collected = await collect();
    assert.deepEqual([collected.success, collected.data.updated_amount], [true, 400]);
    assert.equal(gold(), before);
    assert.equal(server.context.timers.get(json.data._id), undefined);
  });
});
