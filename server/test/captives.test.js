import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { grantItems, itemsOf } from "../src/items.js";
import { stocksOf } from "../src/resources.js";
import { ALTAR_SECONDS, HERO_AT_ALTAR, HERO_AT_HOME, HERO_HELD, PRISON_SECONDS } from "../src/features/captives.js";
import { SHOP_ITEMS } from "../src/statics/shop.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

const WRIT = /** @type {{_id: string, price: number}} */ (
  SHOP_ITEMS.find((row) => row.subsub_category === "ExecuteHero")
);

describe("captives: prison, altar, pardon and execution, seen by both players", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {{token: string, userId: string}} */
  let rival;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let captorSocket;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let ownerSocket;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    rival = await login(server.url, "rival@varnholt.test");
    captorSocket = await connectRecorder(server.url, veteran.userId);
    ownerSocket = await connectRecorder(server.url, rival.userId);
  });
  after(async () => {
    captorSocket.socket.close();
    ownerSocket.socket.close();
    await server.close();
  });

  const capture = async () =>
    (await call(server.url, "control/capture", { json: { captor: "veteran", owner: "rival" } })).json;
  /** @param {{token: string}} who @param {string} type */
  const list = async (who, type) =>
    (await call(server.url, `api/auth/getallcapturedheros?type=${type}`, { token: who.token })).json.data;
  /** @param {string} route @param {Record<string, string>} form */
  const post = async (route, form) => (await call(server.url, route, { token: veteran.token, form })).json;

  test("a capture reaches both players, and only the captor lists the prison", async () => {
    const { timer_id: id, held } = await capture();
    assert.equal(held, true);
    await captorSocket.waitFor(
      "herocaptureinfo",
      (p) => p.captured_timer_data.data._id === id && p.hero_capture_status === 1,
    );
    await ownerSocket.waitFor("herocaptureinfo", (p) => p.hero_owner_id === rival.userId);
    const prison = await list(veteran, "Prison");
    assert.deepEqual(
      prison.map((/** @type {any} */ c) => [c._id, c.other_user_id, c.other_username, c.total_time]),
      [[id, rival.userId, "rival", PRISON_SECONDS]],
    );
    assert.deepEqual(await list(rival, "Prison"), []);
  });

  test("the prison countdown moves the captive to the altar under the same id", async () => {
    const [held] = await list(veteran, "Prison");
    server.context.timers.advance(PRISON_SECONDS);
    await ownerSocket.waitFor("herotoaltarshift", (p) => p.timer_id === held._id && p.total_time === ALTAR_SECONDS);
    assert.deepEqual(await list(veteran, "Prison"), []);
    assert.deepEqual(
      (await list(veteran, "Altar")).map((/** @type {any} */ c) => c._id),
      [held._id],
    );
  });

  test("a pardon is the captor's alone; it sends the hero home and its arrival reaches both", async () => {
    const { timer_id: id } = await capture();
    const refused = await call(server.url, "api/auth/pardonhero", {
      token: rival.token,
      form: { timer_id: id, other_user_id: rival.userId },
    });
    assert.equal(refused.json.success, false);
    const answer = await post("api/auth/pardonhero", { timer_id: id, other_user_id: rival.userId });
    assert.deepEqual([answer.success, answer.time_id], [true, id]);
    const way = await ownerSocket.waitFor("herotreturninformation", (p) => p.timer_id === id);
    assert.deepEqual(
      (await list(rival, "Pardoning")).map((/** @type {any} */ c) => c._id),
      [id],
    );
    server.context.timers.advance(way.payload.total_time);
    await ownerSocket.waitFor(
      "afterheroreachedsuccessfully",
      (p) => p.timer_id === id && p.receiver_id === rival.userId,
    );
    assert.deepEqual(await list(rival, "Pardoning"), []);
  });

  test("an execution takes a writ or its price, files a grave for both and lights the altar", async () => {
    const [onAltar] = await list(veteran, "Altar");
    const form = { timer_id: onAltar._id, other_user_id: rival.userId, shop_id: WRIT._id };
    assert.equal((await post("api/auth/executehero", { ...form, type: "use" })).message, "You do not have this item.");
    grantItems(server.context.state, veteran.userId, WRIT._id, 1);
    const used = await post("api/auth/executehero", { ...form, type: "use" });
    assert.deepEqual([used.success, used.time_id], [true, onAltar._id]);
    assert.equal(itemsOf(server.context.state, veteran.userId)[WRIT._id], undefined);
    await ownerSocket.waitFor("heroexecutioninformation", (p) => p.timer_id === onAltar._id);
    const boosts = (await call(server.url, "api/auth/allactiveshopboost", { token: veteran.token })).json.data;
    assert.ok(boosts.some((/** @type {any} */ b) => b.boost_resource === "Altar"));

    const graves = async (/** @type {{token: string, userId: string}} */ who) =>
      (await call(server.url, `api/auth/getgraveyardheros?user_id=${who.userId}`, { token: who.token })).json;
    const newest = (await graves(rival)).data[0];
    assert.deepEqual([newest.userinfo.username, newest.otheruserinfo.username], ["veteran", "rival"]);
    assert.equal((await graves(veteran)).data[0]._id, newest._id);
    const peek = await call(server.url, `api/auth/getgraveyardheros?user_id=${veteran.userId}`, { token: rival.token });
    assert.equal(peek.json.success, false);

    // Bought and used at once: the price is taken in gold.
    const { timer_id: second } = await capture();
    server.context.timers.advance(PRISON_SECONDS);
    await captorSocket.waitFor("herotoaltarshift", (p) => p.timer_id === second);
    const gold = stocksOf(server.context.state, veteran.userId).gold;
    const bought = await post("api/auth/executehero", { ...form, timer_id: second, type: "buynuse" });
    assert.equal(bought.success, true, bought.message);
    assert.equal(stocksOf(server.context.state, veteran.userId).gold, gold - WRIT.price);
  });

  test("the altar countdown's end executes the hero by itself", async () => {
    const { timer_id: id } = await capture();
    server.context.timers.advance(PRISON_SECONDS);
    server.context.timers.advance(ALTAR_SECONDS);
    await captorSocket.waitFor("heroexecutioninformation", (p) => p.timer_id === id);
    assert.deepEqual(await list(veteran, "Altar"), []);
  });
});

describe("captives: the owner's hero record follows its capture", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {{token: string, userId: string}} */
  let rival;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    rival = await login(server.url, "rival@varnholt.test");
  });
  after(async () => {
    await server.close();
  });
  const heroState = async () => {
    const data = (await call(server.url, "api/auth/gethero", { token: rival.token })).json.data;
    return data?.herostatdata === undefined ? "none" : data.state;
  };
  const capture = async () =>
    (await call(server.url, "control/capture", { json: { captor: "veteran", owner: "rival" } })).json.timer_id;

  test("held, on the altar, home again after a pardon; an executed hero is gone", async () => {
    assert.equal(await heroState(), HERO_AT_HOME);
    const freed = await capture();
    assert.equal(await heroState(), HERO_HELD);
    server.context.timers.advance(PRISON_SECONDS);
    assert.equal(await heroState(), HERO_AT_ALTAR);
    const form = { timer_id: freed, other_user_id: rival.userId };
    assert.equal((await call(server.url, "api/auth/pardonhero", { token: veteran.token, form })).json.success, true);
    server.context.timers.advance(3600);
    assert.equal(await heroState(), HERO_AT_HOME);

    await capture();
    server.context.timers.advance(PRISON_SECONDS);
    server.context.timers.advance(ALTAR_SECONDS);
    assert.equal(await heroState(), "none");
  });
});
