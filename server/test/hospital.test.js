import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { stocksOf } from "../src/resources.js";
import { troopRecord } from "../src/features/troops.js";
import { troopTable } from "../src/statics/troops.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("hospital: the wounded of each Hospital, healed in time or at once", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let client;
  /** @type {{_id: string, plot_id: string}} */
  let hospital;
  const troop = troopTable().data[0]._id;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    client = await connectRecorder(server.url, veteran.userId);
    const { json } = await call(server.url, "api/auth/userbuildings", { token: veteran.token });
    hospital = json.data.find((/** @type {any} */ b) => b.building_id === "Hospital");
    troopRecord(server.context.state, veteran.userId, troop, 0).count = 500;
    stocksOf(server.context.state, veteran.userId).food = 100000;
  });
  after(async () => {
    client.socket.close();
    await server.close();
  });

  const wounded = async () =>
    (
      await call(server.url, `api/auth/gethospitalizedtroops?building_id=${encodeURIComponent(hospital._id)}`, {
        token: veteran.token,
      })
    ).json;
  /** @param {string} type @param {number} count */
  const heal = (type, count) =>
    call(server.url, "api/auth/scheduleforheal", {
      token: veteran.token,
      json: {
        building_id: hospital._id,
        plot_id: hospital.plot_id,
        type,
        healtroopsdata: [{ troop_trained_id: "x", troop_statistics_id: troop, heal_count: count }],
      },
    });

  test("wounding moves trained troops into the Hospital and announces it", async () => {
    const { json } = await call(server.url, "control/wound", {
      json: { user: "veteran", troops: { [troop]: 120 } },
    });
    assert.deepEqual([json.success, json.moved, json.plot_id], [true, 120, hospital.plot_id]);
    await client.waitFor("ontroophospitalised", (p) => p.plot_id === hospital.plot_id && p.troop_count === 120);
    const list = await wounded();
    assert.deepEqual(
      list.data.map((/** @type {any} */ w) => [w.troop_statistics_id, w.troop_count]),
      [[troop, 120]],
    );
    assert.equal(troopRecord(server.context.state, veteran.userId, troop, 0).count, 380);
    const buildings = (await call(server.url, "api/auth/userbuildings", { token: veteran.token })).json.data;
    assert.equal(buildings.find((/** @type {any} */ b) => b._id === hospital._id).troop_exist, true);
  });

  test("a heal that names troops not wounded here, too many, or another Hospital is refused and costs nothing", async () => {
    const before = stocksOf(server.context.state, veteran.userId);
    const food = before.food;
    for (const [type, count] of /** @type {Array<[string, number]>} */ ([
      ["usual", 121],
      ["usual", 0],
      ["later", 5],
    ])) {
      assert.equal((await heal(type, count)).json.success, false, `${type} ${count}`);
    }
    const other = await call(server.url, "api/auth/scheduleforheal", {
      token: veteran.token,
      json: { building_id: "ub_none", plot_id: hospital.plot_id, type: "usual", healtroopsdata: [] },
    });
    assert.deepEqual([other.json.success, other.json.message], [false, "You have no hospital here."]);
    assert.equal(stocksOf(server.context.state, veteran.userId).food, food);
  });

  test("a usual heal runs one timer per plot, and its end returns the troops and pushes the completion", async () => {
    const food = stocksOf(server.context.state, veteran.userId).food;
    const { json } = await heal("usual", 100);
    assert.equal(json.success, true, json.message);
    assert.deepEqual(json.data.heal_troops_data[0].heal_count, "100");
    assert.ok(stocksOf(server.context.state, veteran.userId).food < food);
    assert.equal((await heal("usual", 10)).json.message, "This hospital is healing troops already.");
    const running = (await call(server.url, "api/auth/getactivehealingdata", { token: veteran.token })).json.data;
    assert.deepEqual(
      running.map((/** @type {any} */ h) => [h._id, h.userbuildingdata.plot_id]),
      [[json.data._id, hospital.plot_id]],
    );
    server.context.timers.advance(json.data.total_time);
    await client.waitFor("aftercompletethehealing", (p) => p.timer_id === json.data._id);
    assert.equal(troopRecord(server.context.state, veteran.userId, troop, 0).count, 480);
    assert.deepEqual(
      (await wounded()).data.map((/** @type {any} */ w) => w.troop_count),
      [20],
    );
  });

  test("an instant heal is paid in gold and returns the troops at once", async () => {
    const gold = stocksOf(server.context.state, veteran.userId).gold;
    const { json } = await heal("instant", 20);
    assert.equal(json.success, true, json.message);
    assert.ok(stocksOf(server.context.state, veteran.userId).gold < gold);
    assert.deepEqual((await wounded()).data, []);
    assert.equal(troopRecord(server.context.state, veteran.userId, troop, 0).count, 500);
    const buildings = (await call(server.url, "api/auth/userbuildings", { token: veteran.token })).json.data;
    assert.equal(buildings.find((/** @type {any} */ b) => b._id === hospital._id).troop_exist, false);
  });
});
