import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { RIVAL_HELP_SECONDS } from "../src/features/alliance/help.js";
import { changeStock } from "../src/resources.js";
import { call, connectRecorder, fourPlayerSuite } from "./support.js";

/** @param {any} server @param {string} route @param {unknown} body */
const control = async (server, route, body) =>
  (
    await fetch(new URL(`control/${route}`, server.url), {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify(body),
    })
  ).json();

describe("alliance help and gifts", () => {
  const suite = fourPlayerSuite();
  const { who, as } = suite;
  const allianceOf = async (/** @type {string} */ role) => (await as(role, "getownalliance")).data._id;

  /** Starts a farm for the veteran on an empty plot; its construction timer. */
  const veteranTimer = async () => {
    for (const resource of /** @type {const} */ (["food", "stone"]))
      changeStock(suite.server.context.state, who.veteran.userId, resource, 1e7);
    const built = (await as("veteran", "userbuildings")).data.map((/** @type {any} */ b) => b.plot_id);
    const plot = [...Array(30).keys()].map((n) => `rural_${n + 1}`).find((id) => !built.includes(id));
    const answer = await as("veteran", "userbuildings", { plot_id: String(plot), building_id: "Farm", type: "usual" });
    assert.equal(answer.success, true, JSON.stringify(answer));
    // A first farm takes seconds; this one is long enough for every help to find it running.
    const timers = suite.server.context.timers;
    /** @type {import("../src/timers.js").Timer} */ (timers.get(answer.data._id)).total = 600;
    timers.reschedule();
    return { plot, timerId: answer.data._id };
  };

  test("a help request is heard by the room, once; a help shrinks the timer and only its owner hears it; a gift is claimed once", async () => {
    const oak = await allianceOf("veteran");
    const { plot, timerId } = await veteranTimer();
    const room = await connectRecorder(suite.server.url, who.ally.userId);
    room.socket.emit("connectwithalliance", { alliancename: "Oakenshield" });
    const owner = await connectRecorder(suite.server.url, who.veteran.userId);
    await new Promise((resolve) => setTimeout(resolve, 50));

    const refusals = [
      [{ alliance_id: "elsewhere", timer_id: timerId }, "You are not a member of this alliance."],
      [{ alliance_id: oak, timer_id: "nothing" }, "This timer is not running."],
    ];
    for (const [form, message] of refusals)
      assert.deepEqual(await as("veteran", "requestintoallianceforhelp", /** @type {any} */ (form)), {
        success: false,
        message,
      });
    assert.equal(
      (await as("ally", "requestintoallianceforhelp", { alliance_id: oak, timer_id: timerId })).success,
      false,
    );
    assert.equal(
      (await as("veteran", "requestintoallianceforhelp", { alliance_id: oak, timer_id: timerId })).success,
      true,
    );
    assert.equal(
      (await as("veteran", "requestintoallianceforhelp", { alliance_id: oak, timer_id: timerId })).message,
      "Help has already been asked for this timer.",
    );
    const asked = await room.waitFor("sendrequestforhelptoalliancemember");
    assert.equal(asked.payload.timer_id, timerId);
    assert.equal(asked.payload.username, "veteran");

    const listed = (await as("ally", `getallalliancehelprequests?alliance_id=${oak}`)).data;
    const request = listed.find((/** @type {any} */ r) => r.timer_id === timerId);
    assert.equal(request.userbuildingsdata.state, 1);
    assert.equal(request.userdetails.username, "veteran");
    const building = (await as("veteran", "userbuildings")).data.find((/** @type {any} */ b) => b.plot_id === plot);
    assert.deepEqual([building.is_helped, building.helped_count], [true, 0]);

    assert.equal(
      (await as("veteran", "givehelptootherinalliance", { alliance_help_id: request._id, alliance_id: oak })).message,
      "You cannot help your own timer.",
    );
    const before = request.userbuildingsdata.execution_time;
    assert.equal(
      (
        await as("ally", "givehelptootherinalliance", {
          alliance_help_id: request._id,
          alliance_id: oak,
          scalevaluegivenbyuserinper: "50",
        })
      ).success,
      true,
    );
    const helped = await owner.waitFor("informforalliancehelp");
    assert.equal(helped.payload.user_id, who.ally.userId);
    assert.ok(helped.payload.execution_time > before, "the real timer is shorter");
    assert.ok(!room.names().includes("informforalliancehelp"), "only the owner hears it");
    assert.equal(
      (await as("ally", "givehelptootherinalliance", { alliance_help_id: request._id, alliance_id: oak })).message,
      "You have already helped with this timer.",
    );
    const left = (await as("ally", `getallalliancehelprequests?alliance_id=${oak}`)).data;
    assert.ok(
      !left.some((/** @type {any} */ r) => r.timer_id === timerId),
      "a helped request leaves the helper's list",
    );

    // The alliance's computer members help too, one after another.
    await control(suite.server, "advance", { seconds: RIVAL_HELP_SECONDS });
    await owner.waitFor("informforalliancehelp", (p) => p.user_id.startsWith("rv_"));

    // A gift from the veteran: every other member may claim it once.
    await control(suite.server, "alliance/gift", { user: "veteran" });
    const gift = await room.waitFor("alliancegiftalert");
    assert.equal(gift.payload.user_id, who.veteran.userId);
    assert.deepEqual(
      (await as("veteran", `getalliancegift?alliance_id=${oak}`)).data,
      [],
      "the member the gift came from has none to claim",
    );

    const gifts = (await as("ally", `getalliancegift?alliance_id=${oak}`)).data;
    assert.equal(gifts.length, 1);
    assert.equal((await as("rival", "claimgift", { gift_id: gifts[0]._id })).success, false, "not their alliance");
    const claimed = await as("ally", "claimgift", { gift_id: gifts[0]._id });
    assert.ok(claimed.data.length > 0 && claimed.data.every((/** @type {any} */ e) => e.shop_id && e.quantity > 0));
    assert.equal(
      (await as("ally", "claimgift", { gift_id: gifts[0]._id })).message,
      "You have already claimed this gift.",
    );
    assert.deepEqual((await as("ally", `getalliancegift?alliance_id=${oak}`)).data, []);
    room.socket.close();
    owner.socket.close();
  });

  test("help to all helps every request but the player's own; the last allowed help closes a request with a gift", async () => {
    const oak = await allianceOf("veteran");
    const asked = await control(suite.server, "alliance/askhelp", { user: "Wenna", seconds: 600 });
    assert.equal(asked.success, true);
    const listed = (await as("veteran", `getallalliancehelprequests?alliance_id=${oak}`)).data;
    assert.ok(listed.some((/** @type {any} */ r) => r._id === asked.alliance_help_id));
    assert.equal((await as("veteran", "givehelptootherinalliance", { alliance_id: oak })).success, true);
    assert.ok(
      !(await as("veteran", `getallalliancehelprequests?alliance_id=${oak}`)).data.some(
        (/** @type {any} */ r) => r._id === asked.alliance_help_id,
      ),
      "a helped request leaves the helper's list",
    );
    assert.deepEqual((await as("new", `getallalliancehelprequests?alliance_id=${oak}`)).data, [], "members only");

    // Wenna's Stronghold allows three helps: the third closes the request and her thanks come as a gift.
    const room = await connectRecorder(suite.server.url, who.veteran.userId);
    room.socket.emit("connectwithalliance", { alliancename: "Oakenshield" });
    await new Promise((resolve) => setTimeout(resolve, 50));
    for (const member of ["ally", "Hilde"]) await control(suite.server, "alliance/help", { user: member });
    const gift = await room.waitFor("alliancegiftalert");
    assert.equal(gift.payload.msg, "Gift from Wenna");
    const open = (await as("ally", `getallalliancehelprequests?alliance_id=${oak}`)).data;
    assert.ok(!open.some((/** @type {any} */ r) => r._id === asked.alliance_help_id));
    room.socket.close();
  });
});

describe("a gift earned in play", () => {
  const suite = fourPlayerSuite();
  const { who, as } = suite;

  test("Hilde's seeded request waits for one more help, a player's, which closes it with her gift", async () => {
    const oak = (await as("veteran", "getownalliance")).data._id;
    const [request] = (await as("ally", `getallalliancehelprequests?alliance_id=${oak}`)).data;
    assert.equal(request.userdetails.username, "Hilde");
    const room = await connectRecorder(suite.server.url, who.ally.userId);
    room.socket.emit("connectwithalliance", { alliancename: "Oakenshield" });
    await new Promise((resolve) => setTimeout(resolve, 50));
    const helped = await as("veteran", "givehelptootherinalliance", {
      alliance_id: oak,
      alliance_help_id: request._id,
    });
    assert.equal(helped.success, true, JSON.stringify(helped));
    assert.equal((await room.waitFor("alliancegiftalert")).payload.msg, "Gift from Hilde");
    const gifts = (await as("ally", `getalliancegift?alliance_id=${oak}`)).data;
    assert.equal(gifts.length, 1);
    assert.equal((await as("ally", "claimgift", { gift_id: gifts[0]._id })).success, true);
    room.socket.close();
  });
});

describe("alliance invitations and applications", () => {
  const suite = fourPlayerSuite();
  const { who, as } = suite;
  const ashen = async () => (await as("rival", "getownalliance")).data._id;

  test("an application reaches the leader, who alone lists applicants; accepting brings the applicant in", async () => {
    const id = await ashen();
    const leader = await connectRecorder(suite.server.url, who.rival.userId);
    const applicant = await connectRecorder(suite.server.url, who.new.userId);
    assert.equal(
      (await as("new", "forjoinandrequestintoalliance", { alliance_id: id })).message,
      "Successfully requested!",
    );
    const heard = await leader.waitFor("joinintoalliance", (p) => p.type === "RequestForJoin");
    assert.equal(heard.payload.user_id, who.new.userId);

    const applied = await as("new", "getallrequesttojoinintoalliance?page=1&pagesize=10&status=2");
    assert.deepEqual(
      [applied.total_request, applied.data[0].alliance_id, applied.data[0].alliancedata.userdata.username],
      [1, id, "rival"],
    );
    const listed = await as("rival", `getallrequestofmemberforjointhealliance?page=1&pagesize=100&alliance_id=${id}`);
    assert.equal(listed.data[0].userdetail.username, "newcomer");
    const notLeader = await as("ally", `getallrequestofmemberforjointhealliance?page=1&pagesize=100&alliance_id=${id}`);
    assert.deepEqual(notLeader.data, []);
    assert.equal(
      (await as("ally", "requestacceptorreject", { other_user_id: who.new.userId, status: "1", alliance_id: id }))
        .success,
      false,
    );

    const accepted = await as("rival", "requestacceptorreject", {
      other_user_id: who.new.userId,
      status: "1",
      alliance_id: id,
    });
    assert.deepEqual([accepted.success, accepted.message], [true, "Successfully accepted!"]);
    await applicant.waitFor("accepttherequesttojoinalliance", (p) => p.user_id === who.new.userId);
    assert.equal((await as("new", "getownalliance")).data._id, id);
    const again = await as("rival", "requestacceptorreject", {
      other_user_id: who.new.userId,
      status: "1",
      alliance_id: id,
    });
    assert.deepEqual([again.success, again.message], [true, "Invitation has been expired!"]);
    leader.socket.close();
    applicant.socket.close();
  });

  test("a cancel is a GET that the leader hears; a declined applicant is told it was canceled", async () => {
    const id = await ashen();
    const leader = await connectRecorder(suite.server.url, who.rival.userId);
    await call(suite.server.url, "control/alliance/apply", { json: { user: "Tamsin", alliance: "Ashen Vale" } });
    assert.equal(
      (await as("veteran", "leaveanyalliance", { alliance_id: (await as("veteran", "getownalliance")).data._id }))
        .success,
      true,
    );
    await as("veteran", "forjoinandrequestintoalliance", { alliance_id: id });
    const cancelled = await as("veteran", `canceltherequest?alliance_id=${id}`);
    assert.deepEqual([cancelled.success, cancelled.message], [true, "Successfully cancelled!"]);
    await leader.waitFor(
      "joinintoalliance",
      (p) => p.type === "canceltheinvitation" && p.user_id === who.veteran.userId,
    );
    assert.equal((await as("veteran", `canceltherequest?alliance_id=${id}`)).success, false);

    const listed = await as("rival", `getallrequestofmemberforjointhealliance?page=1&pagesize=100&alliance_id=${id}`);
    const computer = listed.data.find((/** @type {any} */ a) => a.userdetail.username === "Tamsin");
    const declined = await as("rival", "requestacceptorreject", {
      other_user_id: computer.user_id,
      status: "0",
      alliance_id: id,
    });
    assert.equal(declined.message, "Successfully canceled!");
    leader.socket.close();
  });

  test("an invitation is posted under the base address with the token; accepting joins and tells the room", async () => {
    const id = await ashen();
    const form = { username: "veteran", alliance_id: id };
    const unsigned = await call(suite.server.url, "sendinvitationtoanyotheruser", { form });
    assert.equal(unsigned.json.success, false);
    const outsider = await call(suite.server.url, "sendinvitationtoanyotheruser", { form, token: who.ally.token });
    assert.equal(outsider.json.success, false, "only a member invites into the alliance");
    const sent = await call(suite.server.url, "sendinvitationtoanyotheruser", { form, token: who.rival.token });
    assert.equal(sent.json.success, true);

    const received = await as("veteran", "getallrequesttojoinintoalliance?page=1&pagesize=10&status=0");
    assert.deepEqual([received.total_request, received.data[0].alliancedata.tag], [1, "ASH"]);
    const room = await connectRecorder(suite.server.url, who.rival.userId);
    room.socket.emit("connectwithalliance", { alliancename: "Ashen Vale" });
    const invited = await connectRecorder(suite.server.url, who.veteran.userId);
    await new Promise((resolve) => setTimeout(resolve, 50));
    const accepted = await as("veteran", "forinvitationacceptorreject", { status: "1", alliance_id: id });
    assert.deepEqual([accepted.success, accepted.message], [true, "Successfully accepted!"]);
    await room.waitFor("joinintoalliance", (p) => p.type === "joined" && p.user_id === who.veteran.userId);
    await invited.waitFor("accepttherequesttojoinalliance");
    assert.equal((await as("veteran", "getownalliance")).data._id, id);
    assert.equal((await as("veteran", "forinvitationacceptorreject", { status: "0", alliance_id: id })).success, false);
    room.socket.close();
    invited.socket.close();
  });
});
