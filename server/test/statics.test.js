import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { call, startTestServer } from "./support.js";

const FILES = [
  "gearstat.json",
  "buildingstats.json",
  "researchstats.json",
  "herostat.json",
  "queststats.json",
  "vipstats.json",
  "shopitemstats.json",
  "troopstat.json",
  "shoppackage.json",
];

describe("the static tables", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {Record<string, any>} */
  const tables = {};
  before(async () => {
    server = await startTestServer();
    for (const file of FILES) {
      const { status, json } = await call(server.url, `vh_live/vh_stats/${file}`);
      assert.equal(status, 200, file);
      tables[file] = json;
    }
  });
  after(() => server.close());

  const versions = async () => (await call(server.url, "api/getVarnholtStatVersion")).json;

  test("the version list names the nine tables in download order, without a token", async () => {
    const answer = await versions();
    assert.equal(answer.success, true);
    assert.deepEqual(
      answer.data.map((/** @type {any} */ entry) => entry.filename),
      FILES,
    );
    for (const entry of answer.data) {
      assert.ok(Number.isInteger(entry.version) && entry.version >= 1);
      assert.equal(typeof entry._id, "string");
      assert.ok(!Number.isNaN(Date.parse(entry.Created_date)));
    }
    assert.deepEqual(await versions(), answer, "the list is stable");
  });

  test("/control/version raises one table's version and keeps the order; a lower one or an unknown table is refused", async () => {
    const before = await versions();
    const raised = await call(server.url, "control/version", { json: { filename: "troopstat.json" } });
    assert.equal(raised.json.success, true);
    await call(server.url, "control/version", { json: { filename: "queststats.json", version: 5 } });
    const after = await versions();
    assert.deepEqual(
      after.data.map((/** @type {any} */ entry) => entry.filename),
      FILES,
    );
    const byName = (/** @type {any} */ list) =>
      Object.fromEntries(list.data.map((/** @type {any} */ entry) => [entry.filename, entry.version]));
    assert.deepEqual(byName(after), { ...byName(before), "troopstat.json": 2, "queststats.json": 5 });
    for (const [body, status] of /** @type {const} */ ([
      [{ filename: "queststats.json", version: 5 }, 400],
      [{ filename: "queststats.json", version: "6" }, 400],
      [{ filename: "../state.json" }, 404],
      [{}, 404],
    ])) {
      assert.equal((await call(server.url, "control/version", { json: body })).status, status, JSON.stringify(body));
    }
    assert.deepEqual(byName(await versions()), byName(after));
  });

  test("every table is {data: [...]} with rows, and the VIP table also has its packs", () => {
    for (const file of FILES) {
      assert.ok(Array.isArray(tables[file].data) && tables[file].data.length > 0, file);
    }
    const vip = tables["vipstats.json"];
    assert.ok(Array.isArray(vip.vippointsubshop) && vip.vippointsubshop.length > 0);
    assert.deepEqual(
      new Set(vip.vippointsubshop.map((/** @type {any} */ pack) => pack.type)),
      new Set(["Point", "Subscription"]),
    );
  });

  test("the tables are the same in every data folder", async () => {
    const other = await startTestServer({ seed: 99 });
    try {
      for (const file of FILES)
        assert.deepEqual((await call(other.url, `vh_live/vh_stats/${file}`)).json, tables[file], file);
    } finally {
      await other.close();
    }
  });

  test("the rows the client relies on are there", () => {
    const shop = tables["shopitemstats.json"].data;
    for (const kind of ["SpeedUp", "MarchSpeed", "RecallTroops"])
      assert.ok(
        shop.some((/** @type {any} */ row) => row.subsub_category === kind && row.category === "Shop"),
        kind,
      );
    const strongholds = tables["buildingstats.json"].data.find(
      (/** @type {any} */ row) => row.building_name === "Stronghold",
    );
    for (const level of strongholds.level_specifics) {
      assert.equal(level.modifying_params[1].key, "Max_Helps");
      assert.ok(level.modifying_params[1].value >= 1);
    }
    const heroes = tables["herostat.json"].data;
    assert.deepEqual(
      heroes.map((/** @type {any} */ hero) => hero.stats_key),
      ["hero_aldric", "hero_brenna", "hero_corwin", "hero_dagny"],
    );
    const vipLevels = tables["vipstats.json"].data.map((/** @type {any} */ row) => row.level);
    assert.deepEqual(
      vipLevels,
      Array.from({ length: vipLevels.length }, (_, index) => index + 1),
    );
    assert.ok(vipLevels.length >= 10);
  });

  test("every id a row refers to is the id of a row", () => {
    const ids = (/** @type {string} */ file, /** @type {string} */ list = "data") =>
      new Set(tables[file][list].map((/** @type {any} */ row) => row._id));
    const shop = ids("shopitemstats.json");
    const gear = ids("gearstat.json");
    const vipPacks = ids("vipstats.json", "vippointsubshop");
    const wanted = { Shop: shop, Gear: gear, Vip: vipPacks };
    for (const pack of tables["shoppackage.json"].data) {
      for (const reward of pack.rewards) {
        if (reward.reward_type === "Alliance") continue; // its shop_id is the words shown, not an id
        const known = wanted[/** @type {keyof typeof wanted} */ (reward.reward_type)];
        assert.ok(known?.has(reward.shop_id), `${pack._id} gives ${reward.reward_type} ${reward.shop_id}`);
      }
    }
    for (const chapter of tables["researchstats.json"].data) {
      for (const lesson of chapter.lessondata) {
        assert.equal(lesson.chapter_id, chapter._id);
        assert.ok(lesson.level_specifics.length >= lesson.total_tiers * lesson.level_per_tier, lesson.title);
      }
    }
    for (const file of FILES) {
      const all = tables[file].data.map((/** @type {any} */ row) => row._id);
      assert.equal(new Set(all).size, all.length, `${file} ids are unique`);
    }
  });

  test("first levels take seconds and costs rise with the level", () => {
    for (const building of tables["buildingstats.json"].data) {
      const levels = building.level_specifics;
      assert.ok(levels[0].time <= 10, building.building_name);
      for (let i = 1; i < levels.length; ++i) {
        assert.equal(levels[i].level, i + 1);
        assert.ok(levels[i].time > levels[i - 1].time && levels[i].food > levels[i - 1].food, building.building_name);
      }
    }
    for (const troop of tables["troopstat.json"].data) assert.ok(troop.training_time <= 20, troop.troop_name);
    const points = tables["vipstats.json"].data.map((/** @type {any} */ row) => row.required_points);
    for (let i = 1; i < points.length; ++i) assert.ok(points[i] > points[i - 1]);
  });

  test("each pack's banner and background are PNG pictures under the pack picture folder", async () => {
    for (const pack of tables["shoppackage.json"].data) {
      for (const file of [pack.banner, pack.background_img]) {
        const res = await fetch(new URL(`vh_live/vh_images/packageimages/${file}`, server.url));
        assert.equal(res.status, 200, file);
        const bytes = Buffer.from(await res.arrayBuffer());
        assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], file);
        assert.equal(bytes.subarray(12, 16).toString("ascii"), "IHDR");
      }
    }
  });
});
