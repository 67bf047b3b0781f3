import assert from "node:assert/strict";
import { test } from "node:test";
import { cityPlots, cityPlotsById } from "../src/plots.js";

test("the city plan gives every plot once, and the special plots their first buildings", () => {
  assert.equal(cityPlots.length, 48);
  assert.equal(cityPlotsById.size, cityPlots.length);
  const kinds = cityPlots.map((plot) => plot.kind);
  assert.equal(kinds.filter((kind) => kind === "Urban").length, 25);
  assert.equal(kinds.filter((kind) => kind === "Rural").length, 20);
  assert.deepEqual(
    cityPlots.filter((plot) => plot.kind === "Special").map((plot) => [plot.id, plot.preplaced]),
    [
      ["special_stronghold", "Stronghold"],
      ["special_wall", "Wall"],
      ["special_graveyard", "Graveyard"],
    ],
  );
});
