import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { accountOf } from "../src/accounts.js";
import { itemsOf } from "../src/items.js";
import { stocksOf } from "../src/resources.js";
import { CENTRE, kingdomOf } from "../src/kingdom.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

const WRIT = "shop_royal_writ_of_passage";
const ALLIANCE_WRIT = "ashop_alliance_writ_of_passage";
const SHORT_SHIELD = "shop_peace_shield_5_minutes";

describe("bookmarks, teleport and the peace shield", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {{token: string, userId: string}} */
  let rival;
  /** @type {{token: string, userId: string}} */
  let ally;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let veteranSocket;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let rivalSocket;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    rival = await login(server.url, "rival@varnholt.test");
    ally = await login(server.url, "ally@varnholt.test");
    veteranSocket = await connectRecorder(server.url, veteran.userId);
    rivalSocket = await connectRecorder(server.url, rival.userId);
  });
  after(async () => {
    veteranSocket.socket.close();
    rivalSocket.socket.close();
    await server.close();
  });

  /** The first free cell from (x, y) along its row, as a form's two texts. @param {number} x @param {number} y */
  const freeCell = (x, y) => {
    const kingdom = kingdomOf(server.context.state);
    while (!kingdom.isFreeCell(x, y)) x += 1;
    return { x_axis: String(x), y_axis: String(y), x, y };
  };
  /** @param {{token: string}} who @param {string} route @param {Record<string, string>} [form] */
  const send = async (who, route, form) =>
    (await call(server.url, `api/auth/${route}`, { token: who.token, form })).json;
  const marks = async (/** @type {{token: string}} */ who) =>
    (await send(who, "getbookmarkedlocation?page=1&pagesize=100&kingdom_id=k1")).data;

  test("bookmarks are each player's own: listed oldest first, added, deleted; bad ones refused", async () => {
    const seeded = await marks(veteran);
    assert.deepEqual(
      seeded.map((/** @type {any} */ m) => m.name),
      ["[ASH] Torvald", "Centre road"],
    );
    assert.deepEqual(await marks(rival), []);

    const added = await send(veteran, "bookmarktolocation", { x: "12", y: "40", kingdom_id: "k1", name: "Quarry" });
    assert.equal(added.success, true);
    assert.deepEqual([added.data.x, added.data.y, added.data.name, added.data.kingdom_id], [12, 40, "Quarry", "k1"]);
    assert.equal((await marks(veteran)).at(-1)._id, added.data._id);

    /** @type {Array<[Record<string, string>, string]>} */
    const refused = [
      [{ x: "-1", y: "4", kingdom_id: "k1" }, "That place is not in the kingdom."],
      [{ x: "1.5", y: "4", kingdom_id: "k1" }, "That place is not in the kingdom."],
      [{ x: "1", y: "4", kingdom_id: "k9" }, "That kingdom is not yours."],
    ];
    for (const [form, message] of refused) {
      const answer = await send(veteran, "bookmarktolocation", { name: "x", ...form });
      assert.deepEqual([answer.success, answer.message], [false, message], JSON.stringify(form));
    }

    // Another player cannot delete it; its owner can, once.
    const stolen = await send(rival, "deletebookmarkedlocations", { bookmarklocation_ids: added.data._id });
    assert.equal(stolen.success, false);
    assert.equal(
      (await send(veteran, "deletebookmarkedlocations", { bookmarklocation_ids: added.data._id })).success,
      true,
    );
    assert.equal(
      (await send(veteran, "deletebookmarkedlocations", { bookmarklocation_ids: added.data._id })).success,
      false,
    );
    assert.equal((await marks(veteran)).length, 2);
  });

  test("a teleport with a writ moves the castle, takes the writ and tells the map; refusals cost nothing", async () => {
    const items = () => itemsOf(server.context.state, veteran.userId);
    const home = () => accountOf(server.context.state, veteran.userId);
    const { x: oldX, y: oldY } = home();
    const writs = items()[WRIT];
    /** @type {Array<[Record<string, string>, string]>} */
    const refused = [
      [{ x_axis: "0", y_axis: "10" }, "Your castle cannot stand there."],
      [{ x_axis: String(CENTRE.x), y_axis: "10" }, "Your castle cannot stand there."],
      [{ x_axis: String(oldX), y_axis: String(oldY) }, "Another castle stands there."],
      [{ kingdom_id: "k2" }, "That kingdom is not yours."],
      [{ shop_id: SHORT_SHIELD }, "That item does not teleport a castle."],
      [{ shop_type: "gift" }, "That is not a way to teleport."],
    ];
    const target = freeCell(30, 31);
    for (const [form, message] of refused) {
      const answer = await send(veteran, "updateowncoordinates", {
        type: "manual",
        x_axis: target.x_axis,
        y_axis: target.y_axis,
        kingdom_id: "k1",
        shop_id: WRIT,
        shop_type: "use",
        ...form,
      });
      assert.deepEqual([answer.success, answer.message], [false, message], JSON.stringify(form));
    }
    assert.equal(items()[WRIT], writs);

    const moved = await send(veteran, "updateowncoordinates", {
      type: "manual",
      x_axis: target.x_axis,
      y_axis: target.y_axis,
      kingdom_id: "k1",
      shop_id: WRIT,
      shop_type: "use",
    });
    assert.deepEqual([moved.success, moved.x_axis, moved.y_axis], [true, target.x_axis, target.y_axis]);
    assert.deepEqual([home().x, home().y], [target.x, target.y]);
    assert.equal(items()[WRIT], writs - 1);
    const relog = await call(server.url, "api/login", {
      form: { email: "veteran@varnholt.test", password: "varnholt" },
    });
    assert.deepEqual([relog.json.x_axis, relog.json.y_axis], [target.x, target.y]);
  });

  test("a castle clears the forest it lands in, and no other that the form names", async () => {
    const kingdom = kingdomOf(server.context.state);
    const cleared = () => kingdom.saved.clearedTrees;
    const [landing, far] = kingdom.land.trees.filter((tree) => kingdom.isFreeCell(tree.minX, tree.minY)).slice(-2);
    const moved = await send(veteran, "updateowncoordinates", {
      type: "manual",
      x_axis: String(landing.minX),
      y_axis: String(landing.minY),
      kingdom_id: "k1",
      shop_id: WRIT,
      shop_type: "use",
      kingdom_view_id: far.id,
    });
    assert.equal(moved.success, true, moved.message);
    assert.ok(cleared().includes(landing.id));
    assert.ok(!cleared().includes(far.id));
  });

  test("a bought writ is paid in the coin of its shop; the player's own marches out refuse the move", async () => {
    // The rival has marches out from the start: the ally, at home, moves.
    const stocks = () => stocksOf(server.context.state, ally.userId);
    stocks().legend_coins = 1000;
    const first = freeCell(40, 41);
    const bought = await send(ally, "updateowncoordinates", {
      type: "manual",
      x_axis: first.x_axis,
      y_axis: first.y_axis,
      kingdom_id: "k1",
      shop_id: ALLIANCE_WRIT,
      shop_type: "buy",
    });
    assert.equal(bought.success, true, bought.message);
    assert.equal(stocks().legend_coins, 600);

    const kingdom = kingdomOf(server.context.state);
    const out = { id: "m1", kind: /** @type {const} */ ("castle"), to: { x: 70, y: 70 }, state: 1 };
    kingdom.saved.marches.push({ ...out, from: { x: first.x, y: first.y }, owner: ally.userId });
    kingdom.saved.marches.push({
      ...out,
      id: "m2",
      from: { x: 90, y: 90 },
      to: { x: first.x, y: first.y },
      owner: "x",
    });
    const second = freeCell(first.x + 2, first.y + 2);
    const refused = await send(ally, "updateowncoordinates", {
      type: "manual",
      x_axis: second.x_axis,
      y_axis: second.y_axis,
      kingdom_id: "k1",
      shop_id: ALLIANCE_WRIT,
      shop_type: "buy",
    });
    assert.deepEqual(
      [refused.success, refused.message],
      [false, "You can't attack as marches are out from your castle !"],
    );
    assert.equal(stocks().legend_coins, 600);

    // Home again, a random teleport is free and ends the march that was coming at the old cell.
    kingdom.endMarch("m1");
    const random = await send(ally, "updateowncoordinates", { type: "random" });
    assert.equal(random.success, true);
    assert.match(random.x_axis, /^\d+$/);
    const home = accountOf(server.context.state, ally.userId);
    assert.deepEqual([String(home.x), String(home.y)], [random.x_axis, random.y_axis]);
    assert.ok(!kingdom.saved.marches.some((march) => march.id === "m2"));
  });

  test("a shield takes its item, lasts the item's seconds, refuses a second one and ends for its owner", async () => {
    assert.deepEqual((await send(veteran, "togetrunningscheduleforpeacesheild")).data, {});
    const shields = () => itemsOf(server.context.state, veteran.userId)[SHORT_SHIELD] ?? 0;
    const before = shields();
    const raised = await send(veteran, "scheduleforpeacesheild", {
      total_time: "99999",
      shop_id: SHORT_SHIELD,
      type: "use",
    });
    assert.equal(raised.success, true);
    assert.deepEqual([raised.data.total_time, raised.data.execution_time], [300, 0]);
    assert.equal(shields(), before - 1);
    await rivalSocket.waitFor("informedtoallaboutpeacesheildwhenitson", (p) => p.user_id === veteran.userId);
    assert.equal(kingdomOf(server.context.state).flagsOf(veteran.userId).shield, 1);

    const second = await send(veteran, "scheduleforpeacesheild", {
      total_time: "300",
      shop_id: SHORT_SHIELD,
      type: "use",
    });
    assert.deepEqual([second.success, second.message], [false, "Your peace shield is already up."]);
    assert.equal(shields(), before - 1);
    assert.equal((await send(veteran, "togetrunningscheduleforpeacesheild")).data._id, raised.data._id);

    await call(server.url, "control/advance", { json: { seconds: 300 } });
    const ended = await veteranSocket.waitFor("informedtoowneraboutpeacesheildwhenitsoff");
    assert.equal(ended.payload.timer_id, raised.data._id);
    assert.ok(!rivalSocket.names().includes("informedtoowneraboutpeacesheildwhenitsoff"));
    assert.equal(kingdomOf(server.context.state).flagsOf(veteran.userId).shield, 0);
    assert.deepEqual((await send(veteran, "togetrunningscheduleforpeacesheild")).data, {});
  });

  test("a shield needs a shield item the player owns", async () => {
    for (const [shop_id, message] of [
      [WRIT, "That item does not raise a peace shield."],
      ["shop_peace_shield_8_hours", "You have no such peace shield."],
    ]) {
      const answer = await send(rival, "scheduleforpeacesheild", { total_time: "1", shop_id, type: "use" });
      assert.deepEqual([answer.success, answer.message], [false, message]);
    }
  });
});
