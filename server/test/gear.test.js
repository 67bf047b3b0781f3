import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { itemsOf } from "../src/items.js";
import { stocksOf } from "../src/resources.js";
import { BREAK_SHOP_REWARD } from "../src/features/gear.js";
import { gearTable } from "../src/statics/heroes.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("gear: one forge at a time, its completion push, one worn gear a type, and breaking for a reward", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let client;
  /** @type {string} */
  let heroId;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    client = await connectRecorder(server.url, veteran.userId);
    heroId = (await call(server.url, "api/auth/gethero", { token: veteran.token })).json.data.hero_stat_id;
  });
  after(async () => {
    client.socket.close();
    await server.close();
  });

  const row = () => gearTable().data.find((entry) => entry.type === "Feet" && entry.category === "Attack");
  /** @param {Record<string, string>} form */
  const forge = async (form) =>
    (
      await call(server.url, "api/auth/forgeequipment", {
        token: veteran.token,
        form: { gear_id: row()?._id ?? "", hero_id: heroId, type: "usual", level: "1", plot_id: "urban_5", ...form },
      })
    ).json;
  const owned = async () => (await call(server.url, "api/auth/getuserforgedgears", { token: veteran.token })).json.data;

  test("a forge on another plot, of a level the hero cannot wear, or for another hero is refused at no cost", async () => {
    const before = { ...stocksOf(server.context.state, veteran.userId) };
    /** @type {Array<[Record<string, string>, string]>} */
    const cases = [
      [{ plot_id: "urban_1" }, "You have no forge on this plot."],
      [{ level: "9" }, "There is no such gear."],
      [{ hero_id: "h4" }, "Gear is forged for your own hero."],
      [{ level: "5" }, "Your hero's level is too low for this gear."],
    ];
    for (const [form, message] of cases) {
      const answer = await forge(form);
      assert.deepEqual([answer.success, answer.message], [false, message], JSON.stringify(form));
    }
    assert.deepEqual(stocksOf(server.context.state, veteran.userId), before);
  });

  test("a usual forge takes ore and silver, lists as running, and its end pushes the new gear", async () => {
    const cost = /** @type {NonNullable<ReturnType<typeof row>>} */ (row()).level_specifics[0];
    const ore = stocksOf(server.context.state, veteran.userId).ore;
    const answer = await forge({});
    assert.equal(answer.success, true, answer.message);
    assert.equal(stocksOf(server.context.state, veteran.userId).ore, ore - cost.ore);
    assert.equal((await forge({})).message, "Your forge is already at work.");
    const running = (await call(server.url, "api/auth/getallrunningforgingequipments", { token: veteran.token })).json;
    assert.deepEqual(
      running.data.map((/** @type {any} */ entry) => [entry._id, entry.stat_key]),
      [[answer.data._id, "Feet"]],
    );
    await call(server.url, "control/advance", { json: { seconds: cost.total_forge_time } });
    const push = await client.waitFor("afterforgecompleted");
    const gear = /** @type {any} */ (push.payload).geardata;
    assert.deepEqual([gear.stat_key, gear.gear_level, gear.status], ["Feet", 1, 0]);
    assert.ok((await owned()).some((/** @type {any} */ entry) => entry._id === gear._id));
  });

  test("an instant forge answers equal times and pushes its gear at once", async () => {
    const answer = await forge({ type: "instant", level: "2" });
    assert.equal(answer.success, true, answer.message);
    assert.equal(answer.data.total_time, answer.data.execution_time);
    await client.waitFor("afterforgecompleted", (/** @type {any} */ p) => p.geardata.gear_level === 2);
  });

  test("equipping one gear of a type takes the other off; breaking one pays a speed-up a level", async () => {
    const feet = (await owned()).filter((/** @type {any} */ entry) => entry.stat_key === "Feet");
    assert.equal(feet.length, 2);
    for (const gear of feet) {
      const form = { hero_gear_id: gear._id, type: "1", stat_key: "Feet" };
      assert.equal((await call(server.url, "api/auth/equipgear", { token: veteran.token, form })).json.success, true);
    }
    const worn = (await owned()).filter((/** @type {any} */ entry) => entry.stat_key === "Feet" && entry.status === 1);
    assert.deepEqual(
      worn.map((/** @type {any} */ entry) => entry._id),
      [feet[1]._id],
    );
    const broken = feet[1];
    const before = itemsOf(server.context.state, veteran.userId)[BREAK_SHOP_REWARD] ?? 0;
    const form = { hero_gear_id: broken._id, gear_id: broken.gear_id, level: String(broken.gear_level) };
    const answer = (await call(server.url, "api/auth/breakgear", { token: veteran.token, form })).json;
    assert.deepEqual(answer.data, { shop_id: BREAK_SHOP_REWARD, reward_type: "Shop", quantity: 2 });
    assert.equal(itemsOf(server.context.state, veteran.userId)[BREAK_SHOP_REWARD], before + 2);
    assert.ok(!(await owned()).some((/** @type {any} */ entry) => entry._id === broken._id));
    const again = (await call(server.url, "api/auth/breakgear", { token: veteran.token, form })).json;
    assert.equal(again.message, "You do not own this gear.");
  });
});
