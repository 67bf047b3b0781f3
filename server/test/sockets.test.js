import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { io as connect } from "socket.io-client";
import WebSocket from "ws";
import { call, connectRecorder, login, startTestServer, until } from "./support.js";

describe("the socket", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {string} */
  let userId;
  before(async () => {
    server = await startTestServer();
    ({ userId } = await login(server.url, "veteran@varnholt.test"));
  });
  after(() => server.close());

  test("Engine.IO 4: the connection is confirmed and the server time comes back by acknowledgement", async () => {
    const client = await connectRecorder(server.url, userId);
    try {
      const confirmed = await client.waitFor("getconnectresponse");
      assert.deepEqual(confirmed.payload, { user_id: userId, message: "", status: 1 });
      await call(server.url, "control/advance", { json: { seconds: 2 } });
      const answer = await client.socket.timeout(2000).emitWithAck("getservertimestamp", userId);
      assert.deepEqual(answer, { servertimestamp: server.context.clock.now() });
    } finally {
      client.socket.close();
    }
  });

  test("Engine.IO 3: open packet, namespace, pushed event, acknowledgement and heartbeat", async () => {
    const query = `EIO=3&transport=websocket&user_id=${encodeURIComponent(userId)}&kingdomname=Varnholt`;
    const address = `${server.url.replace("http", "ws")}socket.io/?${query}`;
    const ws = new WebSocket(address);
    /** @type {string[]} */
    const frames = [];
    ws.on("message", (data) => frames.push(data.toString()));
    try {
      await until(() => frames.length >= 3, "three frames");
      const open = JSON.parse(frames[0].slice(1));
      assert.equal(frames[0][0], "0");
      assert.ok(open.sid && open.pingInterval > 0 && open.pingTimeout > 0);
      assert.equal(frames[1], "40");
      assert.deepEqual(JSON.parse(frames[2].slice(2)), [
        "getconnectresponse",
        { user_id: userId, message: "", status: 1 },
      ]);
      ws.send("2");
      await until(() => frames.includes("3"), "the pong");
      ws.send(`427${JSON.stringify(["getservertimestamp", userId])}`);
      const ack = await until(() => frames.find((frame) => frame.startsWith("437")), "the acknowledgement");
      assert.deepEqual(JSON.parse(ack.slice(3)), [{ servertimestamp: server.context.clock.now() }]);
    } finally {
      ws.close();
    }
  });

  test("a user id that is unknown, or has never signed in, is refused", async () => {
    for (const id of ["nobody", "", server.context.players.byEmail("rival@varnholt.test")?.id]) {
      const socket = connect(server.url, {
        transports: ["websocket"],
        reconnection: false,
        query: { user_id: id, kingdomname: "Varnholt" },
      });
      const error = await new Promise((resolve) => socket.once("connect_error", resolve));
      assert.match(String(error), /unknown user/);
      socket.close();
    }
  });

  test("a socket joins only its own alliance's room, and leaves it when told; both are acknowledged", async () => {
    const { sockets } = server.context;
    const ally = await login(server.url, "ally@varnholt.test");
    const member = await connectRecorder(server.url, userId);
    const outsider = await connectRecorder(server.url, ally.userId);
    const previous = sockets.allianceOf;
    sockets.allianceOf = (id) => (id === userId ? "Iron Oath" : undefined);
    try {
      const join = (/** @type {typeof member} */ client, /** @type {string} */ alliancename) =>
        client.socket.timeout(2000).emitWithAck("connectwithalliance", {
          username: "someone",
          user_id: userId,
          alliancename,
          kingdomname: "Varnholt",
        });
      assert.deepEqual(await join(outsider, "Iron Oath"), {
        success: false,
        message: "You are not a member of this alliance.",
      });
      assert.equal((await join(member, "Other Oath")).success, false);
      assert.deepEqual(await join(member, "Iron Oath"), { success: true, message: "" });
      assert.equal(sockets.pushToAlliance("Iron Oath", "alliancegiftalert", { n: 1 }), 1);
      await member.waitFor("alliancegiftalert");
      const left = await member.socket.timeout(2000).emitWithAck("leavedtoalliancefromsocket", { alliance_name: "x" });
      assert.deepEqual(left, { success: true, message: "", left: 1 });
      assert.equal(sockets.pushToAlliance("Iron Oath", "alliancegiftalert", { n: 2 }), 0);
      await call(server.url, "control/marker", { json: { user: ally.userId, id: "end" } });
      await outsider.waitFor("vh_marker");
      assert.ok(!outsider.names().includes("alliancegiftalert"));
    } finally {
      sockets.allianceOf = previous;
      member.socket.close();
      outsider.socket.close();
    }
  });

  test("a second login tells the older connections, not the new one, that it signed in elsewhere", async () => {
    const older = await connectRecorder(server.url, userId);
    const otherPlayer = await login(server.url, "ally@varnholt.test");
    const bystander = await connectRecorder(server.url, otherPlayer.userId);
    try {
      await login(server.url, "veteran@varnholt.test");
      const newer = await connectRecorder(server.url, userId);
      const notice = await older.waitFor("onloggedout");
      assert.equal(notice.payload.user_id, userId);
      assert.ok(notice.payload.message.length > 0);
      await call(server.url, "control/marker", { json: { user: userId, id: "m" } });
      await call(server.url, "control/marker", { json: { user: otherPlayer.userId, id: "m" } });
      await newer.waitFor("vh_marker");
      await bystander.waitFor("vh_marker");
      assert.deepEqual(newer.names(), ["getconnectresponse", "vh_marker"]);
      assert.deepEqual(bystander.names(), ["getconnectresponse", "vh_marker"]);
      newer.socket.close();
    } finally {
      older.socket.close();
      bystander.socket.close();
    }
  });
});
