import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import { heroXpOf, stocksOf } from "../src/resources.js";
import { grantItems, itemsOf } from "../src/items.js";
import { GATHERING } from "../src/features/marches/tiles.js";
import { HELD } from "../src/features/marches/encampments.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("marches to the land: gathering, monster hunts, encampments and an ally's donations", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let socket;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    socket = await connectRecorder(server.url, veteran.userId);
  });
  after(async () => {
    socket.socket.close();
    await server.close();
  });
  beforeEach(() => {
    socket.events.length = 0;
  });

  /** @param {string} event @param {(payload: any) => boolean} [test] */
  const seen = async (event, test) => (await socket.waitFor(event, test)).payload;
  /** @param {number} seconds */
  const advance = (seconds) => call(server.url, "control/advance", { json: { seconds } });
  /** @param {string} route */
  const get = async (route) => (await call(server.url, route, { token: veteran.token })).json;
  /** @param {string} route @param {Record<string, any>} json */
  const post = async (route, json) => (await call(server.url, route, { token: veteran.token, json })).json;
  /** @param {string} route @param {Record<string, string>} form */
  const form = async (route, form) => (await call(server.url, route, { token: veteran.token, form })).json;
  /** @param {string} path */
  const control = async (path) => (await call(server.url, `control/${path}`)).json;
  /** Some of each kind the veteran has at home. @param {number} count */
  const troops = async (count) =>
    (await get("api/auth/gettrainedtroops")).data
      .filter(
        (/** @type {any} */ row) =>
          row.total_trained_troops_count > 0 && row.troopstatisticsdata.troop_type !== "TRAPS",
      )
      .map((/** @type {any} */ row) => ({
        troop_statistics_id: row.troop_statistics_id,
        troop_trained_id: row._id,
        troop_count: count,
      }));

  test("a gathering march goes, gathers, is withdrawn with what it has and brings it home", async () => {
    const tile = await control("marches/tile?user=veteran");
    const sent = await post("api/auth/scheduleforgraptheresoures", {
      user_hero_id: "",
      hero_stat_key: "",
      kingdom_view_id: tile.kingdom_view_id,
      troops_data: await troops(50),
    });
    assert.equal(sent.success, true, sent.message);
    const id = sent.data._id;
    const way = sent.data.total_time;
    const taken = await post("api/auth/scheduleforgraptheresoures", {
      kingdom_view_id: tile.kingdom_view_id,
      troops_data: await troops(1),
    });
    assert.deepEqual([taken.success, taken.message], [false, "Someone is gathering on that tile already."]);

    await advance(way);
    await seen("informtouserforresourcetile", (p) => p.type === "ResourceTileTroopReached" && p.timer_id === id);
    const start = await seen("informtouserforresourcetile", (p) => p.type === "GatheringResourceTileStart");
    assert.equal(start.timer_id, id);
    assert.match(start.user_resourcetile_id, / Lv \d$/);
    assert.ok(start.gathering_time > 4);
    await advance(4);
    const [row] = (await get("api/auth/getresourcerunningschedule")).data;
    assert.deepEqual([row._id, row.state, row.gathering_execution_time], [id, GATHERING, 4]);

    const wrong = await form("api/auth/withdraworrecallfromresourcetile", { kingdom_view_id: "elsewhere" });
    assert.equal(wrong.success, false);
    const back = await form("api/auth/withdraworrecallfromresourcetile", { kingdom_view_id: tile.kingdom_view_id });
    assert.deepEqual(
      [back.success, back.type, back.timer_id, back.total_time],
      [true, "GatheredResourceTile", id, way],
    );
    assert.ok(back.total_gathered_resources > 0);
    const stock = /** @type {keyof import("../src/resources.js").Stocks} */ (back.resource_tile_name);
    const before = stocksOf(server.context.state, veteran.userId)[stock];
    await advance(3);
    const [listed] = (await get("api/auth/getresourcerunningschedule")).data;
    assert.deepEqual(
      [listed._id, listed.state, listed.total_time, listed.execution_time],
      [id, 7, way, 3],
      "listed as withdrawn, with its way home run so far",
    );
    await advance(way - 3);
    await seen("informtouserforresourcetile", (p) => p.type === "ResourceTileTroopReturned" && p.timer_id === id);
    assert.equal(stocksOf(server.context.state, veteran.userId)[stock], before + back.total_gathered_resources);
    assert.deepEqual((await get("api/auth/getresourcerunningschedule")).data, []);
  });

  test("a won hunt sends the way home, the experience and one unit of each gift", async () => {
    const lair = await control("marches/monster?user=veteran");
    const xpBefore = heroXpOf(server.context.state)[veteran.userId] ?? 0;
    const sent = await post("api/auth/scheduleforattackonmonster", {
      kingdom_view_id: lair.kingdom_view_id,
      level: lair.level,
      user_hero_id: "",
      hero_stat_key: "",
      troops_data: await troops(100),
    });
    assert.equal(sent.success, true, sent.message);
    const id = sent.data._id;
    await advance(sent.data.total_time);
    const won = await seen("informtouserformonsterattack", (p) => p.timer_id === id);
    assert.deepEqual([won.type, won.win_or_not, won.x_axis, won.y_axis], ["MonsterAttackCompleted", 1, lair.x, lair.y]);
    assert.equal(won.xp, lair.level * 100);
    assert.equal(heroXpOf(server.context.state)[veteran.userId], xpBefore + won.xp, "the experience is the player's");
    const gift = await seen("monstergiftreward");
    assert.equal(gift.giftarray.length, 2);
    for (const entry of gift.giftarray) assert.ok(itemsOf(server.context.state, veteran.userId)[entry.shop_id] >= 1);
    const [row] = (await get("api/auth/getmonsterattackrunningschedule")).data;
    assert.deepEqual([row._id, row.state, row.kingdomviewdata.center_x], [id, 3, lair.x]);
    await advance(won.total_time);
    await seen("informtouserformonsterattack", (p) => p.type === "MonsterAttackTroopReturned");
  });

  test("a hunt and a gathering march recalled by an item turn home from where they stand, with nothing won", async () => {
    const HORN = "shop_recall_horn";
    grantItems(server.context.state, veteran.userId, HORN, 2);
    const lair = await control("marches/monster?user=veteran");
    const tile = await control("marches/tile?user=veteran");
    const sends = [
      {
        type: "MonsterAttack",
        route: "api/auth/scheduleforattackonmonster",
        body: { kingdom_view_id: lair.kingdom_view_id, level: lair.level },
        event: "informtouserformonsterattack",
        home: "MonsterAttackTroopReturned",
        list: "api/auth/getmonsterattackrunningschedule",
      },
      {
        type: "GrapResource",
        route: "api/auth/scheduleforgraptheresoures",
        body: { kingdom_view_id: tile.kingdom_view_id },
        event: "informtouserforresourcetile",
        home: "ResourceTileTroopReturned",
        list: "api/auth/getresourcerunningschedule",
      },
    ];
    for (const send of sends) {
      const before = await troops(0);
      const sent = await post(send.route, {
        ...send.body,
        user_hero_id: "",
        hero_stat_key: "",
        troops_data: await troops(20),
      });
      assert.equal(sent.success, true, sent.message);
      const id = sent.data._id;
      await advance(2);
      const horns = itemsOf(server.context.state, veteran.userId)[HORN];
      /** @type {Record<string, {x: number, y: number}>} */
      const accounts = server.context.state.slice("accounts", () => ({}));
      const home = accounts[veteran.userId];
      const target = send.type === "MonsterAttack" ? lair : tile;
      // The hunt is recalled where the player saw it, halfway along its line; the gathering with no cell told.
      const seenAt = { x: Math.floor((home.x + target.x) / 2), y: Math.floor((home.y + target.y) / 2) };
      const recalled = await form("api/auth/recallfrommarching", {
        timer_id: id,
        type: send.type,
        shop_id: HORN,
        ...(send.type === "MonsterAttack" ? { x: String(seenAt.x), y: String(seenAt.y) } : {}),
      });
      assert.equal(recalled.success, true, `${send.type}: ${recalled.message}`);
      assert.equal(itemsOf(server.context.state, veteran.userId)[HORN], horns - 1);
      // Listed on its way home from where it turned, which a restart draws it from.
      const [listed] = (await get(send.list)).data;
      const share = 2 / sent.data.total_time;
      const standing = {
        x: Math.floor(home.x + (target.x - home.x) * share),
        y: Math.floor(home.y + (target.y - home.y) * share),
      };
      assert.deepEqual(
        [listed.state, listed.execution_time, listed.recall_xy],
        [3, 0, send.type === "MonsterAttack" ? seenAt : standing],
        send.type,
      );
      await advance(recalled.total_time ?? 60);
      await seen(send.event, (p) => p.type === send.home && p.timer_id === id);
      assert.equal((await troops(0)).length, before.length, `${send.type}: every kind is home again`);
    }
  });

  test("an encampment pitched on open ground is held, listed, shown on the map and called back", async () => {
    /** @type {Record<string, {x: number, y: number}>} */
    const accounts = server.context.state.slice("accounts", () => ({}));
    const home = accounts[veteran.userId];
    const { kingdomOf } = await import("../src/kingdom.js");
    const kingdom = kingdomOf(server.context.state);
    let cell = { x: home.x + 3, y: home.y };
    for (let dx = 3; !kingdom.isFreeCell(cell.x, cell.y); ++dx) cell = { x: home.x + dx, y: home.y };
    const sent = await post("api/auth/scheduleforencampment", {
      user_hero_id: "",
      hero_stat_key: "",
      x_axis: cell.x,
      y_axis: cell.y,
      kingdom_id: "k1",
      kingdom_view_id: "",
      troops_data: await troops(10),
    });
    assert.equal(sent.success, true, sent.message);
    const id = sent.data._id;
    await advance(sent.total_time);
    const held = await seen("informtoownerofencampment", (p) => p.timer_id === id);
    assert.equal(held.type, "TileOccupied");
    const [row] = (await get("api/auth/getallencampmentsofuser")).data;
    assert.deepEqual(
      [row.state, row.encampmenttiledetails.center_x, row.encampmenttroopdetails.length > 0],
      [HELD, cell.x, true],
    );
    assert.equal(kingdom.elementAt(cell.x, cell.y)?.kind, "encampment");

    const back = await form("api/auth/takebackthetroopsfromencampment", { kingdom_view_id: row.kingdom_view_id });
    assert.deepEqual([back.success, back.data._id, back.data.state], [true, id, 3]);
    assert.equal(kingdom.elementAt(cell.x, cell.y), undefined, "the pitched camp is struck");
    await advance(back.data.total_time);
    await seen("informtoownerofencampment", (p) => p.type === "TroopsReturnedBack");
    assert.deepEqual((await get("api/auth/getallencampmentsofuser")).data, []);
  });

  test("an ally's resources come with a warning's payload and arrive; strangers cannot donate", async () => {
    const refused = await call(server.url, "control/marches/donate", { json: { from: "rival", to: "veteran" } });
    assert.equal(refused.json.success, false);
    const before = stocksOf(server.context.state, veteran.userId).stone;
    const { json } = await call(server.url, "control/marches/donate", {
      json: { from: "ally", to: "veteran", resources: { stone: 300 } },
    });
    assert.equal(json.success, true, json.message);
    const started = await seen("afterresourcedonatedcompletely", (p) => p.type === "ResourceDonationJustStarted");
    assert.deepEqual(
      [started.timer_id, started.dataresourceobj.stone, started.alliance_tag],
      [json.timer_id, 300, "OAK"],
    );
    await advance(json.total_time);
    await seen("afterresourcedonatedcompletely", (p) => p.type === "reachedsuccessfully");
    assert.equal(stocksOf(server.context.state, veteran.userId).stone, before + 300);
  });
});
