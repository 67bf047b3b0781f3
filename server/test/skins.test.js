import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { call, login, startTestServer } from "./support.js";

describe("castle skins: applying an unlocked one", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  before(async () => {
    server = await startTestServer();
  });
  after(async () => {
    await server.close();
  });

  /** @param {string} token @param {string} skin */
  const apply = async (token, skin) =>
    (await call(server.url, "api/auth/updatecastleskin", { token, form: { castle_skin: skin } })).json;

  test("a grown account applies either skin, a new one only its first, and the login tells both", async () => {
    const veteran = await login(server.url, "veteran@varnholt.test");
    const newcomer = await login(server.url, "new@varnholt.test");
    assert.deepEqual(await apply(veteran.token, "1"), { success: true, message: "" });
    const cases = [
      [newcomer.token, "1"],
      [veteran.token, "7"],
      [veteran.token, "-1"],
      [veteran.token, "1.5"],
      [veteran.token, ""],
    ];
    for (const [token, skin] of cases) {
      assert.deepEqual(await apply(token, skin), {
        success: false,
        message: "You have not unlocked this castle skin.",
      });
    }
    const { json } = await call(server.url, "api/login", {
      form: { email: "veteran@varnholt.test", password: "varnholt" },
    });
    assert.deepEqual([json.data.castle_skin, json.data.applied_castle_skin], [[0, 1], 1]);
  });
});
