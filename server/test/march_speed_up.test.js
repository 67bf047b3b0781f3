import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import { grantItems, itemsOf } from "../src/items.js";
import { SHORTEST_STAGE } from "../src/features/marches/march.js";
import { CANNOT_RECALL, NOT_ENOUGH_ITEMS, NOT_A_RECALL, NO_MARCH } from "../src/features/marches/speed_up.js";
import { call, connectRecorder, twoPlayerSuite } from "./support.js";

const SWIFT = "shop_swift_march";
const HORN = "shop_recall_horn";

describe("marches: speed-ups and recalls, each for one item", () => {
  const suite = twoPlayerSuite();

  /** @param {Awaited<ReturnType<typeof connectRecorder>>} socket @param {string} event @param {(p: any) => boolean} [test] */
  const seen = async (socket, event, test) => (await socket.waitFor(event, test)).payload;
  /** @param {number} seconds */
  const advance = (seconds) => call(suite.server.url, "control/advance", { json: { seconds } });
  /** @param {{token: string}} who @param {string} route @param {Record<string, string>} form */
  const post = async (who, route, form) => (await call(suite.server.url, route, { token: who.token, form })).json;
  /** @param {{userId: string}} who @param {string} id */
  const owned = (who, id) => itemsOf(suite.server.context.state, who.userId)[id] ?? 0;
  /** @param {{token: string}} who */
  const troopsHome = async (who) =>
    (await call(suite.server.url, "api/auth/gettrainedtroops", { token: who.token })).json.data.reduce(
      (/** @type {number} */ sum, /** @type {any} */ row) => sum + row.total_trained_troops_count,
      0,
    );
  /** The veteran's tenth attacks the rival; the march's id and way. */
  const attack = async () => {
    const sent = await call(suite.server.url, "control/marches/attack", {
      json: { from: "veteran", to: "rival", share: 0.1 },
    });
    assert.equal(sent.json.success, true, sent.json.message);
    await seen(suite.rivalSocket, "informtodefenderonattack");
    return { id: sent.json.timer_id, way: sent.json.total_time };
  };

  test("a speed-up takes a quarter off what is left, costs one item, tells the rival and is refused without one", async () => {
    const { id, way } = await attack();
    await advance(4);
    const items = owned(suite.veteran, SWIFT);
    const sped = await post(suite.veteran, "api/auth/speedupattackmarchtime", { timer_id: id, shop_id: SWIFT });
    assert.equal(sped.success, true, sped.message);
    const cut = Math.round(((way - 4) * 25) / 100);
    assert.deepEqual([sped.data._id, sped.data.total_time, sped.data.execution_time], [id, way, 4 + cut]);
    assert.equal(owned(suite.veteran, SWIFT), items - 1);
    const told = await seen(suite.rivalSocket, "speedupinformtouser", (p) => p.timer_id === id);
    assert.deepEqual([told.total_time, told.execution_time], [way, 4 + cut]);
    assert.equal(
      suite.veteranSocket.events.filter((e) => e.event === "speedupinformtouser").length,
      0,
      "the other party only",
    );

    const refusals = [
      [{ timer_id: id, shop_id: HORN }, "This item cannot speed up a march."],
      [{ timer_id: "nothing", shop_id: SWIFT }, NO_MARCH],
      [{ timer_id: id, shop_id: "shop_1_hour_speed_up" }, "This item cannot speed up a march."],
    ];
    for (const [form, message] of refusals) {
      const answer = await post(suite.veteran, "api/auth/speedupattackmarchtime", /** @type {any} */ (form));
      assert.deepEqual([answer.success, answer.message], [false, message]);
    }
    const wrongPath = await post(suite.veteran, "api/auth/speedupscoutmarchtime", { timer_id: id, shop_id: SWIFT });
    assert.deepEqual([wrongPath.success, wrongPath.message], [false, NO_MARCH], "an attack is not a scout");
    const others = await post(suite.rival, "api/auth/speedupattackmarchtime", { timer_id: id, shop_id: SWIFT });
    assert.deepEqual([others.success, others.message], [false, NO_MARCH], "only the sender speeds it up");
    while (owned(suite.veteran, SWIFT) > 0)
      await post(suite.veteran, "api/auth/speedupattackmarchtime", { timer_id: id, shop_id: SWIFT });
    const none = await post(suite.veteran, "api/auth/speedupattackmarchtime", { timer_id: id, shop_id: SWIFT });
    assert.deepEqual([none.success, none.message], [false, NOT_ENOUGH_ITEMS]);
    await advance(2 * way); // whatever the battle, the march is over
  });

  test("a recall turns the attack home from where it stands, and it comes home as any attack does", async () => {
    const home = await troopsHome(suite.veteran);
    const { id, way } = await attack();
    await advance(6);
    const wrong = await post(suite.veteran, "api/auth/recallfrommarching", {
      timer_id: id,
      type: "Scouting",
      shop_id: HORN,
    });
    assert.deepEqual([wrong.success, wrong.message], [false, CANNOT_RECALL]);
    const notAHorn = await post(suite.veteran, "api/auth/recallfrommarching", {
      timer_id: id,
      type: "SoloAttack",
      shop_id: SWIFT,
    });
    assert.deepEqual([notAHorn.success, notAHorn.message], [false, NOT_A_RECALL]);
    assert.equal(owned(suite.veteran, HORN), 1, "refusals cost nothing");

    const answer = await post(suite.veteran, "api/auth/recallfrommarching", {
      timer_id: id,
      type: "SoloAttack",
      shop_id: HORN,
      x: "1",
      y: "1",
    });
    assert.equal(answer.success, true, answer.message);
    assert.deepEqual([answer._id, answer.total_time, answer.execution_time], [id, Math.max(SHORTEST_STAGE, 6), 0]);
    assert.equal(owned(suite.veteran, HORN), 0);
    const told = await seen(suite.rivalSocket, "recallinformtouser", (p) => p.timer_id === id);
    assert.equal(told.type, "SoloAttackRecallStart");
    const [row] = (await call(suite.server.url, "api/auth/getattackeddata", { token: suite.veteran.token })).json.data;
    assert.equal(row.state, 4);
    assert.deepEqual(row.recall_xy, { x: told.x, y: told.y }, "the server's own turning cell: (1, 1) is off the way");
    assert.ok(told.x !== 1 || told.y !== 1);
    assert.ok(way > 6);

    const again = await post(suite.veteran, "api/auth/recallfrommarching", {
      timer_id: id,
      type: "SoloAttack",
      shop_id: HORN,
    });
    assert.equal(again.success, false, "on its way home already, and no horn left");
    await advance(answer.total_time);
    await seen(suite.veteranSocket, "informtoattackeraftertroopreturned", (p) => p.timer_id === id);
    await seen(suite.rivalSocket, "informtodefenderaftertroopreturned", (p) => p.timer_id === id);
    assert.equal(await troopsHome(suite.veteran), home, "every troop is home");
  });

  test("a rival recalls its scout and speeds up its attack on command, and the player hears of both", async () => {
    const scout = await call(suite.server.url, "control/marches/scout", { json: { from: "rival", to: "veteran" } });
    const id = scout.json.timer_id;
    await advance(3);
    const recalled = await call(suite.server.url, "control/marches/recall", { json: { user: "rival", timer_id: id } });
    assert.equal(recalled.json.success, true, recalled.json.message);
    const told = await seen(suite.veteranSocket, "recallinformtouser", (p) => p.timer_id === id);
    assert.deepEqual([told.type, told.total_time, told.execution_time], ["ScoutRecalledStart", SHORTEST_STAGE, 0]);
    const notOwn = await call(suite.server.url, "control/marches/recall", { json: { user: "veteran", timer_id: id } });
    assert.equal(notOwn.status, 404);
    await advance(SHORTEST_STAGE);
    await seen(
      suite.veteranSocket,
      "informtoscoutinguser",
      (p) => p.type === "ScouterTroopReturned" && p.timer_id === id,
    );

    const sent = await call(suite.server.url, "control/marches/attack", {
      json: { from: "rival", to: "veteran", share: 0.1 },
    });
    const attackId = sent.json.timer_id;
    const sped = await call(suite.server.url, "control/marches/speedup", {
      json: { user: "rival", timer_id: attackId },
    });
    assert.equal(sped.json.success, true);
    const notice = await seen(suite.veteranSocket, "speedupinformtouser", (p) => p.timer_id === attackId);
    assert.equal(notice.execution_time, sped.json.execution_time);
    await call(suite.server.url, "control/marches/recall", { json: { user: "rival", timer_id: attackId } });
    await advance(sent.json.total_time);
  });

  test("a freed hero's way home is sped up by its owner for one item, and the captor hears of it", async () => {
    const { timer_id: id } = (
      await call(suite.server.url, "control/capture", { json: { captor: "veteran", owner: "rival" } })
    ).json;
    const pardoned = await post(suite.veteran, "api/auth/pardonhero", {
      timer_id: id,
      other_user_id: suite.rival.userId,
    });
    assert.equal(pardoned.success, true, pardoned.message);
    grantItems(suite.server.context.state, suite.rival.userId, SWIFT, 1);
    const way = await seen(suite.rivalSocket, "herotreturninformation", (p) => p.timer_id === id);
    await advance(2);

    const answer = await post(suite.rival, "api/auth/speeduppardonmarchtimer", { timer_id: id, shop_id: SWIFT });
    assert.equal(answer.success, true, answer.message);
    const cut = Math.round(((way.total_time - 2) * 25) / 100);
    assert.deepEqual(
      [answer.data._id, answer.data.total_time, answer.data.execution_time],
      [id, way.total_time, 2 + cut],
    );
    assert.equal(owned(suite.rival, SWIFT), 0);
    const told = await seen(suite.veteranSocket, "speedupinformtouser", (p) => p.timer_id === id);
    assert.equal(told.execution_time, 2 + cut);
    const notOurs = await post(suite.rival, "api/auth/speeduppardonmarchtimer", { timer_id: "nobody", shop_id: SWIFT });
    assert.deepEqual([notOurs.success, notOurs.message], [false, NO_MARCH]);
    await advance(way.total_time);
    await seen(suite.rivalSocket, "afterheroreachedsuccessfully", (p) => p.timer_id === id);
  });
});
