import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { LAKE_SIZES, MONSTERS, RESOURCES } from "../src/kingdom_generator.js";
import { CENTRE, KINGDOM, SEEDED_CELLS, kingdomOf } from "../src/kingdom.js";
import { call, signedInSuite } from "./support.js";

/** Every kind of element the client places. */
const ELEMENT_KINDS = [
  "lava_lakes",
  "mountains",
  "sand_mountains",
  "lakes",
  "center",
  "encampment",
  "skulls",
  "skeletons",
  "volcano",
  "user",
  "resource_tiles",
  "monsters",
  "volcanicmonsters",
  "desertmonsters",
];

/** @typedef {{min_x: number, min_y: number, max_x: number, max_y: number}} Box */
/** @param {Box} a @param {Box} b */
const overlap = (a, b) => a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_y <= b.max_y && b.min_y <= a.max_y;

describe("the kingdom map", () => {
  const suite = signedInSuite("veteran@varnholt.test");
  /** @param {string} path @param {Array<number | string>} window */
  const get = async (path, [minX, minY, maxX, maxY]) => {
    const { json } = await call(
      suite.server.url,
      `api/auth/${path}?min_x=${minX}&min_y=${minY}&max_x=${maxX}&max_y=${maxY}`,
      { token: suite.player.token },
    );
    return json;
  };
  /** @param {number[]} window */
  const elements = async (window) => (await get("gettheallelementsfromkingdomview", window)).data;
  const whole = [KINGDOM.minX, KINGDOM.minY, KINGDOM.maxX, KINGDOM.maxY];

  test("the big areas are the kingdom first, with its id and bounds, then the two regions", async () => {
    const { json } = await call(suite.server.url, "api/auth/getthekingdomviewbigareas", { token: suite.player.token });
    assert.deepEqual(
      json.data.map((/** @type {any} */ area) => area.element_id),
      ["kingdom", "volcanic", "desert"],
    );
    const [kingdom] = json.data;
    assert.equal(kingdom.kingdom_id, KINGDOM.id);
    assert.deepEqual([kingdom.min_x, kingdom.min_y, kingdom.max_x, kingdom.max_y], [0, 0, 599, 599]);
  });

  test("a window answers the rows that overlap it, and an empty window an empty success", async () => {
    const window = [240, 300, 279, 339];
    for (const path of ["gettheallelementsfromkingdomview", "getthetreesfrombigareas"]) {
      const answer = await get(path, window);
      assert.equal(answer.success, true);
      assert.ok(answer.data.length > 5, path);
      assert.equal(answer.total, answer.data.length);
      const box = { min_x: window[0], min_y: window[1], max_x: window[2], max_y: window[3] };
      for (const row of answer.data) assert.ok(overlap(row, box), `${path} ${row._id}`);
      // A row that reaches in from outside is there too.
      const shifted = await get(path, [window[0] + 1, window[1] + 1, window[2] + 1, window[3] + 1]);
      assert.notDeepEqual(shifted.data, answer.data);
    }
    for (const empty of [
      [300, 300, 299, 310],
      [300, 300, 310, 299],
    ]) {
      const answer = await get("gettheallelementsfromkingdomview", empty);
      assert.equal(answer.success, true);
      assert.deepEqual(answer.data, []);
    }
    const bad = await get("getthetreesfrombigareas", [1, 2, "x", 4]);
    assert.equal(bad.success, false);
  });

  test("the land holds every kind, sized as the client draws it, without overlaps", async () => {
    const rows = await elements(whole);
    const kinds = new Set(rows.map((/** @type {any} */ row) => row.element_id));
    for (const kind of ELEMENT_KINDS) assert.ok(kinds.has(kind), kind);
    const monsterNames = new Set();
    const resources = new Set();
    for (const row of rows) {
      assert.ok(row.min_x <= row.center_x && row.center_x <= row.max_x, row._id);
      assert.ok(row.min_y <= row.center_y && row.center_y <= row.max_y, row._id);
      const w = row.max_x - row.min_x;
      const h = row.max_y - row.min_y;
      if (["user", "resource_tiles", "encampment"].includes(row.element_id)) assert.deepEqual([w, h], [0, 0], row._id);
      if (
        ["mountains", "sand_mountains", "lakes", "monsters", "volcanicmonsters", "desertmonsters"].includes(
          row.element_id,
        )
      )
        assert.ok(w > 0 && h > 0, row._id);
      // Drawn (max - min) across on the centre cell, or at their own size on it: the land drawn fills the cells
      // that a tap finds it on.
      if (["mountains", "sand_mountains", "lakes", "lava_lakes"].includes(row.element_id)) {
        assert.ok(w % 2 === 0 && h % 2 === 0, `${row._id} ${w} x ${h}`);
        assert.deepEqual([row.center_x - row.min_x, row.center_y - row.min_y], [w / 2, h / 2], row._id);
      }
      if (row.element_id === "volcano") assert.deepEqual([w, h], [0, 0], row._id);
      if (row.element_id === "lakes")
        assert.ok(
          LAKE_SIZES.some(([lw, lh]) => lw === w && lh === h),
          row._id,
        );
      if (row.monsterkingdomsdata) monsterNames.add(row.monsterkingdomsdata.monster_name);
      if (row.resourcetilekingdomsdata) resources.add(row.resourcetilekingdomsdata.resource_tile_name);
      if (row.element_id === "user") assert.equal(typeof row.userkingdomdata.userdetail.castle_level, "string");
    }
    assert.deepEqual([...monsterNames].sort(), [...MONSTERS].sort());
    assert.deepEqual([...resources].sort(), [...RESOURCES].sort());
    // No two elements share a cell (checked bucket by bucket, as the land is large).
    const byCell = new Map();
    for (const row of rows) {
      for (let x = row.min_x; x <= row.max_x; ++x)
        for (let y = row.min_y; y <= row.max_y; ++y) {
          const cell = `${x},${y}`;
          assert.ok(!byCell.has(cell), `${row._id} and ${byCell.get(cell)} on ${cell}`);
          byCell.set(cell, row._id);
        }
    }
    const centre = rows.find((/** @type {any} */ row) => row.element_id === "center");
    assert.ok(overlap(centre, { min_x: CENTRE.x, min_y: CENTRE.y, max_x: CENTRE.x, max_y: CENTRE.y }));
  });

  test("the players live close together among rivals of every sort", async () => {
    const rows = await elements([230, 295, 285, 345]);
    const castles = rows.filter((/** @type {any} */ row) => row.element_id === "user");
    const at = (/** @type {{x: number, y: number}} */ cell) =>
      castles.find((/** @type {any} */ row) => row.center_x === cell.x && row.center_y === cell.y);
    for (const cell of SEEDED_CELLS) assert.ok(at(cell), `a castle at ${cell.x},${cell.y}`);
    assert.equal(at(SEEDED_CELLS[1]).userkingdomdata.user_id, suite.player.userId);
    const details = castles.map((/** @type {any} */ row) => row.userkingdomdata.userdetail);
    const named = (/** @type {string} */ name) => details.find((/** @type {any} */ d) => d.username === name);
    assert.equal(named("ally").alliance_tag, named("veteran").alliance_tag);
    assert.notEqual(named("rival").alliance_tag, named("veteran").alliance_tag);
    assert.equal(named("Torvald").is_king, true);
    assert.equal(named("Edda").is_burning, true);
    assert.ok(named("Edda").total_burning_time > named("Edda").total_burning_execution_time);
    assert.equal(named("Maren").peach_sheild_status, 1);
    assert.ok(named("Brand").hero_captured_count > 0);
    assert.deepEqual(new Set(details.map((/** @type {any} */ d) => d.applied_castle_skin)), new Set([0, 1]));
  });

  test("standing marches show on both their ends, one of them between two rivals", async () => {
    const rows = await elements([200, 260, 320, 380]);
    const states = new Set();
    let rivalsFight = false;
    for (const row of rows) {
      for (const list of ["attackingto", "attackingtomonster", "attackingtoresourcetile"]) {
        for (const entry of row[list]) {
          states.add(entry.state);
          const other = entry.defenderinfo ?? entry.monsterinfo ?? entry.resourcetileinfo;
          const target = rows.find(
            (/** @type {any} */ r) => r.center_x === other.center_x && r.center_y === other.center_y,
          );
          assert.ok(target, `the other end of a march from ${row._id}`);
          const back = [...target.attackingby, ...target.monsterattackingby, ...target.resourcetileattackingby];
          assert.ok(
            back.some((e) => e.attackerinfo.center_x === row.center_x && e.attackerinfo.center_y === row.center_y),
            `${target._id} lists the march from ${row._id}`,
          );
          const names = [row, target].map((r) => r.userkingdomdata?.userdetail.username);
          if (names.includes("Torvald") && names.includes("Edda")) rivalsFight = true;
        }
      }
    }
    assert.deepEqual([...states].sort(), [1, 3, 4, 5]);
    assert.ok(rivalsFight);
  });

  test("a march from control goes out, turns home with its loser burning, and ends, each change pushed", async () => {
    const control = (/** @type {string} */ path, /** @type {unknown} */ json) =>
      call(suite.server.url, `control/${path}`, { json });
    const started = await control("kingdom/march", { from: "Brand", to: "Maren" });
    const marchId = started.json.march_id;
    await suite.client.waitFor("onkingdomviewalert");
    const maren = async () =>
      (await elements([248, 321, 248, 321])).find((/** @type {any} */ row) => row.element_id === "user");
    assert.deepEqual(
      (await maren()).attackingby.map((/** @type {any} */ e) => e.state),
      [1],
    );
    const before = suite.client.events.length;
    await control("kingdom/march/home", { march_id: marchId });
    await suite.client.waitFor("onkingdomviewalert", () => suite.client.events.length > before);
    assert.deepEqual(
      (await maren()).attackingby.map((/** @type {any} */ e) => e.state),
      [3],
    );
    assert.equal((await maren()).userkingdomdata.userdetail.is_burning, true);
    await control("kingdom/march/end", { march_id: marchId });
    assert.deepEqual((await maren()).attackingby, []);
    assert.equal((await control("kingdom/march/end", { march_id: marchId })).json.success, false);
  });
});

describe("the kingdom's store", () => {
  const suite = signedInSuite("rival@varnholt.test");

  test("a castle moves to a free cell, a tree it stands in is cleared, and a taken cell is not free", async () => {
    const kingdom = kingdomOf(suite.server.context.state);
    const tree = kingdom.land.trees.find((t) => kingdom.isFreeCell(t.minX, t.minY));
    assert.ok(tree);
    assert.ok(kingdom.moveCastle(suite.player.userId, tree.minX, tree.minY));
    kingdom.clearTree(tree.id);
    assert.equal(kingdom.isFreeCell(tree.minX, tree.minY), false);
    assert.equal(kingdom.elementAt(tree.minX, tree.minY)?.id, suite.player.userId);
    const { json } = await call(
      suite.server.url,
      `api/auth/getthetreesfrombigareas?min_x=${tree.minX}&min_y=${tree.minY}&max_x=${tree.maxX}&max_y=${tree.maxY}`,
      { token: suite.player.token },
    );
    assert.ok(!json.data.some((/** @type {any} */ row) => row._id === tree.id));
    const login = await call(suite.server.url, "api/login", {
      form: { email: "rival@varnholt.test", password: "varnholt" },
    });
    assert.deepEqual([login.json.x_axis, login.json.y_axis], [tree.minX, tree.minY]);
    assert.equal(kingdom.isFreeCell(0, 10), false); // the border
    assert.equal(kingdom.isFreeCell(10, 299), false); // the centre's row
  });
});
