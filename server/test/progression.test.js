import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { itemsOf } from "../src/items.js";
import { stocksOf } from "../src/resources.js";
import { FIRST_GIFT_SECONDS, GIFT_SECONDS, NOT_READY } from "../src/features/gift.js";
import { NOT_THE_NEXT_LEVEL } from "../src/features/research.js";
import { BAD_QUANTITY, NOT_ENOUGH_GOLD, NOT_ENOUGH_ITEMS, NOT_USED_SO, WRONG_SHOP } from "../src/features/shop.js";
import { MAX_VIP_SECONDS } from "../src/features/vip.js";
import { researchTable } from "../src/statics/research.js";
import { call, signedInSuite } from "./support.js";

describe("progression: shop, gift, VIP and research levels", () => {
  const suite = signedInSuite("new@varnholt.test");

  /** @param {string} route @param {Record<string, string>} [form] */
  const post = (route, form = {}) => call(suite.server.url, `api/auth/${route}`, { token: suite.player.token, form });
  /** @param {string} route */
  const get = (route) => call(suite.server.url, `api/auth/${route}`, { token: suite.player.token });
  /** @param {number} seconds */
  const advance = (seconds) => call(suite.server.url, "control/advance", { json: { seconds } });
  const stocks = () => ({ ...stocksOf(suite.server.context.state, suite.player.userId) });
  const owned = () => ({ ...itemsOf(suite.server.context.state, suite.player.userId) });

  test("buying debits the shop's currency, counts units per item and pushes the resources", async () => {
    const gold = stocks().gold;
    const bought = await post("purchase_shop_item", {
      shop_id: "shop_sack_of_grain",
      type: "buy",
      shoptype: "Shop",
      quantity: "3",
    });
    assert.equal(bought.json.success, true);
    assert.equal(stocks().gold, gold - 60);
    assert.equal(owned().shop_sack_of_grain, 3);
    await suite.client.waitFor("getresources", (record) => record.gold === gold - 60);
    const refusals = [
      [{ shop_id: "shop_sack_of_grain", type: "buy", shoptype: "Alliance", quantity: "1" }, WRONG_SHOP],
      [{ shop_id: "shop_sack_of_grain", type: "buy", shoptype: "Shop", quantity: "0" }, BAD_QUANTITY],
      [{ shop_id: "shop_8_hour_speed_up", type: "buy", shoptype: "Shop", quantity: "9" }, NOT_ENOUGH_GOLD],
      [{ shop_id: "shop_sack_of_grain", type: "use", quantity: "4" }, NOT_ENOUGH_ITEMS],
      [{ shop_id: "shop_1_minute_speed_up", type: "use", quantity: "1" }, NOT_USED_SO],
    ];
    for (const [form, message] of refusals) {
      const { json } = await post("purchase_shop_item", /** @type {Record<string, string>} */ (form));
      assert.deepEqual([json.success, json.message], [false, message], JSON.stringify(form));
    }
    assert.equal(owned().shop_sack_of_grain, 3);
  });

  test("using a resource item adds its amount; a boost runs until its expiry push", async () => {
    const food = stocks().food;
    await post("purchase_shop_item", { shop_id: "shop_sack_of_grain", type: "use", quantity: "1" });
    assert.equal(stocks().food, food + 10000);
    assert.equal(owned().shop_sack_of_grain, 2);
    await post("purchase_shop_item", {
      shop_id: "shop_harvest_blessing",
      type: "buy",
      shoptype: "Shop",
      quantity: "1",
    });
    await post("purchase_shop_item", { shop_id: "shop_harvest_blessing", type: "use", quantity: "1" });
    const { json } = await get("allactiveshopboost");
    assert.deepEqual(
      json.data.map((/** @type {any} */ boost) => [boost.boost_type, boost.boost_resource]),
      [["FarmBoost", "Farm"]],
    );
    const list = await get("list_purchased_shop_items");
    assert.ok(
      list.json.data.some((/** @type {any} */ row) => row.shop_id === "shop_sack_of_grain" && row.totalitems === 2),
    );
    await advance(86400);
    await suite.client.waitFor("boostexpirationupdate", (payload) => payload.boost_type === "FarmBoost");
    assert.deepEqual((await get("allactiveshopboost")).json.data, []);
  });

  test("the gift is always running, capped at its length, and a claim grants one unit and starts the next", async () => {
    const first = (await get("getrunninggifttimer")).json.data;
    assert.equal(first.total_time, FIRST_GIFT_SECONDS);
    assert.equal((await get("getgiftreward")).json.message, NOT_READY);
    await advance(FIRST_GIFT_SECONDS - 2);
    const before = Object.values(owned()).reduce((sum, n) => sum + n, 0);
    const claimed = (await get("getgiftreward")).json;
    assert.equal(claimed.success, true);
    assert.equal(
      Object.values(owned()).reduce((sum, n) => sum + n, 0),
      before + 1,
    );
    const next = (await get("getrunninggifttimer")).json.data;
    assert.notEqual(next._id, first._id);
    assert.deepEqual([next.total_time, next.execution_time], [GIFT_SECONDS, 0]);
    await advance(GIFT_SECONDS * 2);
    const ready = (await get("getrunninggifttimer")).json.data;
    assert.equal(ready.execution_time, ready.total_time);
  });

  test("VIP points add a level, validity is capped at 30 days and its end is pushed", async () => {
    const points = await post("add_vip_points", { vippoint_id: "vippoints_500" });
    assert.equal(points.json.success, true);
    assert.equal((await get("getrunningvipdetails")).json.data.vip_points, 500);
    assert.equal((await post("add_vip_points", { vippoint_id: "vipdays_1" })).json.success, false);
    stocksOf(suite.server.context.state, suite.player.userId).gold = 5000;
    await post("activate_vip_level", { vippoint_id: "vipdays_30" });
    await post("activate_vip_level", { vippoint_id: "vipdays_7" });
    const running = (await get("getrunningvipdetails")).json.data;
    assert.deepEqual([running.total_time, running.execution_time, running.activation_status], [MAX_VIP_SECONDS, 0, 1]);
    await call(suite.server.url, "control/skip", { json: { seconds: MAX_VIP_SECONDS } });
    await suite.client.waitFor("informvipstatus");
    const after = (await get("getrunningvipdetails")).json.data;
    assert.equal(after.execution_time, after.total_time);
    assert.ok(!suite.client.names().includes("vipupdate"));
  });

  test("research levels go one at a time; a usual one pushes its completion once", async () => {
    stocksOf(suite.server.context.state, suite.player.userId).gold = 100000;
    Object.assign(stocksOf(suite.server.context.state, suite.player.userId), {
      food: 1e9,
      wood: 1e9,
      stone: 1e9,
      ore: 1e9,
      silver: 1e9,
    });
    const lesson = researchTable().data[0].lessondata[1];
    /** @param {number} level @param {string} type */
    const research = (level, type) =>
      post("updateresearch", {
        level_id: lesson.level_specifics[level - 1]._id,
        chapter_id: lesson.chapter_id,
        lesson_id: lesson._id,
        title: lesson.title,
        level: String(level),
        type,
        plot_id: "urban_1",
      });
    assert.equal((await research(2, "usual")).json.message, NOT_THE_NEXT_LEVEL);
    assert.equal((await research(1, "instant")).json.success, true);
    const usual = (await research(2, "usual")).json;
    assert.equal(usual.success, true);
    assert.deepEqual(
      Object.keys(usual.data).filter((key) => ["_id", "chapter_id", "lesson_id", "total_time"].includes(key)).length,
      4,
    );
    await advance(usual.data.total_time);
    await suite.client.waitFor("updateforuserresearch", (payload) => payload.lesson_id === lesson._id);
    const levels = (await get("getuserresearch")).json.totaldata;
    assert.equal(levels.find((/** @type {any} */ row) => row.lesson_id === lesson._id).level, 2);
    assert.equal(suite.client.names().filter((name) => name === "updateforuserresearch").length, 1);
  });
});
