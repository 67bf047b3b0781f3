import assert from "node:assert/strict";
import { after, before, beforeEach, describe, test } from "node:test";
import { stocksOf } from "../src/resources.js";
import { kingdomOf } from "../src/kingdom.js";
import { SHORTEST_STAGE } from "../src/features/marches/march.js";
import { HERO_FREE, HERO_TAKEN } from "../src/features/marches/attacks.js";
import { SCHEDULED, SCOUT_SECONDS_PER_CELL } from "../src/features/marches/scouting.js";
import { call, connectRecorder, twoPlayerSuite } from "./support.js";

describe("marches: scouting and attacks between two players, on the server's clock", () => {
  const suite = twoPlayerSuite();

  /**
   * The payload of the first event of that name (and test) the socket has had.
   * @param {Awaited<ReturnType<typeof connectRecorder>>} socket @param {string} event
   * @param {(payload: any) => boolean} [test]
   */
  const seen = async (socket, event, test) => (await socket.waitFor(event, test)).payload;
  /** @param {number} seconds */
  const advance = (seconds) => call(suite.server.url, "control/advance", { json: { seconds } });
  /** @param {{token: string}} who @param {string} route */
  const get = async (who, route) => (await call(suite.server.url, route, { token: who.token })).json;
  /** @param {{token: string}} who */
  const army = async (who) => (await get(who, "api/auth/gettrainedtroops")).data;
  /** @param {{token: string}} who */
  const hero = async (who) => (await get(who, "api/auth/gethero")).data;
  /** @param {any[]} rows */
  const total = (rows) => rows.reduce((sum, row) => sum + row.total_trained_troops_count, 0);
  /** @param {any[]} rows @param {number} count */
  const sending = (rows, count) =>
    rows
      .filter((row) => row.total_trained_troops_count > 0 && row.troopstatisticsdata.troop_type !== "TRAPS")
      .map((row) => ({ troop_statistics_id: row.troop_statistics_id, troop_trained_id: row._id, troops_count: count }));
  /** @param {Record<string, any>} body */
  const attack = async (body) =>
    (await call(suite.server.url, "api/auth/scheduleforattacktonotheruser", { token: suite.veteran.token, json: body }))
      .json;

  test("a scout flies there, looks and flies home under one id, each stage told to both players", async () => {
    const { json } = await call(suite.server.url, "api/auth/scheduleforscoutingtonotheruser", {
      token: suite.veteran.token,
      form: { other_user_id: suite.rival.userId },
    });
    assert.equal(json.success, true);
    assert.equal(json.message, SCHEDULED);
    const id = json.data._id;
    const way = json.data.total_time;
    const cells = Math.hypot(json.attacker_x - json.defender_x, json.attacker_y - json.defender_y);
    assert.equal(way, Math.max(SHORTEST_STAGE, Math.round(cells * SCOUT_SECONDS_PER_CELL)));
    const started = await seen(suite.rivalSocket, "informtoscoutinguser", (p) => p.type === "JustStartedScounting");
    assert.equal(started.timer_id, id);
    assert.equal(started.total_time, way);
    assert.equal(started.attacker_username, "veteran");

    await advance(4);
    let [row] = (await get(suite.rival, "api/auth/getrunningscoutingdetail")).data;
    assert.deepEqual([row._id, row.state, row.execution_time, row.total_time], [id, 1, 4, way]);
    assert.equal(row.defenderuserdetail.username, "rival");

    await advance(way - 4);
    const completed = await seen(suite.veteranSocket, "informtoscoutinguser", (p) => p.type === "ScountingCompleted");
    await seen(suite.rivalSocket, "informtoscoutinguser", (p) => p.type === "ScountingCompleted");
    assert.equal(completed.timer_id, id);
    [row] = (await get(suite.veteran, "api/auth/getrunningscoutingdetail")).data;
    assert.deepEqual([row.state, row.return_time, row.total_return_time], [3, 0, way]);

    await advance(way);
    await seen(
      suite.veteranSocket,
      "informtoscoutinguser",
      (p) => p.type === "ScouterTroopReturned" && p.timer_id === id,
    );
    await seen(suite.rivalSocket, "informtoscoutinguser", (p) => p.type === "ScouterTroopReturned");
    assert.deepEqual((await get(suite.veteran, "api/auth/getrunningscoutingdetail")).data, []);
  });

  test("a march is refused for an unknown target, the sender's own castle, troops not its own or too many", async () => {
    const rows = await army(suite.veteran);
    const [first] = sending(rows, 1);
    const cases = [
      [{ other_user_id: "nobody", attackresources: [first] }, "There is nobody there to march on."],
      [{ other_user_id: suite.veteran.userId, attackresources: [first] }, "You cannot march on your own castle."],
      [{ other_user_id: suite.rival.userId, attackresources: [] }, "Select troops to march."],
      [
        { other_user_id: suite.rival.userId, attackresources: [{ ...first, troop_trained_id: "tt_x" }] },
        "These are not your troops.",
      ],
      [
        { other_user_id: suite.rival.userId, attackresources: [{ ...first, troops_count: 0 }] },
        "The number of troops is not valid.",
      ],
      [
        { other_user_id: suite.rival.userId, attackresources: [{ ...first, troops_count: 1e6 }] },
        "You do not have that many troops.",
      ],
      [
        {
          other_user_id: suite.rival.userId,
          user_hero_id: "hero_x",
          hero_stat_key: "hero_aldric",
          attackresources: [first],
        },
        "That is not your hero.",
      ],
    ];
    for (const [body, message] of cases) {
      const answer = await attack(/** @type {any} */ (body));
      assert.deepEqual([answer.success, answer.message], [false, message], JSON.stringify(body));
    }
    // A Stronghold of level 1 sends 1,000 at most.
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = suite.server.context.state.slice("buildings", () => ({}));
    const stronghold = (cities[suite.veteran.userId] ?? []).find((b) => b.building_id === "Stronghold");
    assert.ok(stronghold);
    const level = stronghold.level;
    stronghold.level = 1;
    const tooMany = await attack({ other_user_id: suite.rival.userId, attackresources: sending(rows, 260) });
    stronghold.level = level;
    assert.deepEqual([tooMany.success, tooMany.message], [false, "That is more than your march size."]);
    assert.equal(total(await army(suite.veteran)), total(rows), "nothing was taken");
  });

  test("an attack takes the troops and the hero, wins, and brings survivors, loot and the hero home", async () => {
    const before = await army(suite.veteran);
    const own = await hero(suite.veteran);
    const body = {
      other_user_id: suite.rival.userId,
      user_hero_id: own._id,
      hero_stat_key: own.herostatdata.stats_key,
      attackresources: sending(before, 390),
    };
    const reply = await attack(body);
    assert.equal(reply.success, true, reply.message);
    const id = reply.data._id;
    assert.equal(reply.attacker_hero_stat_key, own.herostatdata.stats_key);
    assert.ok(reply.total_time >= SHORTEST_STAGE);
    assert.equal(total(await army(suite.veteran)), total(before) - 1560);
    assert.equal((await hero(suite.veteran)).state, 5, "the hero is away");
    const coming = await seen(suite.rivalSocket, "informtodefenderonattack");
    assert.deepEqual([coming.timer_id, coming.attack_in_time, coming.type], [id, reply.total_time, "SoloAttack"]);
    assert.equal(coming.attacker_troops_data.length, 4);

    // Both castles' elements list the march, going.
    const kingdom = kingdomOf(suite.server.context.state);
    assert.ok(kingdom.marchesTouching(reply.defender_x, reply.defender_y).some((m) => m.id === id && m.state === 1));
    const [attackRow] = (await get(suite.rival, "api/auth/getattackeddata")).data;
    assert.deepEqual([attackRow._id, attackRow.state, attackRow.attacker_id], [id, 1, suite.veteran.userId]);

    const rivalFood = stocksOf(suite.server.context.state, suite.rival.userId).food;
    await advance(reply.total_time);
    const won = await seen(suite.veteranSocket, "informtoattacker", (p) => p.timer_id === id);
    const told = await seen(suite.rivalSocket, "informtodefender", (p) => p.timer_id === id);
    assert.deepEqual([won.winner, won.return_troop, won.return_time], ["Attacker", 1, reply.total_time]);
    assert.equal(told.message, "You lost the battle against veteran.");
    const rivalHero = await hero(suite.rival);
    assert.equal(won.defender_hero_stat_key, rivalHero.herostatdata.stats_key, "the rival's hero comes as a captive");
    assert.equal(told.defender_hero_stat_key, won.defender_hero_stat_key);
    assert.equal(rivalHero.state, 2, "held in the veteran's prison");
    assert.ok(stocksOf(suite.server.context.state, suite.rival.userId).food < rivalFood, "the rival was plundered");
    /** @type {{list: any[]}} */
    const reports = suite.server.context.state.slice("attackReports", () => ({ list: [] }));
    assert.deepEqual(
      reports.list
        .slice(-1)
        .map((r) => [r.attacker_id, r.defender_id, r.winner, r.attacker_hero_status, r.defender_hero_status]),
      [[suite.veteran.userId, suite.rival.userId, "Attacker", HERO_FREE, HERO_TAKEN]],
      "the battle is written down for both players' reports, with what became of each hero",
    );
    const [homeward] = (await get(suite.veteran, "api/auth/getattackeddata")).data;
    assert.deepEqual([homeward.state, homeward.return_time, homeward.total_return_time], [3, 0, reply.total_time]);

    const food = stocksOf(suite.server.context.state, suite.veteran.userId).food;
    await advance(reply.total_time);
    await seen(suite.veteranSocket, "informtoattackeraftertroopreturned", (p) => p.timer_id === id);
    await seen(suite.rivalSocket, "informtodefenderaftertroopreturned", (p) => p.timer_id === id);
    const home = total(await army(suite.veteran));
    assert.ok(home > total(before) - 1560 && home <= total(before), `survivors home: ${home}`);
    assert.ok(stocksOf(suite.server.context.state, suite.veteran.userId).food > food, "the loot is home");
    assert.equal((await hero(suite.veteran)).state, 1, "the hero is home");
    assert.deepEqual((await get(suite.veteran, "api/auth/getattackeddata")).data, []);
  });

  test("a beaten army without a hero is lost; with one the hero walks home alone", async () => {
    for (const withHero of [false, true]) {
      const own = await hero(suite.veteran);
      const reply = await attack({
        other_user_id: "castle_torvald",
        user_hero_id: withHero ? own._id : "",
        hero_stat_key: withHero ? own.herostatdata.stats_key : "",
        attackresources: sending(await army(suite.veteran), 5),
      });
      assert.equal(reply.success, true, reply.message);
      await advance(reply.total_time);
      const lost = await seen(suite.veteranSocket, "informtoattacker", (p) => p.timer_id === reply.data._id);
      assert.deepEqual([lost.winner, lost.return_troop], ["Defender", withHero ? 1 : 0], `hero: ${withHero}`);
      if (withHero) {
        await advance(reply.total_time);
        await seen(suite.veteranSocket, "informtoattackeraftertroopreturned", (p) => p.timer_id === reply.data._id);
        assert.equal((await hero(suite.veteran)).state, 1);
      }
      assert.deepEqual((await get(suite.veteran, "api/auth/getattackeddata")).data, []);
    }
  });

  test("a shield on the target turns the army back unhurt; the attacker's own shield breaks when it attacks", async () => {
    const kingdom = kingdomOf(suite.server.context.state);
    kingdom.setFlags(suite.rival.userId, { shield: 1 });
    kingdom.setFlags(suite.veteran.userId, { shield: 1 });
    const before = total(await army(suite.veteran));
    const reply = await attack({
      other_user_id: suite.rival.userId,
      attackresources: sending(await army(suite.veteran), 10),
    });
    assert.equal(reply.success, true, reply.message);
    await seen(suite.veteranSocket, "informedtoowneraboutpeacesheildwhenitsoff");
    assert.equal(kingdom.flagsOf(suite.veteran.userId).shield, 0);
    await advance(reply.total_time);
    const turned = await seen(suite.veteranSocket, "informtoattacker", (p) => p.timer_id === reply.data._id);
    assert.deepEqual([turned.winner, turned.return_troop], ["Failed_Due_to_Defender_peace_sheild_on", 1]);
    await advance(reply.total_time);
    await seen(suite.veteranSocket, "informtoattackeraftertroopreturned", (p) => p.timer_id === reply.data._id);
    assert.equal(total(await army(suite.veteran)), before);
    kingdom.setFlags(suite.rival.userId, { shield: 0 });
  });

  test("a rival attacks and scouts the player on command", async () => {
    const attacked = await call(suite.server.url, "control/marches/attack", {
      json: { from: "rival", to: "veteran", share: 0.1 },
    });
    assert.equal(attacked.json.success, true, attacked.json.message);
    const coming = await seen(suite.veteranSocket, "informtodefenderonattack");
    assert.equal(coming.timer_id, attacked.json.timer_id);
    const scouted = await call(suite.server.url, "control/marches/scout", { json: { from: "rival", to: "veteran" } });
    assert.equal(scouted.json.success, false, "one march slot is in use");
    await advance(attacked.json.total_time);
    const beaten = await seen(suite.veteranSocket, "informtodefender");
    assert.deepEqual([beaten.winner, beaten.return_troop], ["Defender", 0], "a tenth of the rival's army falls");
    const again = await call(suite.server.url, "control/marches/scout", { json: { from: "rival", to: "veteran" } });
    assert.equal(again.json.success, true, again.json.message);
    await seen(suite.veteranSocket, "informtoscoutinguser", (p) => p.type === "JustStartedScounting");
  });

  test("a march whose target moves is re-aimed at the new cell, and both players are told", async () => {
    const reply = await attack({
      other_user_id: suite.rival.userId,
      attackresources: sending(await army(suite.veteran), 5),
    });
    assert.equal(reply.success, true, reply.message);
    await advance(2);
    const kingdom = kingdomOf(suite.server.context.state);
    const cell = { x: reply.defender_x + 6, y: reply.defender_y + 8 };
    kingdom.moveCastle(suite.rival.userId, cell.x, cell.y);
    const notice = await seen(suite.veteranSocket, "onteleportation", (p) => p.timer_id === reply.data._id);
    await seen(suite.rivalSocket, "onteleportation", (p) => p.timer_id === reply.data._id);
    assert.deepEqual(
      [notice.defender_x, notice.defender_y, notice.type, notice.execution_time],
      [cell.x, cell.y, "SoloAttackMarch", 2],
    );
    assert.ok(notice.total_time > reply.total_time, "a longer way");
    const [row] = (await get(suite.veteran, "api/auth/getattackeddata")).data;
    assert.deepEqual(
      [row.defenderkingdomview.center_x, row.execution_time, row.total_time],
      [cell.x, 2, notice.total_time],
    );
    await advance(notice.total_time - 2);
    await seen(
      suite.veteranSocket,
      "informtoattacker",
      (p) => p.timer_id === reply.data._id && p.defender_x === cell.x,
    );
    await advance(notice.total_time + 1);
    kingdom.moveCastle(suite.rival.userId, reply.defender_x, reply.defender_y);
  });
});
