import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { call, login, PASSWORD, probeFeature, startTestServer } from "./support.js";

const REFUSAL = { success: false, message: "Failed to authenticate token." };

describe("signing in", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  before(async () => (server = await startTestServer({}, [probeFeature])));
  after(() => server.close());

  test("the login form answers each kind of credential", async () => {
    /** @type {Array<{form: Record<string, string>, success?: boolean, message?: string}>} */
    const cases = [
      { form: { email: "veteran@varnholt.test", password: PASSWORD }, success: true },
      { form: { email: "Veteran@Varnholt.TEST", password: PASSWORD }, success: true },
      { form: { username: "veteran", password: PASSWORD }, success: true },
      { form: { email: "veteran@varnholt.test", password: "wrong" }, message: "Invalid credentials entered!" },
      { form: { email: "nobody@varnholt.test", password: PASSWORD }, message: "Invalid credentials entered!" },
      { form: { email: "veteran@varnholt.test", password: "" }, message: "Invalid credentials entered!" },
      { form: { email: "veteran@varnholt.test" }, message: "Invalid credentials entered!" },
      { form: {}, message: "Invalid credentials entered!" },
    ];
    for (const { form, success = false, message = "" } of cases) {
      const { status, json } = await call(server.url, "api/login", { form });
      assert.equal(status, 200, JSON.stringify(form));
      assert.equal(json.success, success, JSON.stringify(form));
      assert.equal(json.message, message, JSON.stringify(form));
      if (success) {
        assert.match(json.token, /^[0-9a-f]{48}$/);
        assert.deepEqual(
          [json.data._id, json.data.email, json.data.username],
          [json.data._id, "veteran@varnholt.test", "veteran"],
        );
      } else {
        assert.equal(json.token, undefined);
      }
    }
  });

  test("every seeded account signs in with the password setting, each with its own id", async () => {
    const ids = [];
    for (const role of ["new", "veteran", "ally", "rival"])
      ids.push((await login(server.url, `${role}@varnholt.test`)).userId);
    assert.equal(new Set(ids).size, 4);
  });

  test("a suspended account is told so, but only once its password is right", async () => {
    const player = server.context.players.byEmail("rival@varnholt.test");
    assert.ok(player);
    player.suspended = true;
    try {
      const right = await call(server.url, "api/login", { form: { email: "rival@varnholt.test", password: PASSWORD } });
      assert.deepEqual(right.json, {
        success: false,
        message: "Contact to admin as Your account is suspended by admin!",
      });
      const wrong = await call(server.url, "api/login", { form: { email: "rival@varnholt.test", password: "x" } });
      assert.equal(wrong.json.message, "Invalid credentials entered!");
    } finally {
      player.suspended = false;
    }
  });

  test("paths under /api/auth/ need a valid token in x-access-token", async () => {
    const { token, userId } = await login(server.url, "ally@varnholt.test");
    for (const bad of [undefined, "", "0".repeat(48), `${token}x`]) {
      const { status, json } = await call(server.url, "api/auth/whoami", { token: bad });
      assert.equal(status, 200);
      assert.deepEqual(json, REFUSAL, `token ${bad}`);
    }
    const { json } = await call(server.url, "api/auth/whoami", { token });
    assert.deepEqual(json, { success: true, message: "", user_id: userId });
  });

  test("an earlier token stays valid after a new login, and a token given by /control/as works", async () => {
    const first = await login(server.url, "new@varnholt.test");
    await login(server.url, "new@varnholt.test");
    assert.equal((await call(server.url, "api/auth/whoami", { token: first.token })).json.user_id, first.userId);
    const as = await call(server.url, "control/as", { json: { user: "new@varnholt.test" } });
    assert.equal(as.json.user_id, first.userId);
    assert.equal((await call(server.url, "api/auth/whoami", { token: as.json.token })).json.user_id, first.userId);
  });

  test("neither passwords nor tokens are kept in the clear", async () => {
    const { token } = await login(server.url, "veteran@varnholt.test");
    server.context.state.flush();
    const saved = JSON.stringify(server.context.state.slices);
    assert.ok(!saved.includes(token));
    assert.ok(!saved.includes(`"${PASSWORD}"`));
    const listed = await call(server.url, "control/requests?since=0");
    const logins = listed.json.requests.filter((/** @type {any} */ entry) => entry.path === "/api/login");
    assert.ok(logins.length > 0);
    for (const entry of logins) if (entry.body.password !== undefined) assert.equal(entry.body.password, "***");
    assert.ok(!JSON.stringify(listed.json).includes(`"${PASSWORD}"`));
  });
});
