import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import { call, connectRecorder, login, startTestServer } from "./support.js";

/**
 * The set-up both suites share: a fresh server, the veteran, the ally and the rival signed in with their sockets
 * recorded, and the veteran and the ally in the room of their alliance, Oakenshield.
 */
function oakenshieldSuite() {
  const suite =
    /** @type {{server: Awaited<ReturnType<typeof startTestServer>>, who: Record<string, {token: string, userId: string}>, sockets: Record<string, Awaited<ReturnType<typeof connectRecorder>>>, allianceId: string, as: (role: string, route: string, body?: {form?: Record<string, string>, json?: unknown}) => Promise<any>, advance: (seconds: number) => ReturnType<typeof call>}} */ ({
      who: {},
      sockets: {},
      allianceId: "",
    });
  suite.as = async (role, route, body = {}) =>
    (await call(suite.server.url, `api/auth/${route}`, { token: suite.who[role].token, ...body })).json;
  suite.advance = (seconds) => call(suite.server.url, "control/advance", { json: { seconds } });
  before(async () => {
    suite.server = await startTestServer();
    for (const role of ["veteran", "ally", "rival"]) {
      suite.who[role] = await login(suite.server.url, `${role}@varnholt.test`);
      suite.sockets[role] = await connectRecorder(suite.server.url, suite.who[role].userId);
    }
    for (const role of ["veteran", "ally"])
      await suite.sockets[role].socket.emitWithAck("connectwithalliance", { alliancename: "Oakenshield" });
    suite.allianceId = (await suite.as("veteran", "getownalliance")).data._id;
  });
  after(async () => {
    for (const each of Object.values(suite.sockets)) each.socket.close();
    await suite.server.close();
  });
  beforeEach(() => {
    for (const each of Object.values(suite.sockets)) each.events.length = 0;
  });
  return suite;
}

describe("alliance members: ranks, the leader's changes, where a member lives, and donations", () => {
  const suite = oakenshieldSuite();
  const { who, sockets, as, advance } = suite;
  /** @param {string} role */
  const members = async (role) =>
    (await as(role, `getallmembersofanyalliance?page=1&pagesize=100&alliance_id=${suite.allianceId}`)).data;
  /** @param {string} role @param {string} userId @param {number} rank @param {string} username */
  const rank = (role, userId, rank, username) =>
    as(
      role,
      `changetherankofanyuser?user_id=${userId}&rank=${rank}&alliance_id=${suite.allianceId}&username=${username}`,
    );

  test("the list holds every member with rank and name, highest first; another alliance's asks nothing of one", async () => {
    const listed = await members("veteran");
    assert.equal(listed[0].rank, 5);
    assert.equal(listed[0].userdetail.username, "veteran");
    assert.ok(listed.some((/** @type {any} */ m) => m.user_id === who.ally.userId && m.rank === 2));
    assert.deepEqual((await as("rival", "getallmembersofanyalliance?alliance_id=none")).data, []);
  });

  test("each rank change is checked; the room hears it, the actor too, and a hand-over names the former leader", async () => {
    assert.equal((await rank("ally", "rv_wenna", 2, "Wenna")).success, false, "rank 2 promotes nobody");
    assert.equal((await rank("veteran", who.ally.userId, 4, "ally")).success, false, "one step at a time");
    assert.equal((await rank("rival", who.ally.userId, 3, "ally")).success, false, "not the rival's alliance");
    assert.equal((await rank("veteran", who.ally.userId, 3, "ally")).success, true);
    const raised = await sockets.veteran.waitFor("joinintoalliance", (p) => p.type === "rankupgrade");
    assert.deepEqual([raised.payload.rank, raised.payload.old_rank], [3, 2]);
    await sockets.ally.waitFor("joinintoalliance", (p) => p.type === "rankupgrade");
    assert.equal((await rank("ally", who.veteran.userId, 5, "veteran")).success, false, "only the leader hands over");
    assert.equal((await rank("veteran", who.ally.userId, 5, "ally")).success, true);
    const handed = await sockets.ally.waitFor("joinintoalliance", (p) => p.rank === 5);
    assert.deepEqual(handed.payload.r5_case, {
      user_id: who.veteran.userId,
      new_rank: 4,
      old_rank: 5,
    });
    assert.equal((await as("ally", "getownalliance")).data.username, "ally");
    // The new leader kicks the old one out.
    const kicked = await as("ally", "kickouttoanyonefromalliance", {
      form: {
        user_id: who.veteran.userId,
        alliance_id: suite.allianceId,
        username: "veteran",
      },
    });
    assert.equal(kicked.success, true);
    assert.equal((await as("veteran", "getownalliance")).data._id, "");
    // The kicked player hears the kick, and nothing of the alliance after it.
    await sockets.veteran.waitFor("joinintoalliance", (p) => p.type === "kicked");
    sockets.veteran.events.length = 0;
    sockets.ally.socket.emit("commentinalliance", { alliance_id: suite.allianceId, comment: "Gone now" }, () => {});
    await sockets.ally.waitFor("receivedcommentinalliance");
    assert.deepEqual(sockets.veteran.names(), []);
  });
});

describe("alliance members: the leader's changes and donations", () => {
  const suite = oakenshieldSuite();
  const { who, sockets, as, advance } = suite;
  const stocks = async (/** @type {string} */ role) => (await as(role, "getresources")).data;

  test("only the leader renames; the room hears the new name with the old one", async () => {
    const refused = await as("ally", "updatealliance", {
      form: { alliance_id: suite.allianceId, alliance_name: "Oak" },
    });
    assert.equal(refused.success, false);
    const renamed = await as("veteran", "updatealliance", {
      form: { alliance_id: suite.allianceId, tag: "OAKS" },
    });
    assert.equal(renamed.success, true);
    const heard = await sockets.ally.waitFor("joinintoalliance", (p) => p.type === "OnAllianceUpdate");
    assert.equal(heard.payload.allaince_data.tag, "OAKS");
    assert.equal(heard.payload.allaince_data.old_alliance_name, "Oakenshield");
  });

  test("a rename moves the room at once: the next change reaches a member whose client has not moved yet", async () => {
    /** @param {Record<string, string>} change */
    const update = (change) => as("veteran", "updatealliance", { form: { alliance_id: suite.allianceId, ...change } });
    assert.equal((await update({ alliance_name: "Oakenhold" })).success, true);
    assert.equal((await update({ tag: "OKH" })).success, true);
    const tagged = await sockets.ally.waitFor(
      "joinintoalliance",
      (p) => p.type === "OnAllianceUpdate" && p.allaince_data.tag === "OKH",
    );
    assert.equal(tagged.payload.alliance, "Oakenhold");
    assert.equal((await update({ alliance_name: "Oakenshield" })).success, true);
    await sockets.veteran.waitFor("joinintoalliance", (p) => p.allaince_data?.old_alliance_name === "Oakenhold");
  });

  test("a member's castle and embassy are told to fellow members only", async () => {
    const told = await sockets.veteran.socket.emitWithAck("getcurrentcoordinateofanymember", {
      member_user_id: who.ally.userId,
    });
    assert.equal(told.embassylevel, 1);
    assert.ok(told.member_x > 0);
    const stranger = await sockets.rival.socket.emitWithAck("getcurrentcoordinateofanymember", {
      member_user_id: who.ally.userId,
    });
    assert.deepEqual(stranger, { member_x: 0, member_y: 0, embassylevel: 0 });
  });

  test("resources are checked against stock and capacity, reach the receiver and the carriers walk home", async () => {
    const before = await stocks("ally");
    const send = (/** @type {Record<string, string>} */ amounts) =>
      as("ally", "marketplacedonations", {
        form: {
          food: "0",
          wood: "0",
          stone: "0",
          ore: "0",
          silver: "0",
          ...amounts,
          other_user_id: who.veteran.userId,
          other_username: "veteran",
        },
      });
    assert.equal((await send({ wood: "999999999" })).success, false, "over the capacity");
    assert.equal((await send({})).success, false, "nothing to send");
    assert.equal(
      (
        await as("rival", "marketplacedonations", {
          form: { wood: "5", other_user_id: who.veteran.userId },
        })
      ).success,
      false,
    );
    const veteranBefore = (await stocks("veteran")).wood;
    const sent = await send({ wood: "300", ore: "200" });
    assert.equal(sent.success, true, sent.message);
    assert.equal(sent.data.Wood, 300);
    const started = await sockets.veteran.waitFor(
      "afterresourcedonatedcompletely",
      (p) => p.type === "ResourceDonationJustStarted",
    );
    assert.equal(started.payload.timer_id, sent.data._id);
    assert.equal(sockets.ally.names().includes("afterresourcedonatedcompletely"), false, "the receiver only");
    assert.equal((await stocks("ally")).wood, before.wood - 300);
    const running = (await as("veteran", "getrunningresourcedonations")).data;
    assert.deepEqual([running[0].state, running[0].Wood], [1, 300]);
    await advance(sent.data.total_time);
    await sockets.ally.waitFor("afterresourcedonatedcompletely", (p) => p.type === "reachedsuccessfully");
    assert.equal((await stocks("veteran")).wood, veteranBefore + 300);
    assert.equal((await as("ally", "getrunningresourcedonations")).data[0].state, 3);
    await advance(sent.data.total_time);
    await sockets.ally.waitFor("afterresourcedonatedcompletely", (p) => p.type === "returnsuccessfully");
    assert.deepEqual((await as("ally", "getrunningresourcedonations")).data, []);
  });

  test("carriers called back bring their load home and the receiver gets nothing", async () => {
    const allyWood = (await stocks("ally")).wood;
    const veteranWood = (await stocks("veteran")).wood;
    const sent = await as("ally", "marketplacedonations", {
      form: {
        food: "0",
        wood: "400",
        stone: "0",
        ore: "0",
        silver: "0",
        other_user_id: who.veteran.userId,
        other_username: "veteran",
      },
    });
    assert.equal(sent.success, true, sent.message);
    await advance(2);
    const turned = await call(suite.server.url, "control/marches/recall", {
      json: { user: "ally", timer_id: sent.data._id },
    });
    assert.equal(turned.json.success, true, turned.text);
    await advance(sent.data.total_time);
    await sockets.ally.waitFor("afterresourcedonatedcompletely", (p) => p.type === "returnsuccessfully");
    assert.equal((await stocks("ally")).wood, allyWood);
    assert.equal((await stocks("veteran")).wood, veteranWood);
  });

  test("troops reinforce a member with an embassy, are listed on both sides, and go home when taken back", async () => {
    const army = (await as("veteran", "gettrainedtroops")).data.filter(
      (/** @type {any} */ t) => t.total_trained_troops_count > 0,
    );
    const troop = army.find((/** @type {any} */ t) => t.troopstatisticsdata?.troop_type !== "TRAPS") ?? army[0];
    const body = {
      other_username: "ally",
      other_user_id: who.ally.userId,
      alliance_id: suite.allianceId,
      reinforcementtroops: [
        {
          troop_statistics_id: troop.troop_statistics_id,
          troop_trained_id: troop._id,
          troop_count: 5,
        },
      ],
    };
    assert.equal((await as("rival", "schedulefortroopreinforcement", { json: body })).success, false);
    const sent = await as("veteran", "schedulefortroopreinforcement", {
      json: body,
    });
    assert.equal(sent.success, true, JSON.stringify(sent));
    await sockets.ally.waitFor("informfortroopdonation", (p) => p.type === "TroopDonationJustStarted");
    assert.equal((await as("ally", "getrunningtroopdonations")).data[0].state, 1);
    await advance(sent.data.total_time);
    await sockets.ally.waitFor("informfortroopdonation", (p) => p.type === "TroopDonationCompleted");
    const held = (await as("ally", "getalldonatedorreceivedtroopsdetails")).data;
    assert.deepEqual([held.length, held[0].totaltroops, held[0].senderdetails.username], [1, 5, "veteran"]);
    const id = held[0]._id;
    const wrong = await as(
      "ally",
      `takebackorrecallorsendbackthetroopsfromenforcement?troop_donate_id=${id}&type=takeback`,
    );
    assert.equal(wrong.success, false, "the holder sends back; only the sender takes back");
    const back = await as(
      "veteran",
      `takebackorrecallorsendbackthetroopsfromenforcement?troop_donate_id=${id}&type=takeback`,
    );
    assert.equal(back.success, true);
    await sockets.ally.waitFor("informfortroopdonation", (p) => p.type === "TroopsReturnStarted");
    await advance(back.data.total_time);
    await sockets.veteran.waitFor("informfortroopdonation", (p) => p.type === "TroopsReturnedBackFromEnforcement");
    assert.deepEqual((await as("veteran", "getalldonatedorreceivedtroopsdetails")).data, []);
  });
});
