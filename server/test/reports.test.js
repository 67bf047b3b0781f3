import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { NOTHING_TO_DELETE, UNKNOWN_TYPE } from "../src/features/messaging/reports.js";
import { call, login, startTestServer } from "./support.js";

describe("reports: three lists a page at a time, and deletes per reader", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {{token: string, userId: string}} */
  let ally;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    ally = await login(server.url, "ally@varnholt.test");
  });
  after(async () => server.close());

  const lists = [
    { route: "api/auth/getallattackreports?page=1&pagesize=10&alliance_id=", total: "totalattacking" },
    { route: "api/auth/getscoutingdetail?page=1&pagesize=10&state=2", total: "totalscouting" },
    { route: "api/auth/getgatheringreports?page=1&pagesize=10", total: "total_reports" },
  ];
  /** @param {{token: string}} who @param {string} route */
  const page = async (who, route) => (await call(server.url, route, { token: who.token })).json;

  test("every list answers a page with its total, latest first, an empty one too", async () => {
    for (const { route, total } of lists) {
      const answer = await page(veteran, route);
      assert.equal(answer.success, true, route);
      assert.equal(answer.data.length, 10, route);
      assert.ok(answer[total] > 10, route);
      const dates = answer.data.map((/** @type {any} */ r) => r.Created_date);
      assert.deepEqual(dates, [...dates].sort().reverse(), route);
      const empty = await page(ally, route);
      assert.deepEqual([empty.success, empty.data, empty[total]], [true, [], 0], route);
    }
  });

  test("a battle names both sides and ids; a hunt is a MonsterAttack with its monster", async () => {
    const answer = await page(veteran, lists[0].route);
    const battle = answer.data.find((/** @type {any} */ r) => r.attack_type !== "MonsterAttack");
    const hunt = answer.data.find((/** @type {any} */ r) => r.attack_type === "MonsterAttack");
    assert.ok(["Attacker", "Defender"].includes(battle.winner));
    assert.ok(battle.attacker_id && battle.defender_id && battle.attacker_username && battle.defender_username);
    assert.ok(battle.attacker_casualty.length > 0 && battle.defender_casualty.length > 0);
    assert.ok(hunt.monster_records.monster_name);
  });

  test("a delete takes the ticked reports of its list only, and names an unknown type", async () => {
    const before = await page(veteran, lists[1].route);
    const ids = before.data.slice(0, 2).map((/** @type {any} */ r) => r._id);
    const wrong = await call(server.url, "api/auth/deletereports", {
      token: veteran.token,
      form: { type: "Scouts", reportsids: ids.join(",") },
    });
    assert.deepEqual([wrong.json.success, wrong.json.message], [false, UNKNOWN_TYPE]);
    const elsewhere = await call(server.url, "api/auth/deletereports", {
      token: veteran.token,
      form: { type: "GathringReports", reportsids: ids.join(",") },
    });
    assert.deepEqual([elsewhere.json.success, elsewhere.json.message], [false, NOTHING_TO_DELETE]);
    const done = await call(server.url, "api/auth/deletereports", {
      token: veteran.token,
      form: { type: "Scout", reportsids: ids.join(",") },
    });
    assert.equal(done.json.success, true);
    const after = await page(veteran, lists[1].route);
    assert.equal(after.totalscouting, before.totalscouting - 2);
    assert.ok(!after.data.some((/** @type {any} */ r) => ids.includes(r._id)));
  });
});
