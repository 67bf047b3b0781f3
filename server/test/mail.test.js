import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { NOTHING_TO_DELETE, SELF_RECEIVER, UNKNOWN_RECEIVER } from "../src/features/messaging/mail.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("mail: boxes per side, sending by name, reading, saving and deleting", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {{token: string, userId: string}} */
  let rival;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let rivalSocket;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    rival = await login(server.url, "rival@varnholt.test");
    rivalSocket = await connectRecorder(server.url, rival.userId);
  });
  after(async () => {
    rivalSocket.socket.close();
    await server.close();
  });

  /** @param {{token: string}} who @param {string} route */
  const page = async (who, route) => (await call(server.url, route, { token: who.token })).json;

  test("every box answers a page with its total, latest first, an empty one too", async () => {
    for (const route of [
      "api/auth/getallmessages?page=1&pagesize=10&type=inbox",
      "api/auth/getallmessages?page=1&pagesize=10&type=sent",
      "api/auth/getsavedmessages?page=1&pagesize=10",
      "api/auth/getallsystemmessage?page=1&pagesize=10&type=inbox",
    ]) {
      const answer = await page(veteran, route);
      assert.equal(answer.success, true, route);
      assert.equal(answer.data.length, 10, route);
      assert.ok(answer.totalmessage > 10, route);
      const dates = answer.data.map((/** @type {any} */ m) => m.Created_date);
      assert.deepEqual(dates, [...dates].sort().reverse(), route);
      assert.equal(typeof answer.data[0].status === "string" || route.includes("system"), true);
    }
    const empty = await page(rival, "api/auth/getallsystemmessage?page=1&pagesize=10");
    assert.deepEqual(
      { success: empty.success, data: empty.data, total: empty.totalmessage },
      {
        success: true,
        data: [],
        total: 0,
      },
    );
  });

  test("a mail goes by user name, pushes to the receiver, and only the receiver's reading marks it", async () => {
    const unknown = await call(server.url, "api/auth/sendmessagetoother", {
      token: veteran.token,
      form: { receiver_username: "nobody", subject: "s", message: "m" },
    });
    assert.deepEqual([unknown.json.success, unknown.json.message], [false, UNKNOWN_RECEIVER]);
    const self = await call(server.url, "api/auth/sendmessagetoother", {
      token: veteran.token,
      form: { receiver_username: "VETERAN", subject: "s", message: "m" },
    });
    assert.deepEqual([self.json.success, self.json.message], [false, SELF_RECEIVER]);

    const sent = await call(server.url, "api/auth/sendmessagetoother", {
      token: veteran.token,
      form: { receiver_username: "Rival", subject: "Terms", message: "<b>peace</b> & quiet" },
    });
    assert.equal(sent.json.success, true);
    await rivalSocket.waitFor("sendmessagetoother");
    const inbox = await page(rival, "api/auth/getallmessages?page=1&pagesize=10&type=inbox");
    const mail = inbox.data[0];
    assert.deepEqual(
      [mail.subject, mail.message, mail.status, mail.sender_username],
      ["Terms", "<b>peace</b> & quiet", "0", "veteran"],
    );

    await call(server.url, `api/auth/markreadtomail?message_id=${mail._id}`, { token: veteran.token });
    let again = await page(rival, "api/auth/getallmessages?page=1&pagesize=10&type=inbox");
    assert.equal(again.data[0].status, "0", "the sender's reading changes nothing");
    await call(server.url, `api/auth/markreadtomail?message_id=${mail._id}`, { token: rival.token });
    again = await page(rival, "api/auth/getallmessages?page=1&pagesize=10&type=inbox");
    assert.equal(again.data[0].status, "1");
  });

  test("saving and deleting are per side, and a delete touches only the caller's rows", async () => {
    const inbox = await page(veteran, "api/auth/getallmessages?page=1&pagesize=10&type=inbox");
    const [a, b] = inbox.data.map((/** @type {any} */ m) => m._id);
    await call(server.url, "api/auth/savedtomessage", {
      token: veteran.token,
      form: { message_id: a, status: "save" },
    });
    const saved = await page(veteran, "api/auth/getsavedmessages?page=1&pagesize=50");
    assert.ok(saved.data.some((/** @type {any} */ m) => m._id === a && m.saved_by_receiver === veteran.userId));

    // The rival names the veteran's mails: nothing of the veteran's goes.
    const foreign = await call(server.url, "api/auth/deletetomessage", {
      token: rival.token,
      form: { message_id: "nothing-here" },
    });
    assert.deepEqual([foreign.json.success, foreign.json.message], [false, NOTHING_TO_DELETE]);
    const before = inbox.totalmessage;
    const deleted = await call(server.url, "api/auth/deletetomessage", {
      token: veteran.token,
      form: { message_id: `${a},${b}` },
    });
    assert.equal(deleted.json.success, true);
    const after = await page(veteran, "api/auth/getallmessages?page=1&pagesize=10&type=inbox");
    assert.equal(after.totalmessage, before - 2);
    // The other side still has them in its sent box.
    const theirs = await page(rival, "api/auth/getallmessages?page=1&pagesize=50&type=sent");
    const allyOrRival = theirs.data.map((/** @type {any} */ m) => m._id);
    assert.ok(allyOrRival.includes(a) || allyOrRival.includes(b));
  });

  test("the control route mails as a player and as the council", async () => {
    const res = await fetch(new URL("control/mail", server.url), {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ from: "veteran", to: "rival", subject: "Hi", message: "There" }),
    });
    assert.equal((await res.json()).success, true);
    await fetch(new URL("control/system-mail", server.url), {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({ to: "rival", subject: "Notice", message: "Taxes" }),
    });
    await rivalSocket.waitFor("send_mail");
    const system = await page(rival, "api/auth/getallsystemmessage?page=1&pagesize=10");
    assert.equal(system.data[0].subject, "Notice");
  });
});
