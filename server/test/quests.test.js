import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { stocksOf } from "../src/resources.js";
import { NOTHING_TO_CLAIM, UNKNOWN_QUEST, questAction } from "../src/features/quests.js";
import { questTable } from "../src/statics/quests.js";
import { call, signedInSuite } from "./support.js";

describe("quests: progress, claims and the daily reset", () => {
  const suite = signedInSuite("new@varnholt.test");

  /** @param {string} route */
  const get = (route) => call(suite.server.url, `api/auth/${route}`, { token: suite.player.token });
  /** @param {string} id */
  const progressOf = async (id) =>
    (await get("getuserquests")).json.data.find((/** @type {{quest_id: string}} */ row) => row.quest_id === id);

  test("the table has dailies of one level, training targets and several empire categories", () => {
    const table = questTable().data;
    assert.ok(table.filter((q) => q.category === "DAILYQUEST").every((q) => q.total_level === 1));
    const training = table.find((q) => q.category === "TRAINING");
    assert.deepEqual(Object.keys(training?.training_quest_x_values ?? {}), ["X1", "X2", "X3", "X4", "X5", "X6"]);
    assert.ok(new Set(table.map((q) => q.category)).size >= 4);
  });

  test("every quest is listed, zeros too; a finished building raises its quests and tells the player", async () => {
    const listed = (await get("getuserquests")).json;
    assert.equal(listed.success, true);
    assert.equal(listed.data.length, questTable().data.length);
    assert.ok(
      listed.data.every(
        (/** @type {{level: number, claimed_level: number}} */ row) => row.level === 0 && row.claimed_level === 0,
      ),
    );

    questAction(suite.player.userId, "building", "Farm");
    await suite.client.waitFor("afterquestcompleted", () => true);
    assert.equal((await progressOf("quest_finish_a_building")).level, 1);
    assert.equal((await progressOf("quest_build_farms")).level, 1);
    assert.equal((await progressOf("quest_upgrade_academy")).level, 0);
    // A daily has one level: a second building doesn't raise it past it.
    questAction(suite.player.userId, "building", "Farm");
    assert.equal((await progressOf("quest_finish_a_building")).level, 1);
    assert.equal((await progressOf("quest_build_farms")).level, 2);
  });

  test("a claim takes one level's reward; nothing more is claimable, and unknown quests are refused", async () => {
    const quest = questTable().data.find((q) => q._id === "quest_build_farms");
    const before = { ...stocksOf(suite.server.context.state, suite.player.userId) };
    const claimed = await get("getquestreward?quest_id=quest_build_farms");
    assert.deepEqual([claimed.json.success, claimed.json.message], [true, ""]);
    const after = stocksOf(suite.server.context.state, suite.player.userId);
    assert.equal(after.food, before.food + (quest?.quest_rewards_data.food ?? 0));
    assert.equal(after.gold, before.gold + (quest?.quest_rewards_data.gold ?? 0));
    await suite.client.waitFor("getresources", (record) => record.food === after.food);
    assert.equal((await progressOf("quest_build_farms")).claimed_level, 1);
    assert.equal((await get("getquestreward?quest_id=quest_build_farms")).json.success, true);
    const refusals = [
      ["quest_build_farms", NOTHING_TO_CLAIM],
      ["quest_upgrade_academy", NOTHING_TO_CLAIM],
      ["no_such_quest", UNKNOWN_QUEST],
    ];
    for (const [id, message] of refusals) {
      const { json } = await get(`getquestreward?quest_id=${id}`);
      assert.deepEqual([json.success, json.message], [false, message], id);
    }
  });

  test("dailies start again the next day; empire quests keep their progress", async () => {
    assert.equal((await get("getquestreward?quest_id=quest_finish_a_building")).json.success, true);
    await call(suite.server.url, "control/skip", { json: { seconds: 24 * 3600 } });
    const daily = await progressOf("quest_finish_a_building");
    assert.deepEqual([daily.level, daily.claimed_level], [0, 0]);
    const farms = await progressOf("quest_build_farms");
    assert.deepEqual([farms.level, farms.claimed_level], [2, 2]);
  });
});
