import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { buildingTable } from "../src/statics/buildings.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("watchtower: its levels, and the warning a rival's attack gives", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let veteranSocket;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    veteranSocket = await connectRecorder(server.url, veteran.userId);
  });
  after(async () => {
    veteranSocket.socket.close();
    await server.close();
  });

  test("the table's watchtower has 24 levels, each saying in its second parameter what it reveals", () => {
    const tower = buildingTable().data.find((kind) => kind.building_name === "Watchtower");
    assert.ok(tower);
    assert.equal(tower.level_specifics.length, 24);
    const told = tower.level_specifics.map((level) => level.modifying_params[1].description);
    assert.ok(told.every((text) => text.length > 0));
    assert.equal(told[0], "A warning of every march");
    assert.equal(told[9], "A rough count of troops");
    assert.equal(told[17], told[23], "from 18 on every level reveals all");
    assert.ok(tower.level_specifics.every((level) => level.building_requirements.every((r) => r.building_level <= 10)));
  });

  test("a watchtower stands at a level on command, and moves level without a second one", async () => {
    /** @returns {Promise<Array<{plot_id: string, level: number}>>} */
    const city = async () =>
      (await call(server.url, "api/auth/userbuildings", { token: veteran.token })).json.data.filter(
        (/** @type {any} */ b) => b.building_id === "Watchtower",
      );
    const stood = await call(server.url, "control/marches/watchtower", { json: { user: "veteran", level: 12 } });
    assert.equal(stood.json.success, true, stood.json.message);
    assert.deepEqual(
      (await city()).map((b) => [b.plot_id, b.level]),
      [[stood.json.plot_id, 12]],
    );
    await call(server.url, "control/marches/watchtower", { json: { user: "veteran", level: 22 } });
    assert.deepEqual(
      (await city()).map((b) => b.level),
      [22],
    );
    const refused = await call(server.url, "control/marches/watchtower", { json: { user: "veteran", level: "x" } });
    assert.equal(refused.json.success, false);
    await call(server.url, "control/marches/watchtower", { json: { user: "veteran", level: 0 } });
    assert.deepEqual(await city(), []);
  });

  test("the warning of a rival's attack names its troops, its hero and the rival's tag", async () => {
    const attacked = await call(server.url, "control/marches/attack", {
      json: { from: "rival", to: "veteran", share: 0.1, hero: true },
    });
    assert.equal(attacked.json.success, true, attacked.json.message);
    const coming = (await veteranSocket.waitFor("informtodefenderonattack")).payload;
    assert.equal(coming.alliance_tag, "ASH");
    assert.ok(coming.attacker_troops_data.length > 0);
    assert.ok(coming.attacker_troops_data.every((/** @type {any} */ t) => t.troop_count > 0));
    assert.ok(coming.attacker_hero_name.length > 0);
    assert.ok(coming.attacker_hero_level > 0);
  });
});
