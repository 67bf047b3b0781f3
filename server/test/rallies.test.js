import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  BAD_START,
  JOINED_ALREADY,
  NO_HALL,
  OWN_MEMBER,
  OWN_RALLY,
  RALLY_AT_TARGET,
  RALLY_MARCHING,
  SHORTEST_START,
} from "../src/features/marches/rallies.js";
import { HERO_NOT_THERE } from "../src/features/marches/attacks.js";
import { stocksOf } from "../src/resources.js";
import { call, connectRecorder, login, startTestServer } from "./support.js";

const SWIFT = "shop_swift_march";

describe("rallies: an owner, an alliance member who joins and the target, on the server's clock", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {Record<string, {token: string, userId: string, socket: Awaited<ReturnType<typeof connectRecorder>>}>} */
  const who = {};
  before(async () => {
    server = await startTestServer();
    for (const name of ["veteran", "ally", "rival", "new"]) {
      const player = await login(server.url, `${name}@varnholt.test`);
      who[name] = { ...player, socket: await connectRecorder(server.url, player.userId) };
    }
    for (const name of ["veteran", "ally"]) {
      await who[name].socket.socket.emitWithAck("connectwithalliance", { alliancename: "Oakenshield" });
    }
  });
  after(async () => {
    for (const each of Object.values(who)) each.socket.socket.close();
    await server.close();
  });

  /** @param {number} seconds */
  const advance = (seconds) => call(server.url, "control/advance", { json: { seconds } });
  /** @param {string} name @param {string} route */
  const get = async (name, route) => (await call(server.url, route, { token: who[name].token })).json;
  /** @param {string} name @param {string} route @param {unknown} json */
  const post = async (name, route, json) => (await call(server.url, route, { token: who[name].token, json })).json;
  /** The troops a player may send: `count` of each kind at home. @param {string} name @param {number} count */
  const troops = async (name, count) =>
    (await get(name, "api/auth/gettrainedtroops")).data
      .filter(
        (/** @type {any} */ row) =>
          row.total_trained_troops_count >= count && row.troopstatisticsdata.troop_type !== "TRAPS",
      )
      .map((/** @type {any} */ row) => ({
        troop_statistics_id: row.troop_statistics_id,
        troop_trained_id: row._id,
        troop_count: count,
      }));
  /** @param {string} name @param {string} event @param {(p: any) => boolean} [probe] */
  const seen = async (name, event, probe) => (await who[name].socket.waitFor(event, probe)).payload;

  test("a rally is refused without a hall, on a member, or with a start out of bounds", async () => {
    const body = {
      other_user_id: who.rival.userId,
      rally_start_time: 600,
      users_troops_data: await troops("veteran", 5),
    };
    assert.equal((await post("veteran", "api/auth/scheduleforrally", body)).message, NO_HALL);
    await call(server.url, "control/rallies/hall", { json: { user: "veteran", level: 2 } });
    const onMember = { ...body, other_user_id: who.ally.userId };
    assert.equal((await post("veteran", "api/auth/scheduleforrally", onMember)).message, OWN_MEMBER);
    for (const seconds of [SHORTEST_START - 1, 28801, 1.5]) {
      const answer = await post("veteran", "api/auth/scheduleforrally", { ...body, rally_start_time: seconds });
      assert.equal(answer.success, false);
      assert.equal(answer.message, BAD_START);
    }
  });

  // The target is the newcomer's castle, which no army holds: the rally wins and every member comes home.
  test("the owner schedules, a member joins, the army marches as one and each goes home under its own id", async () => {
    const sent = await troops("veteran", 5);
    const scheduled = await post("veteran", "api/auth/scheduleforrally", {
      other_user_id: who.new.userId,
      other_username: "new",
      rally_start_time: 600,
      users_troops_data: sent,
    });
    assert.equal(scheduled.success, true, scheduled.message);
    const rallyId = scheduled.data._id;
    assert.equal(scheduled.data.rally_start_time, 600);
    const opened = await seen("ally", "rallyinformation", (p) => p.type === "RallyTimerStarted");
    assert.deepEqual(
      [opened.timer_id, opened.owner_username, opened.defender_username],
      [rallyId, "veteran", "newcomer"],
    );
    const [listed] = (await get("ally", `api/auth/getallrally?alliance_id=${opened.alliance_id}`)).data;
    assert.equal(listed._id, rallyId);
    assert.equal(listed.ownerdetails.username, "veteran");
    assert.equal((await get("new", `api/auth/getallrally?alliance_id=${opened.alliance_id}`)).data.length, 0);

    assert.equal((await post("veteran", "api/auth/scheduleforjointherally", { rally_id: rallyId })).message, OWN_RALLY);
    const joined = await post("ally", "api/auth/scheduleforjointherally", {
      rally_id: rallyId,
      users_troops_data: await troops("ally", 5),
    });
    assert.equal(joined.success, true, joined.message);
    const memberId = joined.data._id;
    assert.notEqual(memberId, rallyId, "the member's march has an id of its own");
    assert.equal(joined.owner_username, "veteran");
    const again = await post("ally", "api/auth/scheduleforjointherally", {
      rally_id: rallyId,
      users_troops_data: await troops("ally", 1),
    });
    assert.equal(again.message, JOINED_ALREADY);
    const coming = await seen("veteran", "informtorallyownerwhenmemberjoin", (p) => p.type === "JoinTimeStarted");
    assert.deepEqual(
      [coming.timer_id, coming.member_username, coming.total_time],
      [memberId, "ally", joined.data.total_time],
    );

    await advance(joined.data.total_time);
    assert.equal((await seen("ally", "informtorallymember")).timer_id, memberId);
    await seen("veteran", "informtorallyownerwhenmemberjoin", (p) => p.type === "JoinTimeClosed");
    const [membership] = (await get("ally", "api/auth/getallrallyinthatyouaremember")).data;
    assert.equal(membership.allrallymembers[0].user_id, who.ally.userId, "the player's own record comes first");
    assert.equal(membership.allrallymembers.length, 2);

    await advance(600 - joined.data.total_time);
    const names = who.ally.socket.names();
    const closedAt = names.findIndex(
      (name, i) => name === "rallyinformation" && who.ally.socket.events[i].payload.type === "RallyTimerClosed",
    );
    assert.ok(closedAt >= 0 && closedAt < names.indexOf("rallyjuststarted"), "the list entry closes before the march");
    const marching = await seen("ally", "rallyjuststarted");
    assert.equal(marching.timer_id, rallyId);
    const warned = await seen("new", "informtodefenderonattack", (p) => p.type === "RallyAttack");
    assert.equal(warned.timer_id, rallyId);
    const [onMe] = (await get("new", "api/auth/getongoingrallyonme")).data;
    assert.deepEqual([onMe._id, onMe.state, onMe.rallyownerdetail.username], [rallyId, RALLY_MARCHING, "veteran"]);
    // A member who went with it hurries the rally's march; a stranger may not.
    const swift = { timer_id: rallyId, shop_id: SWIFT };
    assert.equal((await post("rival", "api/auth/speeduprallyjoinmarchtime", swift)).success, false);
    const hurried = await post("ally", "api/auth/speeduprallyjoinmarchtime", swift);
    assert.equal(hurried.success, true, hurried.message);
    assert.equal(hurried.data._id, rallyId);
    marching.march_time_for_attack = hurried.data.total_time - hurried.data.execution_time;

    await advance(marching.march_time_for_attack);
    const over = await seen("ally", "informtomemberaftercompletetherallyattack");
    assert.deepEqual([over.timer_id, over.rally_timer_id], [memberId, rallyId]);
    const ownerOver = await seen("veteran", "informtomemberaftercompletetherallyattack");
    assert.notEqual(ownerOver.timer_id, rallyId, "the owner's way home is its own march too");
    const result = await seen("new", "informtodefender", (p) => p.type === "RallyAttack");
    assert.deepEqual(
      result.member_data.map((/** @type {any} */ m) => m.timer_id).sort(),
      [memberId, ownerOver.timer_id].sort(),
    );
    const [after] = (await get("new", "api/auth/getongoingrallyonme")).data;
    assert.equal(after.state, RALLY_AT_TARGET);
    // The battle's one report, in the owner's, the member's and the target's lists.
    const route = "api/auth/getallattackreports?page=1&pagesize=10&alliance_id=";
    const [report] = (await get("ally", route)).data;
    assert.deepEqual(
      [report.attacker_username, report.defender_username, report.winner],
      ["veteran", "newcomer", "Attacker"],
    );
    assert.deepEqual(report.member_records.map((/** @type {any} */ m) => m.username).sort(), ["ally", "veteran"]);
    const sentTotal = report.attacker_casualty.reduce(
      (/** @type {number} */ n, /** @type {any} */ t) => n + t.troop_count,
      0,
    );
    assert.equal(
      sentTotal,
      2 * sent.reduce((/** @type {number} */ n, /** @type {any} */ t) => n + t.troop_count, 0),
      "both members' troops, one line a kind",
    );
    for (const name of ["veteran", "new"]) assert.equal((await get(name, route)).data[0]._id, report._id, name);
    // The won rally carried off what its survivors could, each member its own share, home with them.
    const lootOf = (/** @type {Record<string, number>} */ stocks) =>
      ["food", "wood", "stone", "ore", "silver"].reduce((n, k) => n + (stocks[k] ?? 0), 0);
    const taken = lootOf(report.rss_grapped);
    assert.ok(taken > 0, "a won rally has loot");
    const stocksNow = () =>
      lootOf(stocksOf(server.context.state, who.veteran.userId)) +
      lootOf(stocksOf(server.context.state, who.ally.userId));
    const beforeHome = stocksNow();
    assert.deepEqual(
      [report.attacker_hero_status, report.defender_hero_status],
      [HERO_NOT_THERE, HERO_NOT_THERE],
      "no hero went with the rally, and the newcomer has none",
    );
    assert.equal(
      (await get("rival", route)).data.some((/** @type {any} */ r) => r._id === report._id),
      false,
    );

    await advance(Math.max(over.total_return_time, ownerOver.total_return_time));
    assert.equal((await seen("ally", "informtomemberrallytroopsretured")).timer_id, memberId);
    await seen("veteran", "informtomemberrallytroopsretured", (p) => p.timer_id === ownerOver.timer_id);
    assert.equal(stocksNow(), beforeHome + taken, "the loot is the members' once they are home");
    await seen("new", "informtodefenderaftertroopreturned", (p) => p.timer_id === memberId);
    assert.equal((await get("new", "api/auth/getongoingrallyonme")).data.length, 0, "the rally is over");
    assert.equal((await get("ally", "api/auth/getallrallyinthatyouaremember")).data.length, 0);
  });

  // Called off while it waits: every member hears it closed and their troops, on the way or there, are home.
  test("a rally called off before it sets out brings every member's troops home", async () => {
    const count = async (/** @type {string} */ name) =>
      (await get(name, "api/auth/gettrainedtroops")).data.reduce(
        (/** @type {number} */ n, /** @type {any} */ row) => n + row.total_trained_troops_count,
        0,
      );
    const before = { veteran: await count("veteran"), ally: await count("ally") };
    const scheduled = await post("veteran", "api/auth/scheduleforrally", {
      other_user_id: who.new.userId,
      rally_start_time: 900,
      users_troops_data: await troops("veteran", 3),
    });
    assert.equal(scheduled.success, true, scheduled.message);
    const rallyId = scheduled.data._id;
    const joined = await post("ally", "api/auth/scheduleforjointherally", {
      rally_id: rallyId,
      users_troops_data: await troops("ally", 3),
    });
    assert.equal(joined.success, true, joined.message);
    assert.ok((await count("ally")) < before.ally);
    await advance(4);

    const unknown = await call(server.url, "control/rallies/cancel", { json: { rally: "rl-none" } });
    assert.equal(unknown.status, 404);
    const cancelled = await call(server.url, "control/rallies/cancel", { json: { user: "veteran" } });
    assert.equal(cancelled.status, 200);
    for (const name of ["veteran", "ally"]) {
      const notice = await seen(name, "rallycancelledinformation", (p) => p.timer_id === rallyId);
      assert.deepEqual(
        [notice.type, notice.message],
        ["RallyTimerClosed", "The rally on newcomer has been cancelled."],
      );
    }
    // The owner's troops never left: they are home under the rally's id, the one the owner's client held.
    const ownHome = await seen("veteran", "informtomemberrallytroopsretured", (p) => p.rally_id === rallyId);
    assert.equal(ownHome.timer_id, rallyId);
    // The member's troops on their way turn round where they stand, after 4 of their seconds, as a recall would.
    const turned = await seen("ally", "recallinformtouser", (p) => p.timer_id === joined.data._id);
    assert.deepEqual([turned.type, turned.total_time, turned.execution_time], ["RallyMemberRecallStart", 10, 0]);
    const share = 4 / joined.data.total_time;
    assert.deepEqual(
      [turned.x, turned.y],
      [
        Math.floor(joined.attacker_x + (joined.owner_x - joined.attacker_x) * share),
        Math.floor(joined.attacker_y + (joined.owner_y - joined.attacker_y) * share),
      ],
    );
    await seen(
      "veteran",
      "informtorallyownerwhenmemberjoin",
      (p) => p.type === "JoinTimeClosed" && p.timer_id === joined.data._id,
    );
    assert.equal(await count("veteran"), before.veteran);
    assert.ok((await count("ally")) < before.ally, "the member's troops are still on their way home");
    await advance(turned.total_time);
    assert.equal(
      (await seen("ally", "informtomemberrallytroopsretured", (p) => p.timer_id === joined.data._id)).rally_id,
      "",
    );
    assert.deepEqual({ veteran: await count("veteran"), ally: await count("ally") }, before);
    assert.equal((await get("ally", "api/auth/getallrallyinthatyouaremember")).data.length, 0);
    const again = await call(server.url, "control/rallies/cancel", { json: { rally: rallyId } });
    assert.equal(again.status, 404, "a rally is called off once");
    await advance(900);
    assert.equal(who.ally.socket.names().filter((n) => n === "rallyjuststarted").length, 1, "it never sets out");
  });
});

describe("rallies when their players are out of the alliance", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {Record<string, {token: string, userId: string, socket: Awaited<ReturnType<typeof connectRecorder>>}>} */
  const who = {};
  let allianceId = "";
  before(async () => {
    server = await startTestServer();
    for (const name of ["veteran", "ally", "new"]) {
      const player = await login(server.url, `${name}@varnholt.test`);
      who[name] = { ...player, socket: await connectRecorder(server.url, player.userId) };
    }
    for (const name of ["veteran", "ally"]) {
      await who[name].socket.socket.emitWithAck("connectwithalliance", { alliancename: "Oakenshield" });
      await call(server.url, "control/rallies/hall", { json: { user: name, level: 2 } });
    }
    allianceId = (await call(server.url, "api/auth/getownalliance", { token: who.veteran.token })).json.data._id;
  });
  after(async () => {
    for (const each of Object.values(who)) each.socket.socket.close();
    await server.close();
  });

  /** @param {number} seconds */
  const advance = (seconds) => call(server.url, "control/advance", { json: { seconds } });
  /** @param {string} name @param {string} route */
  const get = async (name, route) => (await call(server.url, route, { token: who[name].token })).json;
  /** @param {string} name @param {string} route @param {unknown} json */
  const post = async (name, route, json) => (await call(server.url, route, { token: who[name].token, json })).json;
  /** @param {string} name */
  const troops = async (name) =>
    (await get(name, "api/auth/gettrainedtroops")).data
      .filter(
        (/** @type {any} */ row) =>
          row.total_trained_troops_count >= 3 && row.troopstatisticsdata.troop_type !== "TRAPS",
      )
      .map((/** @type {any} */ row) => ({
        troop_statistics_id: row.troop_statistics_id,
        troop_trained_id: row._id,
        troop_count: 3,
      }));
  /** @param {string} name @param {string} event @param {(p: any) => boolean} [probe] */
  const seen = async (name, event, probe) => (await who[name].socket.waitFor(event, probe)).payload;
  /** @param {string} name @param {string} event @param {(p: any) => boolean} probe */
  const countOf = (name, event, probe) =>
    who[name].socket.events.filter((e) => e.event === event && probe(e.payload)).length;
  const schedule = async () => {
    const scheduled = await post("veteran", "api/auth/scheduleforrally", {
      other_user_id: who.new.userId,
      rally_start_time: 900,
      users_troops_data: await troops("veteran"),
    });
    assert.equal(scheduled.success, true, scheduled.message);
    return scheduled.data._id;
  };

  test("a member removed from the alliance takes its troops out of a waiting rally, and the rally waits on", async () => {
    const rallyId = await schedule();
    const joined = await post("ally", "api/auth/scheduleforjointherally", {
      rally_id: rallyId,
      users_troops_data: await troops("ally"),
    });
    assert.equal(joined.success, true, joined.message);
    await advance(4);
    const kicked = await post("veteran", "api/auth/kickouttoanyonefromalliance", {
      alliance_id: allianceId,
      user_id: who.ally.userId,
    });
    assert.equal(kicked.success, true, kicked.message);
    const turned = await seen("ally", "recallinformtouser", (p) => p.timer_id === joined.data._id);
    assert.deepEqual([turned.type, turned.total_time], ["RallyMemberRecallStart", 10]);
    const closed = await seen("ally", "rallycancelledinformation", (p) => p.timer_id === rallyId);
    assert.deepEqual([closed.type, closed.message], ["RallyTimerClosed", "The rally on newcomer is closed to you."]);
    await seen("veteran", "informtorallyownerwhenmemberjoin", (p) => p.type === "JoinTimeClosed");
    assert.equal(
      countOf("veteran", "rallycancelledinformation", () => true),
      0,
      "the owner's rally waits on",
    );
    assert.deepEqual((await get("ally", "api/auth/getallrallyinthatyouaremember")).data, []);
    const [own] = (await get("veteran", "api/auth/getallrallyinthatyouaremember")).data;
    assert.equal(own.allrallymembers.length, 1, "the owner's troops alone");
    await advance(turned.total_time);
    await seen("ally", "informtomemberrallytroopsretured", (p) => p.timer_id === joined.data._id);
    await call(server.url, "control/rallies/cancel", { json: { rally: rallyId } });
    await seen("veteran", "informtomemberrallytroopsretured", (p) => p.timer_id === rallyId);
  });

  test("an owner out of the alliance calls the rally off at once, for every member", async () => {
    const back = await post("ally", "api/auth/forjoinandrequestintoalliance", { alliance_id: allianceId });
    assert.equal(back.success, true, back.message);
    await who.ally.socket.socket.emitWithAck("connectwithalliance", { alliancename: "Oakenshield" });
    const rallyId = await schedule();
    await seen("ally", "rallyinformation", (p) => p.timer_id === rallyId && p.type === "RallyTimerStarted");
    // The leader's leave disbands the alliance: nobody is left in its room to hear the rally close.
    const left = await post("veteran", "api/auth/leaveanyalliance", { alliance_id: allianceId });
    assert.equal(left.success, true, left.message);
    for (const name of ["veteran", "ally"]) {
      const closed = await seen(name, "rallycancelledinformation", (p) => p.timer_id === rallyId);
      assert.deepEqual(
        [closed.type, closed.message],
        ["RallyTimerClosed", "The rally on newcomer has been cancelled."],
      );
      assert.equal(
        countOf(name, "rallycancelledinformation", (p) => p.timer_id === rallyId),
        1,
        name,
      );
    }
    await seen("veteran", "informtomemberrallytroopsretured", (p) => p.timer_id === rallyId);
    assert.deepEqual((await get("veteran", "api/auth/getallrallyinthatyouaremember")).data, []);
    await advance(900);
    assert.equal(
      countOf("veteran", "rallyjuststarted", () => true),
      0,
      "it never sets out",
    );
  });
});
