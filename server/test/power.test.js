import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { powerOf } from "../src/power.js";
import { buildingTable } from "../src/statics/buildings.js";
import { troopTable } from "../src/statics/troops.js";

/** A state of the given slices only. @param {Record<string, any>} slices */
const stateOf = (slices) =>
  /** @type {any} */ ({
    slice: (/** @type {string} */ name, /** @type {() => any} */ init) => (slices[name] ??= init()),
  });

describe("power: the player's figure and its parts follow what the player owns", () => {
  const stronghold = buildingTable().data.find((b) => b.building_name === "Stronghold");
  assert.ok(stronghold);
  const knight = troopTable().data[3];

  test("a new player has none, and the total is the sum of the parts", () => {
    assert.deepEqual(powerOf(stateOf({}), "p1"), {
      power: 0,
      troop_power: 0,
      building_power: 0,
      quest_power: 0,
      research_power: 0,
      gear_power: 0,
    });
    const owned = powerOf(
      stateOf({
        buildings: {
          p1: [
            { building_id: "Stronghold", level: 3 },
            { building_id: "Nowhere", level: 9 },
          ],
        },
        troops: { p1: { [knight._id]: { count: 10 }, unknown_kind: { count: 5 } } },
      }),
      "p1",
    );
    const levels = (stronghold?.level_specifics ?? []).slice(0, 3);
    assert.equal(
      owned.building_power,
      levels.reduce((sum, l) => sum + l.power, 0),
    );
    assert.equal(owned.troop_power, knight.troop_might * 10);
    assert.equal(owned.power, owned.building_power + owned.troop_power);
  });

  test("another player's city counts nothing", () => {
    const state = stateOf({ buildings: { p2: [{ building_id: "Stronghold", level: 5 }] } });
    assert.equal(powerOf(state, "p1").power, 0);
    assert.ok(powerOf(state, "p2").power > 0);
  });
});
