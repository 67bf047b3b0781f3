import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { stocksOf } from "../src/resources.js";
import { troopTable } from "../src/statics/troops.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("troops: the table, the counts and one training a building", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let ally;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let client;
  /** @type {Record<string, any>} */
  let barracks;
  /** @type {Record<string, any>} */
  let wall;
  before(async () => {
    server = await startTestServer();
    ally = await login(server.url, "ally@varnholt.test");
    client = await connectRecorder(server.url, ally.userId);
    const { json } = await call(server.url, "api/auth/userbuildings", { token: ally.token });
    barracks = json.data.find((/** @type {any} */ b) => b.building_id === "Barracks");
    wall = json.data.find((/** @type {any} */ b) => b.building_id === "Wall");
  });
  after(async () => {
    client.socket.close();
    await server.close();
  });

  /** @param {Record<string, any>} building @param {Record<string, string>} form */
  const train = (building, form) =>
    call(server.url, "api/auth/addtroopsfortrain", {
      token: ally.token,
      form: { building_id: building._id, plot_id: building.plot_id, type: "usual", ...form },
    });
  /** @param {string} troop */
  const count = async (troop) => {
    const { json } = await call(server.url, "api/auth/gettrainedtroops", { token: ally.token });
    return json.data.find((/** @type {any} */ row) => row.troop_statistics_id === troop)?.total_trained_troops_count;
  };

  test("the table holds one kind of every type and tier, no id inside another", () => {
    const rows = troopTable().data;
    assert.equal(rows.length, 20);
    for (const row of rows) {
      assert.equal(row.order_number, 1);
      assert.ok(row.troop_tier >= 1 && row.troop_tier <= 4);
      assert.ok(!rows.some((other) => other !== row && other._id.includes(row._id)), row._id);
    }
  });

  test("the inventory lists owned kinds with their static rows, zero counts too", async () => {
    const { json } = await call(server.url, "api/auth/gettrainedtroops", { token: ally.token });
    assert.equal(json.success, true);
    const spearmen = json.data.find((/** @type {any} */ row) => row.troop_statistics_id === "infantry_peasants");
    assert.equal(spearmen.total_trained_troops_count, 800);
    assert.equal(spearmen.troopstatisticsdata.troop_name, "Spearman");
    assert.ok(json.data.some((/** @type {any} */ row) => row.total_trained_troops_count === 0));
  });

  test("a training out of place, out of range or locked is refused and costs nothing", async () => {
    const before = { ...stocksOf(server.context.state, ally.userId) };
    /** @type {Array<[Record<string, any>, Record<string, string>, string]>} */
    const cases = [
      [barracks, { troop_statistics_id: "nobody", total_troops_count: "1" }, "There is no such troop."],
      [
        wall,
        { troop_statistics_id: "infantry_peasants", total_troops_count: "1" },
        "This building cannot train this troop.",
      ],
      [
        barracks,
        { troop_statistics_id: "traps_peasants", total_troops_count: "1" },
        "This building cannot train this troop.",
      ],
      [barracks, { troop_statistics_id: "infantry_commoners", total_troops_count: "1" }, "Research this tier first."],
      [wall, { troop_statistics_id: "traps_peasants", total_troops_count: "1" }, "Research this tier first."],
      [
        barracks,
        { troop_statistics_id: "infantry_peasants", total_troops_count: "0" },
        "The number of troops is not valid.",
      ],
      [
        barracks,
        { troop_statistics_id: "infantry_peasants", total_troops_count: "91" },
        "The number of troops is not valid.",
      ],
      [
        barracks,
        { troop_statistics_id: "infantry_peasants", total_troops_count: "-5" },
        "The number of troops is not valid.",
      ],
      [
        { _id: "ub_other", plot_id: barracks.plot_id },
        { troop_statistics_id: "infantry_peasants", total_troops_count: "1" },
        "This building is not in your city.",
      ],
    ];
    for (const [building, form, message] of cases) {
      const { json } = await train(building, form);
      assert.deepEqual([json.success, json.message], [false, message], JSON.stringify(form));
    }
    assert.deepEqual(stocksOf(server.context.state, ally.userId), before);
  });

  test("a usual training pays, runs once a building and adds its troops when it ends", async () => {
    const food = stocksOf(server.context.state, ally.userId).food;
    const { json } = await train(barracks, { troop_statistics_id: "infantry_peasants", total_troops_count: "90" });
    assert.equal(json.success, true);
    assert.equal(json.data.total_time, 180);
    assert.equal(stocksOf(server.context.state, ally.userId).food, food - 90 * 40);
    const again = await train(barracks, { troop_statistics_id: "infantry_peasants", total_troops_count: "1" });
    assert.equal(again.json.message, "This building is already training.");
    const running = await call(server.url, "api/auth/gettroopstrainingtimmer", { token: ally.token });
    assert.equal(running.json.data[0].userbuildingdata.plot_id, barracks.plot_id);
    assert.equal(running.json.data[0].total_troops_count, 90);
    await call(server.url, "control/advance", { json: { seconds: 180 } });
    const done = await client.waitFor("troopstrainedinfo", (payload) => payload.timer_id === json.data._id);
    assert.equal(done.payload.trained_troop_count, 90);
    assert.equal(await count("infantry_peasants"), 890);
    const after = await call(server.url, "api/auth/gettroopstrainingtimmer", { token: ally.token });
    assert.deepEqual([after.json.success, after.json.data], [true, []]);
  });

  test("a cancelled training hands back what it cost and adds no troops", async () => {
    const before = { ...stocksOf(server.context.state, ally.userId) };
    const { json } = await train(barracks, { troop_statistics_id: "calvary_peasants", total_troops_count: "10" });
    assert.equal(json.success, true);
    assert.notDeepEqual(stocksOf(server.context.state, ally.userId), before);
    const cancel = await call(server.url, "api/auth/canceltoanyaction", {
      token: ally.token,
      form: { timer_id: json.data._id, type: "TroopTraining" },
    });
    assert.equal(cancel.json.success, true);
    assert.deepEqual(stocksOf(server.context.state, ally.userId), before);
    assert.equal(await count("calvary_peasants"), 800);
  });

  test("an opened trap tier builds traps at once for gold", async () => {
    await call(server.url, "control/troops/research", {
      json: { user: "ally@varnholt.test", title: "UNLOCK_TIER_I_WALL_TRAP" },
    });
    const gold = stocksOf(server.context.state, ally.userId).gold;
    const { json } = await train(wall, {
      troop_statistics_id: "traps_peasants",
      total_troops_count: "20",
      type: "instant",
    });
    assert.equal(json.success, true);
    assert.equal(stocksOf(server.context.state, ally.userId).gold, gold - 20);
    assert.equal(await count("traps_peasants"), 20);
    const running = await call(server.url, "api/auth/gettroopstrainingtimmer", { token: ally.token });
    assert.deepEqual(running.json.data, []);
  });
});
