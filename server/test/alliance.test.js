import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { powerOf } from "../src/power.js";
import { connectRecorder, fourPlayerSuite } from "./support.js";

describe("alliance: founding, the list, joining, leaving, kicks and the wall", () => {
  const suite = fourPlayerSuite();
  const { who, as } = suite;
  const own = async (/** @type {string} */ role) => (await as(role, "getownalliance")).data;
  /** @param {string} name */
  const find = async (name) =>
    (await as("new", `getallalliance?page=1&pagesize=10&search_key=${encodeURIComponent(name)}`)).data[0];

  test("the seeded players have their alliances; a newcomer has none, which still answers success", async () => {
    assert.equal((await own("veteran")).alliance_name, "Oakenshield");
    assert.equal((await own("veteran")).username, "veteran");
    assert.equal((await own("ally")).alliance_name, "Oakenshield");
    assert.equal((await own("rival")).alliance_name, "Ashen Vale");
    const none = await as("new", "getownalliance");
    assert.deepEqual([none.success, none.data._id], [true, ""]);
  });

  test("the list pages by ten over every alliance and searches by name", async () => {
    const first = await as("new", "getallalliance?page=1&pagesize=10");
    assert.ok(first.totalalliace > 10);
    assert.equal(first.data.length, 10);
    const second = await as("new", "getallalliance?page=2&pagesize=10");
    assert.equal(second.data.length, first.totalalliace - 10);
    const searched = await as("new", "getallalliance?page=1&pagesize=10&search_key=oaken");
    assert.deepEqual(
      searched.data.map((/** @type {any} */ a) => a.alliance_name),
      ["Oakenshield"],
    );
    assert.equal((await as("new", "getallalliance?page=1&pagesize=10&search_key=zzz")).totalalliace, 0);
  });

  test("founding checks its fields and a taken name answers with the message the client expects", async () => {
    const form = {
      alliance_name: "Oakenshield",
      alliance_type: "open",
      description: "d",
      alliance_banner: "3",
      tag: "X",
      moto: "m",
    };
    assert.deepEqual(await as("new", "addalliance", { ...form, alliance_banner: "12" }), {
      success: false,
      message: "Please fill in every field of the alliance.",
    });
    assert.equal(
      (await as("new", "addalliance", { ...form, tag: "TOOLONG" })).message,
      "The alliance's tag can have at most 5 characters.",
    );
    const taken = await as("new", "addalliance", form);
    assert.deepEqual([taken.success, taken.message], [true, "Alliance name already exist"]);
    assert.equal(
      (await as("veteran", "addalliance", { ...form, alliance_name: "Second" })).message,
      "You are already in an alliance.",
    );
  });

  test("a closed alliance takes an application once; an open one a member, and its room hears it", async () => {
    const ash = await find("Ashen");
    const applied = await as("new", "forjoinandrequestintoalliance", { alliance_id: ash._id });
    assert.equal(applied.message, "Successfully requested!");
    assert.equal((await find("Ashen")).isApplied, 1);
    assert.equal((await as("new", "forjoinandrequestintoalliance", { alliance_id: ash._id })).success, false);

    const veteranSocket = await connectRecorder(suite.server.url, who.veteran.userId);
    veteranSocket.socket.emit("connectwithalliance", { alliancename: "Oakenshield" });
    await new Promise((resolve) => setTimeout(resolve, 100));
    const oak = await find("Oakenshield");
    assert.equal(
      (await as("new", "forjoinandrequestintoalliance", { alliance_id: oak._id })).message,
      "Successfully joined!",
    );
    const joined = await veteranSocket.waitFor("joinintoalliance", (p) => p.type === "joined");
    assert.equal(joined.payload.user_id, who.new.userId);
    assert.equal((await own("new")).alliance_name, "Oakenshield");

    // Only the leader kicks; the kicked member's alliance is gone.
    assert.equal(
      (
        await as("ally", "kickouttoanyonefromalliance", {
          user_id: who.new.userId,
          alliance_id: oak._id,
          username: "newcomer",
        })
      ).success,
      false,
    );
    assert.equal(
      (
        await as("veteran", "kickouttoanyonefromalliance", {
          user_id: who.new.userId,
          alliance_id: oak._id,
          username: "newcomer",
        })
      ).success,
      true,
    );
    await veteranSocket.waitFor("joinintoalliance", (p) => p.type === "kicked" && p.user_id === who.new.userId);
    assert.equal((await own("new"))._id, "");
    veteranSocket.socket.close();
  });

  test("the alliance's power counts its players' power as it stands, and nothing for a stranger's alliance", async () => {
    const socket = await connectRecorder(suite.server.url, who.ally.userId);
    const oak = await find("Oakenshield");
    const ash = await find("Ashen Vale");
    const power = async (/** @type {string} */ id) =>
      (await socket.socket.timeout(2000).emitWithAck("getalliancepower", id)).total_power;
    const players =
      powerOf(suite.server.context.state, who.veteran.userId).power +
      powerOf(suite.server.context.state, who.ally.userId).power;
    assert.ok(players > 0);
    assert.ok((await power(oak._id)) >= players, "the players' own power is in the sum");
    assert.equal(await power(ash._id), 0);
    socket.socket.close();
  });

  test("a comment comes from the socket's own player to the room; only the leader deletes", async () => {
    const allySocket = await connectRecorder(suite.server.url, who.ally.userId);
    allySocket.socket.emit("connectwithalliance", { alliancename: "Oakenshield" });
    await new Promise((resolve) => setTimeout(resolve, 100));
    const oak = await find("Oakenshield");
    const answer = await allySocket.socket.emitWithAck("commentinalliance", {
      alliance_id: oak._id,
      comment: "<b>hello</b>",
      username: "someone else",
    });
    assert.equal(answer.success, true);
    const live = await allySocket.waitFor("receivedcommentinalliance");
    assert.deepEqual([live.payload.username, live.payload.comment], ["ally", "<b>hello</b>"]);
    const wall = await as("ally", `getallcomments?page=1&pagesize=200&alliance_id=${oak._id}`);
    assert.equal(wall.data[0]._id, live.payload._id);
    assert.equal((await as("ally", "deletecomments", { comment_ids: live.payload._id })).success, false);
    assert.equal((await as("veteran", "deletecomments", { comment_ids: live.payload._id })).success, true);
    allySocket.socket.close();
  });

  test("a mail to all lands in every other member's inbox and in no stranger's", async () => {
    const alliance = await own("veteran");
    const sent = await as("veteran", "sendmailtoall", {
      alliance_id: alliance._id,
      subject: "Muster at dawn",
      message: "Bring the rams.",
    });
    assert.equal(sent.success, true, sent.message);
    const inbox = async (/** @type {string} */ role) =>
      (await as(role, "getallmessages?page=1&pagesize=10&type=inbox")).data.map((/** @type {any} */ m) => m.subject);
    assert.ok((await inbox("ally")).includes("Muster at dawn"));
    assert.ok(!(await inbox("veteran")).includes("Muster at dawn"), "not the sender's own inbox");
    assert.ok(!(await inbox("rival")).includes("Muster at dawn"), "not another alliance's member");
  });

  test("a member's leave tells the room; a leader's disbands the alliance", async () => {
    const ash = await find("Ashen");
    assert.equal(
      (await as("rival", "leaveanyalliance", { alliance_name: "Ashen Vale", alliance_id: ash._id })).success,
      true,
    );
    assert.equal(await find("Ashen"), undefined);
    assert.equal((await own("rival"))._id, "");
  });
});
