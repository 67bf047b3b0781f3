import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { itemsOf } from "../src/items.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("city timers: speed-up and cancel", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let client;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    client = await connectRecorder(server.url, veteran.userId);
  });
  after(async () => {
    client.socket.close();
    await server.close();
  });

  /** @param {number} seconds @param {string} [owner] */
  const building = (seconds, owner = veteran.userId) =>
    server.context.timers.add({ kind: "Building", owner, seconds, payload: {} });
  /** @param {Record<string, string>} form */
  const speedUp = (form, token = veteran.token) => call(server.url, "api/auth/speedupcitytimers", { token, form });
  const owned = () => ({ ...itemsOf(server.context.state, veteran.userId) });

  test("a speed-up that leaves time answers the new times, spends the items and pushes nothing", async () => {
    const timer = building(600);
    await call(server.url, "control/advance", { json: { seconds: 10 } });
    const before = owned();
    const { json } = await speedUp({ timer_id: timer.id, shop_id: "shop_1_minute_speed_up", quantity: "2" });
    assert.deepEqual(json, {
      success: true,
      message: "",
      timer_id: timer.id,
      total_time: 600,
      execution_time: 130,
      timer_type: "Building",
    });
    assert.equal(owned().shop_1_minute_speed_up, before.shop_1_minute_speed_up - 2);
    await call(server.url, "control/marker", { json: { user: veteran.userId, id: "partial" } });
    await client.waitFor("vh_marker", (payload) => payload.id === "partial");
    assert.ok(!client.names().includes("afterbuildingcompleted"));
    server.context.timers.cancel(timer.id);
  });

  test("a speed-up that finishes the timer answers first, then the completion is pushed", async () => {
    const timer = building(200);
    const { json } = await speedUp({ timer_id: timer.id, shop_id: "shop_1_hour_speed_up", quantity: "1" });
    assert.deepEqual([json.execution_time, json.total_time, json.timer_type], [200, 200, "Building"]);
    const done = await client.waitFor("afterbuildingcompleted", (payload) => payload.timer_id === timer.id);
    assert.ok(done);
    assert.equal(server.context.timers.get(timer.id), undefined);
  });

  test("the running research of the seeded kingdom speeds up too, and its completion names the lesson", async () => {
    const [research] = server.context.timers.list({ owner: veteran.userId, kind: "UserResearch" });
    const running = (await call(server.url, "api/auth/getallrunnngresearches", { token: veteran.token })).json.data;
    assert.equal(running[0]._id, research.id);
    assert.equal(running[0].key, "RESTORATIVE_CRAFTING_RESOURCE_COST_REDUCTION");
    const { json } = await speedUp({ timer_id: research.id, shop_id: "shop_1_hour_speed_up", quantity: "2" });
    assert.equal(json.timer_type, "UserResearch");
    const push = await client.waitFor("updateforuserresearch");
    assert.deepEqual(
      [push.payload.timer_id, push.payload.chapter_id, push.payload.lesson_id],
      [research.id, running[0].chapter_id, running[0].lesson_id],
    );
  });

  test("a speed-up is refused for a timer that isn't the player's, a wrong item, a bad quantity or too few items", async () => {
    const mine = building(600);
    const theirs = building(600, server.context.players.byEmail("rival@varnholt.test")?.id);
    const base = { timer_id: mine.id, shop_id: "shop_1_minute_speed_up", quantity: "1" };
    /** @type {Array<[Record<string, string>, string]>} */
    const cases = [
      [{ timer_id: "tm999999" }, "This timer is not running."],
      [{ timer_id: theirs.id }, "This timer is not running."],
      [{ timer_id: "" }, "This timer is not running."],
      [{ shop_id: "shop_swift_march" }, "This item cannot speed up a timer."],
      [{ shop_id: "no such item" }, "This item cannot speed up a timer."],
      [{ quantity: "0" }, "The quantity is not valid."],
      [{ quantity: "-1" }, "The quantity is not valid."],
      [{ quantity: "1.5" }, "The quantity is not valid."],
      [{ quantity: "lots" }, "The quantity is not valid."],
      [{ quantity: "11" }, "You do not have enough of this item."],
      [{ shop_id: "shop_8_hour_speed_up" }, "You do not have enough of this item."],
    ];
    const before = owned();
    for (const [form, message] of cases) {
      const { status, json } = await speedUp({ ...base, ...form });
      assert.equal(status, 200);
      assert.deepEqual(json, { success: false, message }, JSON.stringify(form));
    }
    assert.deepEqual(owned(), before, "a refusal costs nothing");
    assert.equal(server.context.timers.remaining(mine), 600);
    server.context.timers.cancel(mine.id);
    server.context.timers.cancel(theirs.id);
  });

  test("cancelling removes the player's own timer of the named kind, which then never completes", async () => {
    const timer = building(5);
    const other = building(5, server.context.players.byEmail("ally@varnholt.test")?.id);
    const cancel = (/** @type {Record<string, string>} */ form) =>
      call(server.url, "api/auth/canceltoanyaction", { token: veteran.token, form });
    for (const [form, message] of /** @type {Array<[Record<string, string>, string]>} */ ([
      [{ timer_id: timer.id, type: "Researching" }, "This timer cannot be cancelled."],
      [{ timer_id: timer.id, type: "constructor" }, "This timer cannot be cancelled."],
      [{ timer_id: other.id, type: "BuildingConstruction" }, "This timer is not running."],
    ])) {
      assert.deepEqual((await cancel(form)).json, { success: false, message }, JSON.stringify(form));
    }
    const { json } = await cancel({ timer_id: timer.id, type: "BuildingConstruction" });
    assert.deepEqual(json, { success: true, message: "", timer_id: timer.id });
    await client.waitFor("getresources");
    await call(server.url, "control/advance", { json: { seconds: 6 } });
    await call(server.url, "control/marker", { json: { user: veteran.userId, id: "cancelled" } });
    await client.waitFor("vh_marker", (payload) => payload.id === "cancelled");
    assert.ok(!client.events.some((e) => e.event === "afterbuildingcompleted" && e.payload.timer_id === timer.id));
    assert.equal((await cancel({ timer_id: timer.id, type: "BuildingConstruction" })).json.success, false);
  });
});
