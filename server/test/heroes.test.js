import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { itemsOf } from "../src/items.js";
import { stocksOf } from "../src/resources.js";
import { rowId } from "../src/statics/common.js";
import { heroTable } from "../src/statics/heroes.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

const CHANGE_HERO = rowId("shop", "Oath of Service");
const RENAME = rowId("shop", "Hero's New Name");

describe("heroes: the record, changing and renaming by voucher, and the level that follows XP", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {{token: string, userId: string}} */
  let newcomer;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    newcomer = await login(server.url, "new@varnholt.test");
  });
  after(() => server.close());

  /** @param {{token: string}} who */
  const hero = async (who) => (await call(server.url, "api/auth/gethero", { token: who.token })).json;
  /** @param {{token: string}} who @param {Record<string, string>} form */
  const change = async (who, form) => (await call(server.url, "api/auth/changehero", { token: who.token, form })).json;

  test("a player without a hero gets a successful answer with no hero kind in it", async () => {
    const answer = await hero(newcomer);
    assert.equal(answer.success, true);
    assert.equal(answer.data.herostatdata, undefined);
  });

  test("a seeded hero carries its kind and the one row of its level", async () => {
    const { data } = await hero(veteran);
    assert.equal(data.herostatdata.stats_key, "hero_aldric");
    assert.equal(data.custom_hero_name, "Sir Aldric");
    assert.equal(data.herostatdata.level_specifics.level, data.level);
    assert.ok(data.level >= 2);
  });

  test("a change that names no hero, a wrong voucher, or one not owned or affordable is refused at no cost", async () => {
    stocksOf(server.context.state, newcomer.userId).gold = 10;
    const kind = heroTable().data[2]._id;
    /** @type {Array<[Record<string, string>, string]>} */
    const cases = [
      [{ hero_stat_id: "hero_corwin", shop_id: CHANGE_HERO, type: "use" }, "There is no such hero."],
      [{ hero_stat_id: kind, shop_id: RENAME, type: "use" }, "This item cannot be used for that."],
      [{ hero_stat_id: kind, shop_id: CHANGE_HERO, type: "use" }, "You do not have enough of this item."],
      [{ hero_stat_id: kind, shop_id: CHANGE_HERO, type: "buynuse" }, "You do not have enough gold."],
    ];
    for (const [form, message] of cases) {
      const answer = await change(newcomer, form);
      assert.deepEqual([answer.success, answer.message], [false, message], JSON.stringify(form));
    }
    assert.equal(stocksOf(server.context.state, newcomer.userId).gold, 10);
    assert.equal((await hero(newcomer)).data.herostatdata, undefined);
  });

  test("buying the voucher and using it at once pays its price and gives the new hero", async () => {
    stocksOf(server.context.state, newcomer.userId).gold = 1000;
    const kind = heroTable().data[1];
    const answer = await change(newcomer, { hero_stat_id: kind._id, shop_id: CHANGE_HERO, type: "buynuse" });
    assert.equal(answer.success, true, answer.message);
    assert.equal(stocksOf(server.context.state, newcomer.userId).gold, 700);
    const { data } = await hero(newcomer);
    assert.deepEqual([data.herostatdata.stats_key, data.level, data.state], ["hero_brenna", 1, 1]);
  });

  test("a rename takes one owned voucher, and a name the server cannot take costs nothing", async () => {
    const rename = (/** @type {string} */ heroname) =>
      call(server.url, "api/auth/changeheroname", {
        token: veteran.token,
        form: { heroname, shop_id: RENAME, type: "use" },
      });
    const owned = () => itemsOf(server.context.state, veteran.userId)[RENAME] ?? 0;
    assert.equal(owned(), 1);
    assert.equal((await rename("<b>x</b>")).json.success, false);
    assert.equal(owned(), 1);
    const answer = (await rename("Aldric Oakheart")).json;
    assert.equal(answer.success, true, answer.message);
    assert.equal(owned(), 0);
    assert.equal((await hero(veteran)).data.custom_hero_name, "Aldric Oakheart");
    assert.equal((await rename("Again")).json.message, "You do not have enough of this item.");
  });

  test("granted XP raises the level to the highest threshold it meets, and the rise is pushed", async () => {
    const client = await connectRecorder(server.url, newcomer.userId);
    try {
      const rows = heroTable().data[1].level_specifics;
      const granted = await call(server.url, "control/grant-xp", {
        json: { user: "new@varnholt.test", amount: rows[2].xp_required },
      });
      assert.equal(granted.json.success, true);
      const push = await client.waitFor("herolevelupdateinfo");
      assert.equal(/** @type {any} */ (push.payload).data.level, 3);
      const { data } = await hero(newcomer);
      assert.deepEqual([data.level, data.xp], [3, rows[2].xp_required]);
      const resources = (await call(server.url, "api/auth/getresources", { token: newcomer.token })).json;
      assert.equal(resources.data.xp, rows[2].xp_required);
    } finally {
      client.socket.close();
    }
  });
});
