import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { call, connectRecorder, login, PASSWORD, startTestServer } from "./support.js";

describe("sign-up, the login answer and password recovery", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  before(async () => (server = await startTestServer()));
  after(() => server.close());

  /** @param {Record<string, string>} form */
  const signUp = (form) =>
    call(server.url, "api/signup", {
      form: { device_id: "device-1", email: "fresh@varnholt.test", username: "fresh", password: "secret", ...form },
    });
  /** @param {string} email */
  const outbox = async (email) => (await call(server.url, `control/outbox?to=${encodeURIComponent(email)}`)).json.mails;

  test("sign-up refuses what the client would refuse, and duplicates of an address or a name", async () => {
    const cases = [
      [{ email: "" }, "Email Is Not Valid"],
      [{ email: "no-at-sign.test" }, "Email Is Not Valid"],
      [{ email: "dot.before@at" }, "Email Is Not Valid"],
      [{ username: "" }, "Username Not Valid"],
      [{ username: "looks@like.mail" }, "Username Not Valid"],
      [{ username: "line\nbreak" }, "Username Not Valid"],
      [{ password: "" }, "Please Enter Your Password"],
      [{ email: "VETERAN@varnholt.test" }, "This email is already registered!"],
      [{ username: "Veteran" }, "This username is already taken!"],
    ];
    for (const [form, message] of cases) {
      const { status, json } = await signUp(/** @type {Record<string, string>} */ (form));
      assert.equal(status, 200);
      assert.deepEqual(json, { success: false, message }, JSON.stringify(form));
    }
    assert.equal(server.context.players.byEmail("fresh@varnholt.test"), undefined);
  });

  test("a sign-up answers with no message, and the new account signs in with a castle on the map", async () => {
    assert.deepEqual((await signUp({ email: "Fresh@Varnholt.test" })).json, { success: true, message: "" });
    assert.equal((await signUp({ username: "other" })).json.message, "This email is already registered!");
    assert.equal((await outbox("fresh@varnholt.test")).length, 1);
    const { json } = await call(server.url, "api/login", {
      form: { email: "fresh@varnholt.test", password: "secret" },
    });
    assert.equal(json.success, true);
    assert.equal(json.message, "");
    assert.ok(json.x_axis >= 0 && json.x_axis <= 499 && json.y_axis >= 0 && json.y_axis <= 499);
    assert.equal(json.data.is_shown_tutorial, false);
    assert.equal(json.data.shown_tutorial_step, 0);
  });

  test("the login answer carries every field the client reads", async () => {
    const { json } = await call(server.url, "api/login", {
      form: { email: "veteran@varnholt.test", password: PASSWORD, push_token: "device-push-token" },
    });
    for (const [key, type] of Object.entries({
      token: "string",
      kingdom_name: "string",
      kingdom_id: "string",
      x_axis: "number",
      y_axis: "number",
      is_vipactivated: "number",
      vippoints: "number",
      default_resource_capacity: "number",
      data: "object",
    })) {
      assert.equal(typeof json[key], type, key);
    }
    assert.notEqual(json.kingdom_name, "");
    assert.equal(json.message, "");
    assert.deepEqual(Object.keys(json.data).sort(), [
      "_id",
      "applied_castle_skin",
      "avatar",
      "castle_skin",
      "email",
      "is_king",
      "is_shown_tutorial",
      "shown_tutorial_step",
      "tagline",
      "username",
    ]);
    assert.deepEqual([json.data.is_shown_tutorial, json.data.castle_skin], [true, [0, 1]]);
  });

  test("the tutorial's step and its end are kept for the next login", async () => {
    const { token } = await login(server.url, "new@varnholt.test");
    for (const bad of ["", "-1", "two", "1.5"]) {
      const { json } = await call(server.url, "api/auth/updateshowntutorialstep", {
        token,
        form: { shown_tutorial_step: bad },
      });
      assert.deepEqual(json, { success: false, message: "The tutorial step is not valid." }, bad);
    }
    const step = await call(server.url, "api/auth/updateshowntutorialstep", {
      token,
      form: { shown_tutorial_step: "7" },
    });
    assert.deepEqual(step.json, { success: true, message: "" });
    let answer = await call(server.url, "api/login", { form: { email: "new@varnholt.test", password: PASSWORD } });
    assert.deepEqual([answer.json.data.shown_tutorial_step, answer.json.data.is_shown_tutorial], [7, false]);
    assert.equal((await call(server.url, "api/auth/updatetutorialshowbool", { token })).json.success, true);
    answer = await call(server.url, "api/login", { form: { email: "new@varnholt.test", password: PASSWORD } });
    assert.equal(answer.json.data.is_shown_tutorial, true);
  });

  test("an unknown recovery address is a success that says the address is not valid", async () => {
    for (const email of ["nobody@varnholt.test", ""]) {
      const { json } = await call(server.url, "api/forgetpassword", { form: { email } });
      assert.deepEqual(json, { success: true, message: "Email is not valid!" });
    }
    assert.equal((await outbox("nobody@varnholt.test")).length, 0);
  });

  test("a recovery code from the outbox changes the password once; a wrong one is refused", async () => {
    const email = "ally@varnholt.test";
    const older = await login(server.url, email);
    const socket = await connectRecorder(server.url, older.userId);
    try {
      const sent = await call(server.url, "api/forgetpassword", { form: { email: "ALLY@varnholt.test" } });
      assert.equal(sent.json.success, true);
      assert.notEqual(sent.json.message, "Email is not valid!");
      const [mail] = (await outbox(email)).slice(-1);
      assert.match(mail.code, /^\d{6}$/);
      assert.ok(mail.text.includes(mail.code));
      const change = (/** @type {string} */ otp, password = "new-secret") =>
        call(server.url, "api/changepassword", { form: { email, password, otp } });
      const wrong = String((Number(mail.code) + 1) % 1000000).padStart(6, "0");
      for (const otp of [wrong, "", `${mail.code}0`])
        assert.deepEqual((await change(otp)).json, { success: false, message: "The recovery code is not valid!" }, otp);
      assert.deepEqual((await change(mail.code)).json, { success: true, message: "" });
      assert.equal((await change(mail.code, "third")).json.success, false, "the code holds once");
      const signIn = (/** @type {string} */ password) => call(server.url, "api/login", { form: { email, password } });
      assert.equal((await signIn(PASSWORD)).json.message, "Invalid credentials entered!");
      assert.equal((await signIn("new-secret")).json.success, true);
      const stale = await call(server.url, "api/auth/updatetutorialshowbool", { token: older.token });
      assert.equal(stale.json.message, "Failed to authenticate token.", "a changed password revokes older tokens");
      server.context.state.flush();
      const saved = JSON.stringify(server.context.state.slices);
      assert.ok(!saved.includes(mail.code) && !saved.includes("new-secret"));
      assert.ok(server.logLines.every((line) => !line.includes(mail.code)));
    } finally {
      socket.socket.close();
    }
  });

  test("a code no longer holds once the hour is over", async () => {
    const email = "rival@varnholt.test";
    await call(server.url, "api/forgetpassword", { form: { email } });
    const [mail] = (await outbox(email)).slice(-1);
    await call(server.url, "control/skip", { json: { seconds: 3601 } });
    const { json } = await call(server.url, "api/changepassword", { form: { email, password: "x", otp: mail.code } });
    assert.equal(json.message, "The recovery code is not valid!");
  });

  test("/control/suspend suspends an account and lifts it again", async () => {
    const form = { email: "rival@varnholt.test", password: PASSWORD };
    assert.equal((await call(server.url, "control/suspend", { json: { user: "rival" } })).json.suspended, true);
    assert.equal(
      (await call(server.url, "api/login", { form })).json.message,
      "Contact to admin as Your account is suspended by admin!",
    );
    await call(server.url, "control/suspend", { json: { user: "rival", suspended: false } });
    assert.equal((await call(server.url, "api/login", { form })).json.success, true);
  });
  test("/control/tutorial marks one account's tutorial, or every account's and every later sign-up's", async () => {
    /** @param {string} email @param {string} [password] */
    const shownOf = async (email, password = PASSWORD) =>
      (await call(server.url, "api/login", { form: { email, password } })).json.data;
    /** @param {Record<string, unknown>} json */
    const post = (json) => call(server.url, "control/tutorial", { json });
    assert.equal((await post({ shown: "yes" })).status, 400);
    assert.equal((await post({ user: "nobody@varnholt.test", shown: true })).status, 404);
    await post({ user: "new@varnholt.test", shown: true });
    assert.equal((await shownOf("new@varnholt.test")).is_shown_tutorial, true);
    await post({ user: "new@varnholt.test", shown: false, step: 0 });
    assert.deepEqual(
      [
        (await shownOf("new@varnholt.test")).is_shown_tutorial,
        (await shownOf("new@varnholt.test")).shown_tutorial_step,
      ],
      [false, 0],
    );
    await post({ shown: true });
    assert.equal((await shownOf("new@varnholt.test")).is_shown_tutorial, true);
    await signUp({ email: "later@varnholt.test", username: "later" });
    assert.equal((await shownOf("later@varnholt.test", "secret")).is_shown_tutorial, true);
    await post({ shown: false });
  });
});
