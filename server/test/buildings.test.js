import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  BUSY,
  CANNOT_DECONSTRUCT,
  cityPlots,
  NOT_ENOUGH,
  NOT_FREE_YET,
  ONLY_ONE,
  REQUIREMENT,
  UNKNOWN_PLOT,
  WRONG_PLOT,
} from "../src/features/buildings.js";
import { stocksOf } from "../src/resources.js";
import { buildingTable } from "../src/statics/buildings.js";
import { call, signedInSuite } from "./support.js";

describe("buildings: the city plan, building, finishing, cancelling and taking down", () => {
  const suite = signedInSuite("new@varnholt.test");

  /** @param {Record<string, string>} form */
  const build = (form) => call(suite.server.url, "api/auth/userbuildings", { token: suite.player.token, form });
  const city = async () =>
    (await call(suite.server.url, "api/auth/userbuildings", { token: suite.player.token })).json.data;
  /** @param {number} seconds */
  const advance = (seconds) => call(suite.server.url, "control/advance", { json: { seconds } });
  const stocks = () => stocksOf(suite.server.context.state, suite.player.userId);

  test("the table lists every kind with levels 1..N, its parameters by position and known requirements", () => {
    const table = buildingTable().data;
    assert.equal(table.length, 21);
    const names = table.map((kind) => String(kind.building_name));
    const counts = { Stronghold: 5, Storehouse: 3, Treasury: 2, Gymnos: 2, Watchtower: 2 };
    for (const kind of table) {
      assert.deepEqual(
        kind.level_specifics.map((entry) => entry.level),
        kind.level_specifics.map((_, index) => index + 1),
      );
      for (const entry of kind.level_specifics) {
        const expected = counts[/** @type {keyof typeof counts} */ (kind.building_name)];
        if (expected) assert.equal(entry.modifying_params.length, expected, kind.building_name);
        else assert.ok(entry.modifying_params.length >= 1, kind.building_name);
        for (const need of entry.building_requirements) {
          assert.ok(names.includes(need.building_name));
          assert.ok(need.building_level >= 1 && need.building_level <= 10);
        }
        for (const other of entry.other_requirements) {
          assert.ok(["legendary_banners", "prison_keys", "bloody_skulls"].includes(other.key));
          assert.ok(other.value > 0);
        }
      }
    }
    assert.ok(cityPlots().length > 40, "the plan is the one the client's scene is built from");
  });

  test("a new city holds its special buildings, which cannot be built on or taken down", async () => {
    const mine = await city();
    const specials = cityPlots().filter((plot) => plot.kind === "Special");
    assert.deepEqual(mine.map((/** @type {any} */ b) => b.plot_id).sort(), specials.map((plot) => plot.id).sort());
    const wall = mine.find((/** @type {any} */ b) => b.building_id === "Wall");
    const down = await call(suite.server.url, `api/auth/deconstructtobuilding?mainbuilding_id=${wall._id}`, {
      token: suite.player.token,
    });
    assert.deepEqual(down.json, { success: false, message: CANNOT_DECONSTRUCT });
    for (const [form, message] of /** @type {Array<[Record<string, string>, string]>} */ ([
      [{ plot_id: "nowhere", building_id: "Farm", type: "usual" }, UNKNOWN_PLOT],
      [{ plot_id: "special_wall", building_id: "Farm", type: "usual" }, WRONG_PLOT],
      [{ plot_id: "urban_1", building_id: "Farm", type: "usual" }, WRONG_PLOT],
    ])) {
      assert.deepEqual((await build(form)).json, { success: false, message }, JSON.stringify(form));
    }
  });

  test("a usual build answers the old level, charges, and completes once with its push", async () => {
    const food = stocks().food;
    const { json } = await build({ plot_id: "rural_1", building_id: "Farm", type: "usual" });
    assert.equal(json.success, true);
    assert.equal(json.data.level, 0);
    assert.ok(json.data.total_time > 0);
    assert.ok(stocks().food < food);
    await suite.client.waitFor("getresources");
    await advance(json.data.total_time + 1);
    const done = await suite.client.waitFor("afterbuildingcompleted", (payload) => payload.timer_id === json.data._id);
    assert.deepEqual(done, {
      event: "afterbuildingcompleted",
      payload: { building_id: "Farm", plot_id: "rural_1", timer_id: json.data._id },
    });
    await advance(30);
    assert.equal(
      suite.client.events.filter((e) => e.event === "afterbuildingcompleted" && e.payload.timer_id === json.data._id)
        .length,
      1,
    );
    assert.equal((await city()).find((/** @type {any} */ b) => b.plot_id === "rural_1").level, 1);
  });

  test("an instant build answers the new level and pushes no completion; a single building is refused twice", async () => {
    const { json } = await build({ plot_id: "urban_2", building_id: "Prison", type: "instant" });
    assert.equal(json.data.level, 1);
    assert.deepEqual((await build({ plot_id: "urban_3", building_id: "Prison", type: "usual" })).json, {
      success: false,
      message: ONLY_ONE,
    });
    const prison = (await city()).find((/** @type {any} */ b) => b.plot_id === "urban_2");
    const down = await call(suite.server.url, `api/auth/deconstructtobuilding?mainbuilding_id=${prison._id}`, {
      token: suite.player.token,
    });
    assert.equal(down.json.success, true);
    assert.equal(
      (await city()).some((/** @type {any} */ b) => b.plot_id === "urban_2"),
      false,
    );
  });

  test("the free finish waits for the free time, and a cancel gives back the cost and the plot", async () => {
    const { json } = await build({ plot_id: "rural_2", building_id: "Farm", type: "usual" });
    await advance(json.data.total_time + 1);
    const upgraded = await build({ plot_id: "rural_2", building_id: "Farm", type: "usual" });
    assert.equal(upgraded.json.data.level, 1);
    const free = buildingTable().data.find((kind) => kind.building_name === "Farm")?.level_specifics[1].free_time ?? 0;
    const early = upgraded.json.data.total_time - free - 5;
    if (early > 0) {
      const refused = await call(suite.server.url, "api/auth/freeupdatebuilding", {
        token: suite.player.token,
        form: { building_id: upgraded.json.data._id },
      });
      assert.deepEqual(refused.json, { success: false, message: NOT_FREE_YET });
      await advance(early + 4);
    }
    const finished = await call(suite.server.url, "api/auth/freeupdatebuilding", {
      token: suite.player.token,
      form: { building_id: upgraded.json.data._id },
    });
    assert.equal(finished.json.success, true);
    assert.equal(finished.json.data.building_id, upgraded.json.data._id, "the free finish names the record");
    await suite.client.waitFor("afterbuildingcompleted", (payload) => payload.timer_id === upgraded.json.data._id);

    const wood = stocks().wood;
    const first = await build({ plot_id: "rural_3", building_id: "Farm", type: "usual" });
    assert.equal((await build({ plot_id: "rural_3", building_id: "Farm", type: "usual" })).json.message, BUSY);
    const cancel = await call(suite.server.url, "api/auth/canceltoanyaction", {
      token: suite.player.token,
      form: { timer_id: first.json.data._id, type: "BuildingConstruction" },
    });
    assert.equal(cancel.json.success, true);
    assert.equal(stocks().wood, wood);
    assert.equal(
      (await city()).some((/** @type {any} */ b) => b.plot_id === "rural_3"),
      false,
    );
  });

  test("the producing buildings deliver on the production tick, up to the capacity", async () => {
    await call(suite.server.url, "api/auth/getresources", { token: suite.player.token });
    stocks().food = 1000;
    await advance(121);
    const record = await suite.client.waitFor("getresources", (payload) => payload.food > 1000);
    assert.ok(record.payload.food > 1000);
    stocks().food = 100000;
    const pushes = suite.client.events.length;
    await advance(61);
    assert.equal(stocks().food, 100000, "a full store takes no more");
    assert.ok(suite.client.events.length >= pushes);
  });

  test("a stronghold level that asks for banners needs a stock above the value", async () => {
    /** @type {Record<string, Array<{building_id: string, plot_id: string, level: number}>>} */
    const cities = suite.server.context.state.slice("buildings", () => ({}));
    const mine = cities[suite.player.userId] ?? [];
    const stronghold = mine.find((b) => b.building_id === "Stronghold");
    const wall = mine.find((b) => b.building_id === "Wall");
    assert.ok(stronghold && wall);
    const levels = [stronghold.level, wall.level];
    const before = { ...stocks() };
    stronghold.level = 7;
    wall.level = 7;
    for (const resource of ["food", "wood", "stone", "ore", "silver", "gold"]) {
      /** @type {Record<string, number>} */ (stocks())[resource] = 1e12;
    }
    // Level 8 asks for one banner: one is not enough, two are.
    for (const [banners, refused] of /** @type {const} */ ([
      [0, true],
      [1, true],
      [2, false],
    ])) {
      /** @type {Record<string, number>} */ (stocks()).legendary_banners = banners;
      const { json } = await build({ plot_id: stronghold.plot_id, building_id: "Stronghold", type: "instant" });
      assert.equal(json.success, !refused, `banners ${banners}`);
      if (refused) assert.equal(json.message, REQUIREMENT);
      else assert.equal(json.data.level, 8);
    }
    [stronghold.level, wall.level] = levels;
    for (const key of Object.keys(stocks())) delete (/** @type {Record<string, number>} */ (stocks())[key]);
    Object.assign(stocks(), before);
  });

  test("short stock is a successful answer with the refusal's message, and costs nothing", async () => {
    const before = { ...stocks() };
    stocks().food = 0;
    const { json } = await build({ plot_id: "rural_4", building_id: "Farm", type: "usual" });
    assert.equal(json.success, true);
    assert.equal(json.message, NOT_ENOUGH);
    assert.equal(stocks().wood, before.wood);
    Object.assign(stocks(), before);
  });
});
