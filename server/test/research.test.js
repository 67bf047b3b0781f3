import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { stocksOf } from "../src/resources.js";
import { ALREADY_RESEARCHING } from "../src/features/research.js";
import { researchTable } from "../src/statics/research.js";
import { call, login, startTestServer } from "./support.js";

describe("research: the running research the client restores", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let player;
  before(async () => {
    server = await startTestServer();
    player = await login(server.url, "ally@varnholt.test");
    Object.assign(stocksOf(server.context.state, player.userId), {
      food: 1e9,
      wood: 1e9,
      stone: 1e9,
      ore: 1e9,
      silver: 1e9,
      gold: 1e6,
    });
  });
  after(async () => {
    await server.close();
  });

  /** @param {string} route @param {Record<string, string>} [form] */
  const post = (route, form = {}) => call(server.url, `api/auth/${route}`, { token: player.token, form });
  /** @param {string} route */
  const get = (route) => call(server.url, `api/auth/${route}`, { token: player.token });
  /** @param {number} seconds */
  const advance = (seconds) => call(server.url, "control/advance", { json: { seconds } });
  /** @param {any} lesson @param {string} type */
  const start = (lesson, type) =>
    post("updateresearch", {
      level_id: lesson.level_specifics[0]._id,
      chapter_id: lesson.chapter_id,
      lesson_id: lesson._id,
      title: lesson.title,
      level: "1",
      type,
      plot_id: "urban_1",
    });

  test("a usual research is listed while it runs, one at a time, and not once it is done", async () => {
    const [first, second] = researchTable().data[1].lessondata;
    const started = (await start(first, "usual")).json;
    assert.equal(started.success, true);
    assert.equal((await start(second, "usual")).json.message, ALREADY_RESEARCHING);
    assert.equal((await start(second, "instant")).json.success, true, "an instant one needs no free academy");

    await advance(1);
    const running = (await get("getallrunnngresearches")).json;
    assert.equal(running.success, true);
    assert.equal(running.data.length, 1);
    const [unit] = running.data;
    assert.equal(unit._id, started.data._id);
    assert.equal(unit.chapter_id, first.chapter_id);
    assert.equal(unit.lesson_id, first._id);
    assert.equal(unit.total_time, started.data.total_time);
    assert.equal(unit.execution_time, 1);
    assert.equal(unit.is_helped, false);
    assert.equal(unit.helped_count, 0);

    await advance(started.data.total_time);
    const done = (await get("getallrunnngresearches")).json;
    assert.equal(done.success, true, "an empty list is a success");
    assert.deepEqual(done.data, []);
  });
});
