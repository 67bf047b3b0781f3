import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { pageNumber, pageOf } from "../src/answers.js";
import { call, probeFeature, startTestServer } from "./support.js";

describe("answers", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  before(async () => (server = await startTestServer({}, [probeFeature])));
  after(() => server.close());

  test("refusals, bugs, bad bodies and unknown paths all answer JSON with success false", async () => {
    const cases = [
      { route: "api/refuse", status: 200, message: "Not for you." },
      { route: "api/broken", status: 500, message: "Server error." },
      { route: "api/nothing/here", status: 404, message: "Unknown request GET /api/nothing/here" },
      { route: "api/auth/nothing", status: 200, message: "Failed to authenticate token." },
    ];
    for (const { route, status, message } of cases) {
      const answer = await call(server.url, route);
      assert.deepEqual([answer.status, answer.json], [status, { success: false, message }], route);
    }
    const res = await fetch(new URL("api/login", server.url), {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: "{bad",
    });
    assert.deepEqual(
      [res.status, await res.json()],
      [400, { success: false, message: "The request body does not parse." }],
    );
    assert.ok(server.logLines.some((line) => line.includes("GET /api/broken failed: Error: a bug in a handler")));
  });

  test("a list's page is 1-based, and anything unusable asks for the first", () => {
    for (const [page, wanted] of [
      ["3", 3],
      ["1", 1],
      ["0", 1],
      ["-2", 1],
      ["1.5", 1],
      ["x", 1],
      [undefined, 1],
    ]) {
      const req = /** @type {any} */ ({ query: { page }, body: {} });
      assert.equal(pageNumber(req), wanted, String(page));
    }
    const list = Array.from({ length: 23 }, (_, i) => i);
    assert.deepEqual(pageOf(list, 3), { items: [20, 21, 22], pages: 3 });
    assert.deepEqual(pageOf(list, 9), { items: [], pages: 3 });
    assert.deepEqual(pageOf([], 1), { items: [], pages: 1 });
  });
});
