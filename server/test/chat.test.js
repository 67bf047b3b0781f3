import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { CANNOT_BLOCK_SELF, LINE_MAX, NOT_A_MEMBER, NO_SUCH_BLOCK } from "../src/features/messaging/chat.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

describe("chat: history pages, live lines and typing over the socket, blocks", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  /** @type {{token: string, userId: string}} */
  let rival;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let veteranSocket;
  /** @type {Awaited<ReturnType<typeof connectRecorder>>} */
  let rivalSocket;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
    rival = await login(server.url, "rival@varnholt.test");
    veteranSocket = await connectRecorder(server.url, veteran.userId);
    rivalSocket = await connectRecorder(server.url, rival.userId);
  });
  after(async () => {
    veteranSocket.socket.close();
    rivalSocket.socket.close();
    await server.close();
  });

  /** @param {{token: string}} who @param {string} route */
  const get = async (who, route) => (await call(server.url, route, { token: who.token })).json;
  /** @param {{token: string}} who @param {string} route @param {Record<string, string>} form */
  const post = async (who, route, form) => (await call(server.url, route, { token: who.token, form })).json;
  const ownAllianceId = async () => (await get(veteran, "api/auth/getownalliance")).data?._id ?? "";

  test("history pages come latest first with the channel's total; the alliance's only to its members", async () => {
    const first = await get(veteran, "api/auth/getallmessagesofkingdom?page=1&pagesize=10&kingdom_id=k1");
    assert.equal(first.success, true);
    assert.equal(first.data.length, 10);
    assert.ok(first.totalmessage > 25);
    const dates = first.data.map((/** @type {any} */ line) => line.Created_date);
    assert.deepEqual(dates, [...dates].sort().reverse());
    assert.ok(first.data.some((/** @type {any} */ line) => line.state === 1 && line.type === "HeroExecution"));
    const last = Math.ceil(first.totalmessage / 10);
    const oldest = await get(veteran, `api/auth/getallmessagesofkingdom?page=${last}&pagesize=10&kingdom_id=k1`);
    assert.equal(oldest.data.at(-1).message, "The first word ever spoken here.");
    const beyond = await get(veteran, `api/auth/getallmessagesofkingdom?page=${last + 1}&pagesize=10&kingdom_id=k1`);
    assert.deepEqual([beyond.success, beyond.data, beyond.totalmessage], [true, [], first.totalmessage]);

    const allianceId = await ownAllianceId();
    const own = await get(veteran, `api/auth/getallmessagesofanyalliance?page=1&pagesize=10&alliance_id=${allianceId}`);
    assert.equal(own.success, true);
    assert.ok(own.totalmessage > 10);
    const foreign = await get(
      rival,
      `api/auth/getallmessagesofanyalliance?page=1&pagesize=10&alliance_id=${allianceId}`,
    );
    assert.deepEqual([foreign.success, foreign.message], [false, NOT_A_MEMBER]);
  });

  test("a line is stored, echoed to the whole channel with every key, and acknowledged; the sender is the connection's", async () => {
    const ack = await veteranSocket.socket.emitWithAck("sendmessageinthekingdom", {
      message: "Hail, <b>all</b>",
      user_id: rival.userId,
      username: "rival",
      kingdom_id: "k1",
      kingdomname: "Varnholt",
    });
    assert.equal(ack.success, true);
    const heard = await rivalSocket.waitFor("receivedappsidemessage", (p) => p._id === ack._id);
    assert.deepEqual(Object.keys(heard.payload).sort(), [
      "Created_date",
      "_id",
      "is_king",
      "is_r5_user",
      "kingdom",
      "message",
      "sender_alliance_tag",
      "sender_avatar",
      "sender_castle_level",
      "state",
      "type",
      "user_id",
      "username",
      "vip_level",
    ]);
    assert.deepEqual([heard.payload.user_id, heard.payload.username], [veteran.userId, "veteran"]);
    await veteranSocket.waitFor("receivedappsidemessage", (p) => p._id === ack._id);
    const page = await get(rival, "api/auth/getallmessagesofkingdom?page=1&pagesize=10&kingdom_id=k1");
    assert.equal(page.data[0]._id, ack._id);
    assert.equal(page.data[0].message, "Hail, <b>all</b>");

    const long = await veteranSocket.socket.emitWithAck("sendmessageinthekingdom", {
      message: "ä".repeat(LINE_MAX + 5),
    });
    const kept = await get(rival, "api/auth/getallmessagesofkingdom?page=1&pagesize=1&kingdom_id=k1");
    assert.equal(kept.data[0]._id, long._id);
    assert.equal(Array.from(kept.data[0].message).length, LINE_MAX);

    const outsider = await rivalSocket.socket.emitWithAck("sendmessageinthealliance", { message: "let me in" });
    assert.equal(outsider.success, true, "the rival leads an alliance of its own");
    const own = (await get(veteran, "api/auth/getownalliance")).data.alliance_name;
    await veteranSocket.socket.emitWithAck("connectwithalliance", { alliancename: own });
    const allianceLine = await veteranSocket.socket.emitWithAck("sendmessageinthealliance", { message: "To arms" });
    const echo = await veteranSocket.waitFor("receivedalliancemessage", (p) => p._id === allianceLine._id);
    assert.equal(echo.payload.allaince, own);
    assert.equal(
      rivalSocket.events.some((e) => e.event === "receivedalliancemessage" && e.payload._id === allianceLine._id),
      false,
    );
  });

  test("typing is relayed with the connection's name, and ended by the name Stopped", async () => {
    veteranSocket.socket.emit("typinginkingdom", {
      kingdom_name: "Varnholt",
      user_name_typing: "someone",
      user_id_typing: "x",
    });
    const typing = await rivalSocket.waitFor("typinginkingdom", (p) => p.user_id_typing === veteran.userId);
    assert.equal(typing.payload.user_name_typing, "veteran");
    veteranSocket.socket.emit("typinginkingdom", { user_name_typing: "Stopped" });
    await rivalSocket.waitFor("typinginkingdom", (p) => p.user_name_typing === "Stopped");
  });

  test("a block is by user id and never of oneself, listed with the name; an unblock by the block's id", async () => {
    const empty = await get(veteran, "api/auth/getblockeduserlist");
    assert.deepEqual([empty.success, empty.data, empty.total], [true, [], 0]);
    const self = await post(veteran, "api/auth/bocktokingdomuser", { block_user_id: veteran.userId });
    assert.deepEqual([self.success, self.message], [false, CANNOT_BLOCK_SELF]);
    const blocked = await post(veteran, "api/auth/bocktokingdomuser", { block_user_id: rival.userId });
    assert.equal(blocked.success, true);
    const again = await post(veteran, "api/auth/bocktokingdomuser", { block_user_id: rival.userId });
    assert.equal(again.main_id, blocked.main_id);
    const list = await get(veteran, "api/auth/getblockeduserlist");
    assert.equal(list.data.length, 1);
    assert.deepEqual(
      [list.data[0]._id, list.data[0].block_user_id, list.data[0].userdetail.username],
      [blocked.main_id, rival.userId, "rival"],
    );
    const theirs = await post(rival, "api/auth/unblocktoanykingdomuser", { blocked_id: blocked.main_id });
    assert.deepEqual([theirs.success, theirs.message], [false, NO_SUCH_BLOCK]);
    const unblocked = await post(veteran, "api/auth/unblocktoanykingdomuser", { blocked_id: blocked.main_id });
    assert.equal(unblocked.success, true);
    assert.deepEqual((await get(veteran, "api/auth/getblockeduserlist")).data, []);
  });

  test("the control makes a rival chat and type", async () => {
    const said = await call(server.url, "control/chat", {
      json: { from: "rival", channel: "kingdom", message: "Boo" },
    });
    assert.equal(said.json.success, true);
    await veteranSocket.waitFor("receivedappsidemessage", (p) => p.message === "Boo" && p.username === "rival");
    await call(server.url, "control/chat/typing", { json: { from: "rival", channel: "kingdom" } });
    await veteranSocket.waitFor("typinginkingdom", (p) => p.user_name_typing === "rival");
  });
});
