import { ok, refuse, requirePlayer } from "../../answers.js";
import { buildingTable } from "../../statics/buildings.js";
import { troopTable } from "../../statics/troops.js";
import { Alliances } from "../alliance/alliances.js";
import { cityPlots } from "../buildings.js";
import { breakShield } from "../peace_shield.js";
import { ATTACK_COMING, ATTACK_SECONDS_PER_CELL, HOME_FOR_DEFENDER, WAR_OVER_FOR_DEFENDER } from "./attacks.js";
import { HERO_AT_HOME, HERO_AWAY, NOT_YOURSELF, NO_SLOT, NO_SUCH_TARGET, RETURNING, marchEngineOf } from "./march.js";

export const name = "rallies";

/** The rally pushes. */
export const RALLY_IN_ALLIANCE = "rallyinformation";
export const RALLY_SET_OUT = "rallyjuststarted";
export const RALLY_BATTLE_OVER = "informtomemberaftercompletetherallyattack";
export const MEMBER_JOINING = "informtorallyownerwhenmemberjoin";
export const MEMBER_ARRIVED = "informtorallymember";
export const MEMBER_HOME = "informtomemberrallytroopsretured";

/** A rally's `state` and a member's, as the client reads them. */
export const RALLY_WAITING = 1;
export const RALLY_MARCHING = 4;
export const RALLY_AT_TARGET = 5;
export const MEMBER_GOING = 1;
export const MEMBER_AT_OWNER = 2;
export const MEMBER_RETURNING = 3;

/** The start countdown's bounds, seconds. */
export const SHORTEST_START = 300;
export const LONGEST_START = 28800;

export const NO_ALLIANCE_TEXT = "Join an alliance before you start to rally";
export const NO_HALL = "Build a hall of war first to start rally";
export const OWN_MEMBER = "That is your alliance member please dont be so cruel";
export const BAD_START = `A rally starts in ${SHORTEST_START} to ${LONGEST_START} seconds.`;
export const NO_RALLY = "This rally is no longer open to join.";
export const OTHER_ALLIANCE = "This rally belongs to another alliance.";
export const OWN_RALLY = "You lead this rally.";
export const JOINED_ALREADY = "You have joined this rally already.";
export const TOO_LATE = "Your troops would not reach the rally before it sets out.";
const SCHEDULED = "Successfully scheduled!";

const COUNTDOWN = "RallyCountdown";
const RALLY = "rally";
const MEMBER = "rallyjoin";
const TO_OWNER = "toOwner";
const MARCHING = "marching";
const HOMEWARD = "homeward";
/** The share of a side's troops a battle costs it, as a single attack's. */
const LOSER_LOSS = 1;
const WINNER_LOSS = 0.5;

/**
 * @typedef {Object} Rally
 * @property {string} id Also the id of its countdown and of its march.
 * @property {string} owner
 * @property {string} target
 * @property {string} alliance_id
 * @property {string} alliance_name
 * @property {number} rally_start_time Seconds of the countdown.
 * @property {number} state RALLY_WAITING, RALLY_MARCHING or RALLY_AT_TARGET.
 * @property {number} march_time_for_attack Seconds of the march on the target, 0 before it sets out.
 * @property {string[]} members The member marches' ids, the owner's first.
 * @property {string} Created_date
 */

/**
 * Rallies: an alliance member schedules one on another player's castle with a countdown; the others send troops
 * to the owner's castle meanwhile; when the countdown ends the joined army marches on the target, fights as one,
 * and each member's troops go home on their own. Each member's troops are a march of their own under their own
 * id; the rally's countdown and its march share the rally's id. The alliance hears when a rally opens and closes
 * (before the army sets out, so that the members' list entries are gone when their march comes), the owner of
 * each member's troops coming, and the target of the army as of any attack, each member's way home included.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, timers, sockets, clock, control, players, log } = context;
  const engine = marchEngineOf(context);
  const alliances = new Alliances(state, sockets);
  /** @type {{list: Rally[]}} */
  const saved = state.slice("rallies", () => ({ list: [] }));
  const kinds = troopTable().data;

  /** @param {string} id */
  const rallyOf = (id) => saved.list.find((rally) => rally.id === id);
  /** @param {Rally} rally */
  const membersOf = (rally) => rally.members.map((id) => engine.get(id)).filter((march) => march !== undefined);
  /** @param {import("./march.js").MarchRecord} march */
  const memberState = (march) => Number(march.result.memberState ?? MEMBER_GOING);
  /** @param {import("./march.js").MarchTroop[]} troops @param {"attack_power" | "defense_power"} column */
  const powerOf = (troops, column) =>
    troops.reduce(
      (sum, troop) => sum + troop.troop_count * (kinds.find((k) => k._id === troop.troop_statistics_id)?.[column] ?? 0),
      0,
    );
  /** @param {string} playerId */
  const garrisonOf = (playerId) => {
    /** @type {Record<string, Record<string, {_id: string, count: number}>>} */
    const armies = state.slice("troops", () => ({}));
    return Object.entries(armies[playerId] ?? {}).map(([id, owned]) => ({
      troop_statistics_id: id,
      troop_trained_id: owned._id,
      troop_count: owned.count,
    }));
  };
  /** @param {string} playerId */
  const hallLevel = (playerId) => {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = state.slice("buildings", () => ({}));
    return (cities[playerId] ?? []).find((b) => b.building_id === "HallOfWar")?.level ?? 0;
  };
  /** @param {string} playerId */
  const tagOf = (playerId) => alliances.of(playerId)?.tag ?? "";
  /** Seconds of the countdown already run. @param {Rally} rally */
  const countdownRun = (rally) => {
    const timer = timers.get(rally.id);
    return timer ? Math.min(rally.rally_start_time, timers.executed(timer)) : rally.rally_start_time;
  };

  /** A member march's troops, hero and home, as the pushes and lists tell them. @param {import("./march.js").MarchRecord} march */
  const homeOf = (march) => /** @type {{x: number, y: number}} */ (march.result.home ?? march.from);

  /**
   * The rally's march on its way or over: the rally's own record in the list, its times from the engine.
   * @param {Rally} rally
   */
  const marchTimes = (rally) => {
    const march = engine.get(rally.id);
    return {
      march_time_for_attack: rally.march_time_for_attack,
      march_execution_time: march ? engine.executed(march) : rally.march_time_for_attack,
    };
  };

  engine.nameMarches(RALLY, "RallyAttackMarch");
  engine.nameMarches(MEMBER, "MarchToJoinRally");

  // The target moved while the army was on its way: the engine re-aims the march and tells the owner and the
  // target; the other members march with it, and hear of it too.
  engine.kingdom.moveListeners.push((playerId) => {
    for (const rally of saved.list) {
      const march = engine.get(rally.id);
      if (rally.target !== playerId || rally.state !== RALLY_MARCHING || !march) continue;
      rally.march_time_for_attack = march.total_time;
      const notice = {
        timer_id: march.id,
        attacker_id: march.owner,
        defender_id: march.target,
        defender_x: march.to.x,
        defender_y: march.to.y,
        state: march.state,
        type: "RallyAttackMarch",
        total_time: march.total_time,
        execution_time: engine.executed(march),
      };
      for (const member of membersOf(rally)) {
        if (member.owner !== rally.owner) sockets.push(member.owner, "onteleportation", notice);
      }
    }
  });

  /**
   * What the alliance reads of a rally opening or closing.
   * @param {Rally} rally @param {"RallyTimerStarted" | "RallyTimerClosed"} type @param {string} message
   */
  const allianceNotice = (rally, type, message) => {
    const cell = engine.cellOf(rally.owner);
    sockets.pushToAlliance(rally.alliance_name, RALLY_IN_ALLIANCE, {
      user_id: rally.owner,
      target_user_id: rally.target,
      message,
      alliance_name: rally.alliance_name,
      alliance_id: rally.alliance_id,
      rally_id: rally.id,
      rally_start_time: rally.rally_start_time,
      type,
      owner_x: cell.x,
      owner_y: cell.y,
      owner_username: engine.nameOf(rally.owner),
      defender_username: engine.nameOf(rally.target),
      timer_id: rally.id,
    });
  };

  /**
   * Tells the owner of a member's troops on their way, or there.
   * @param {Rally} rally @param {import("./march.js").MarchRecord} march @param {"JoinTimeStarted" | "JoinTimeClosed"} type
   */
  const ownerNotice = (rally, march, type) => {
    const home = homeOf(march);
    const owner = engine.cellOf(rally.owner);
    sockets.push(rally.owner, MEMBER_JOINING, {
      message: "",
      user_id: march.owner,
      owner_id: rally.owner,
      rally_id: rally.id,
      rally_member_id: march.id,
      type,
      member_x: home.x,
      member_y: home.y,
      owner_x: owner.x,
      owner_y: owner.y,
      total_time: march.total_time,
      member_username: engine.nameOf(march.owner),
      timer_id: march.id,
    });
  };

  /** A member's troops are home, or turned back before the rally set out. @param {import("./march.js").MarchRecord} march */
  const memberHome = (march) => {
    const rally = rallyOf(String(march.result.rally ?? ""));
    engine.bringTroops(march.owner, march.troops);
    if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
    engine.end(march);
    sockets.push(march.owner, MEMBER_HOME, {
      message: "Your rally troops are home.",
      user_id: march.owner,
      rally_member_id: march.id,
      rally_id: rally?.id ?? "",
      type: "RallyTroopsReturned",
      timer_id: march.id,
    });
    if (!rally) return;
    if (rally.state === RALLY_WAITING) {
      rally.members = rally.members.filter((id) => id !== march.id);
      ownerNotice(rally, march, "JoinTimeClosed");
    } else {
      sockets.push(rally.target, HOME_FOR_DEFENDER, { type: "RallyAttack", timer_id: march.id, message: "" });
    }
    if (rally.state === RALLY_AT_TARGET && membersOf(rally).length === 0) {
      saved.list = saved.list.filter((each) => each !== rally);
    }
    state.changed();
  };

  engine.onStageEnd(MEMBER, (march) => {
    if (march.stage !== TO_OWNER) return memberHome(march);
    const rally = rallyOf(String(march.result.rally ?? ""));
    if (!rally) return memberHome(march);
    march.result.memberState = MEMBER_AT_OWNER;
    march.held = true;
    state.changed();
    engine.kingdom.changed();
    sockets.push(march.owner, MEMBER_ARRIVED, {
      message: "",
      user_id: march.owner,
      rally_id: rally.id,
      rally_member_id: march.id,
      type: "ReachedRallyBase",
      total_time: march.total_time,
      owner_name: engine.nameOf(rally.owner),
      timer_id: march.id,
    });
    ownerNotice(rally, march, "JoinTimeClosed");
  });

  /** The countdown is over: the alliance hears that the rally closed, then the army sets out. @param {Rally} rally */
  const setOut = (rally) => {
    const target = engine.targetOf(rally.target);
    for (const march of membersOf(rally)) {
      if (memberState(march) === MEMBER_GOING) engine.next(march, { stage: HOMEWARD, state: RETURNING, seconds: 1 });
    }
    allianceNotice(rally, "RallyTimerClosed", `The rally on ${engine.nameOf(rally.target)} sets out.`);
    const joined = membersOf(rally).filter((march) => memberState(march) === MEMBER_AT_OWNER);
    const owner = joined.find((march) => march.owner === rally.owner);
    if (!target || !owner) {
      log.warn(`rally ${rally.id} has no target or owner left; its troops go home`);
      for (const march of joined) engine.next(march, { stage: HOMEWARD, state: RETURNING, seconds: 1 });
      saved.list = saved.list.filter((each) => each !== rally);
      state.changed();
      return;
    }
    const from = engine.cellOf(rally.owner);
    const troops = joined.flatMap((march) => march.troops);
    const march = engine.start(
      {
        family: RALLY,
        owner: rally.owner,
        target: rally.target,
        from,
        to: target.cell,
        troops,
        hero: owner.hero,
        stage: MARCHING,
      },
      engine.travelSeconds(from, target.cell, ATTACK_SECONDS_PER_CELL),
      rally.id,
    );
    rally.state = RALLY_MARCHING;
    rally.march_time_for_attack = march.total_time;
    state.changed();
    for (const member of joined) {
      sockets.push(member.owner, RALLY_SET_OUT, {
        user_id: rally.owner,
        member_user_id: member.owner,
        target_user_id: rally.target,
        defender_username: target.name,
        message: "",
        alliance_name: rally.alliance_name,
        alliance_id: rally.alliance_id,
        rally_id: rally.id,
        attacker_x: from.x,
        attacker_y: from.y,
        defender_x: target.cell.x,
        defender_y: target.cell.y,
        march_time_for_attack: march.total_time,
        total_return_time: march.total_time,
        timer_id: rally.id,
        attacker_hero_stat_key: owner.hero?.stats_key ?? "",
      });
    }
    if (target.player) {
      sockets.push(rally.target, ATTACK_COMING, {
        message: "",
        timer_id: rally.id,
        attack_in_time: march.total_time,
        user_attack_id: rally.id,
        return_time: 0,
        attacker_x: from.x,
        attacker_y: from.y,
        defender_x: target.cell.x,
        defender_y: target.cell.y,
        attacker_username: engine.nameOf(rally.owner),
        defender_username: target.name,
        type: "RallyAttack",
        other_user_hero_id: owner.hero?.hero_id ?? "",
        attacker_hero_stat_key: owner.hero?.stats_key ?? "",
        attacker_hero_level: owner.hero?.level ?? 0,
        attacker_hero_name: owner.hero?.hero_name ?? "",
        alliance_name: rally.alliance_name,
        alliance_tag: tagOf(rally.owner),
        attacker_troops_data: troops,
      });
    }
  };
  timers.onComplete(COUNTDOWN, (timer) => {
    const rally = rallyOf(timer.id);
    if (rally) setOut(rally);
  });

  // The army is at the target: one battle for all, each member's survivors home on their own.
  engine.onStageEnd(RALLY, (march) => {
    const rally = rallyOf(march.id);
    engine.end(march);
    if (!rally) return;
    const target = engine.targetOf(rally.target);
    const joined = membersOf(rally);
    const shielded = Boolean(engine.kingdom.flagsOf(rally.target).shield);
    const attack = powerOf(march.troops, "attack_power");
    const defence = target?.player ? powerOf(garrisonOf(rally.target), "defense_power") : 0;
    const winner = shielded ? "Failed_Due_to_Defender_peace_sheild_on" : attack >= defence ? "Attacker" : "Defender";
    const attackerShare = shielded
      ? 0
      : winner === "Defender"
        ? LOSER_LOSS
        : WINNER_LOSS * (defence / Math.max(1, attack));
    if (!shielded && target?.player) {
      const defenderShare = winner === "Attacker" ? WINNER_LOSS : WINNER_LOSS * (attack / Math.max(1, defence));
      for (const troop of garrisonOf(rally.target)) {
        const lost = Math.floor(troop.troop_count * Math.min(1, defenderShare));
        if (lost > 0) engine.takeTroops(rally.target, [{ ...troop, troop_count: lost }]);
      }
    }
    rally.state = RALLY_AT_TARGET;
    const defenderName = target?.name ?? "";
    const cell = target?.cell ?? march.to;
    const words = shielded
      ? `${defenderName} is under a peace shield; the rally turns back.`
      : winner === "Attacker"
        ? `The rally won the battle against ${defenderName}.`
        : `The rally lost the battle against ${defenderName}.`;
    /** @type {Array<Record<string, any>>} */
    const memberData = [];
    for (const member of joined) {
      member.troops = member.troops
        .map((t) => ({ ...t, troop_count: t.troop_count - Math.floor(t.troop_count * Math.min(1, attackerShare)) }))
        .filter((t) => t.troop_count > 0);
      const returnTroop = member.troops.length > 0 || member.hero !== null ? 1 : 0;
      const home = homeOf(member);
      member.held = false;
      member.to = { ...cell };
      member.result.memberState = MEMBER_RETURNING;
      if (returnTroop === 1) {
        engine.next(member, {
          stage: HOMEWARD,
          state: RETURNING,
          seconds: engine.travelSeconds(cell, home, ATTACK_SECONDS_PER_CELL),
        });
      }
      sockets.push(member.owner, RALLY_BATTLE_OVER, {
        return_troop: returnTroop,
        user_id: member.owner,
        rally_member_id: member.id,
        target_user_id: rally.target,
        message: words,
        rally_id: rally.id,
        member_x: home.x,
        member_y: home.y,
        defender_x: cell.x,
        defender_y: cell.y,
        total_return_time: member.total_return_time,
        defender_username: defenderName,
        timer_id: member.id,
        rally_timer_id: rally.id,
        attacker_hero_stat_key: member.hero?.stats_key ?? "",
        defender_hero_stat_key: "",
      });
      memberData.push({
        return_troop: returnTroop,
        member_x: home.x,
        member_y: home.y,
        timer_id: member.id,
        total_return_time: member.total_return_time,
        member_username: engine.nameOf(member.owner),
        defender_hero_stat_key: "",
      });
      if (returnTroop === 0) {
        engine.end(member);
        rally.members = rally.members.filter((id) => id !== member.id);
      }
    }
    if (target?.player) {
      const ownerHero = joined.find((m) => m.owner === rally.owner)?.hero;
      sockets.push(rally.target, WAR_OVER_FOR_DEFENDER, {
        message: words,
        type: "RallyAttack",
        winner,
        timer_id: rally.id,
        total_time: 0,
        return_time: 0,
        attacker_x: march.from.x,
        attacker_y: march.from.y,
        defender_x: cell.x,
        defender_y: cell.y,
        attacker_username: engine.nameOf(rally.owner),
        defender_username: defenderName,
        return_troop: memberData.some((m) => m.return_troop === 1) ? 1 : 0,
        attacker_hero_stat_key: ownerHero?.stats_key ?? "",
        defender_hero_stat_key: "",
        member_data: memberData,
      });
    }
    if (membersOf(rally).length === 0) saved.list = saved.list.filter((each) => each !== rally);
    state.changed();
  });

  /**
   * Schedules a rally of the player's, or answers why not.
   * @param {string} playerId @param {Record<string, any>} body A RallyAttack.
   * @returns {{rally: Rally} | {refusal: string}}
   */
  const schedule = (playerId, body) => {
    const alliance = alliances.of(playerId);
    if (!alliance) return { refusal: NO_ALLIANCE_TEXT };
    if (hallLevel(playerId) < 1) return { refusal: NO_HALL };
    const target = engine.targetOf(body?.other_user_id);
    if (!target) return { refusal: NO_SUCH_TARGET };
    if (target.id === playerId) return { refusal: NOT_YOURSELF };
    if (alliances.memberOf(alliance, target.id)) return { refusal: OWN_MEMBER };
    const seconds = body?.rally_start_time;
    if (!Number.isInteger(seconds) || seconds < SHORTEST_START || seconds > LONGEST_START)
      return { refusal: BAD_START };
    if (engine.list().filter((m) => m.owner === playerId).length >= engine.marchSlots(playerId)) {
      return { refusal: NO_SLOT };
    }
    const checked = engine.checkTroops(playerId, body?.users_troops_data, "troop_count");
    if ("refusal" in checked) return checked;
    const hero = engine.checkHero(playerId, body?.user_hero_id, body?.hero_stat_key);
    if ("refusal" in hero) return hero;
    breakShield({ state, timers, sockets }, playerId);
    engine.takeTroops(playerId, checked.troops);
    if (hero.hero) engine.setHeroState(playerId, HERO_AWAY);
    /** @type {Rally} */
    const rally = {
      id: state.nextId("rl"),
      owner: playerId,
      target: target.id,
      alliance_id: alliance._id,
      alliance_name: alliance.alliance_name,
      rally_start_time: seconds,
      state: RALLY_WAITING,
      march_time_for_attack: 0,
      members: [],
      Created_date: new Date(clock.now()).toISOString(),
    };
    // The owner's own troops wait at home with the rally, a member already there.
    const home = engine.cellOf(playerId);
    const own = engine.start(
      {
        family: MEMBER,
        owner: playerId,
        target: playerId,
        from: home,
        to: home,
        troops: checked.troops,
        hero: hero.hero,
        stage: TO_OWNER,
      },
      1,
    );
    timers.cancel(own.id);
    own.held = true;
    own.result = { rally: rally.id, role: "owner", memberState: MEMBER_AT_OWNER, home };
    rally.members.push(own.id);
    saved.list.push(rally);
    timers.add({ kind: COUNTDOWN, owner: playerId, seconds, id: rally.id });
    state.changed();
    allianceNotice(rally, "RallyTimerStarted", `${engine.nameOf(playerId)} has scheduled a rally on ${target.name}.`);
    return { rally };
  };

  /**
   * Sends the player's troops to a rally of the alliance, or answers why not.
   * @param {string} playerId @param {Record<string, any>} body A JoinRallyAttack.
   * @returns {{march: import("./march.js").MarchRecord, rally: Rally} | {refusal: string}}
   */
  const join = (playerId, body) => {
    const rally = rallyOf(typeof body?.rally_id === "string" ? body.rally_id : "");
    if (!rally || rally.state !== RALLY_WAITING) return { refusal: NO_RALLY };
    if (alliances.of(playerId)?._id !== rally.alliance_id) return { refusal: OTHER_ALLIANCE };
    if (rally.owner === playerId) return { refusal: OWN_RALLY };
    if (membersOf(rally).some((march) => march.owner === playerId)) return { refusal: JOINED_ALREADY };
    if (engine.list().filter((m) => m.owner === playerId).length >= engine.marchSlots(playerId)) {
      return { refusal: NO_SLOT };
    }
    const checked = engine.checkTroops(playerId, body?.users_troops_data, "troop_count");
    if ("refusal" in checked) return checked;
    const home = engine.cellOf(playerId);
    const owner = engine.cellOf(rally.owner);
    const seconds = engine.travelSeconds(home, owner, ATTACK_SECONDS_PER_CELL);
    if (seconds >= rally.rally_start_time - countdownRun(rally)) return { refusal: TOO_LATE };
    engine.takeTroops(playerId, checked.troops);
    const march = engine.start(
      {
        family: MEMBER,
        owner: playerId,
        target: rally.owner,
        from: home,
        to: owner,
        troops: checked.troops,
        hero: null,
        stage: TO_OWNER,
      },
      seconds,
    );
    march.result = { rally: rally.id, role: "member", memberState: MEMBER_GOING, home };
    rally.members.push(march.id);
    state.changed();
    ownerNotice(rally, march, "JoinTimeStarted");
    return { march, rally };
  };

  app.post("/api/auth/scheduleforrally", (req, res) => {
    const player = requirePlayer(req);
    const sent = schedule(player.id, req.body ?? {});
    if ("refusal" in sent) return refuse(res, sent.refusal);
    const { rally } = sent;
    ok(res, {
      message: SCHEDULED,
      data: {
        rally_start_time: rally.rally_start_time,
        march_time_for_attack: 0,
        march_execution_time: 0,
        execution_time: 0,
        state: rally.state,
        Created_date: rally.Created_date,
        _id: rally.id,
        user_id: rally.owner,
        other_user_id: rally.target,
        kingdom_view_id: `kv_castle_${rally.owner}`,
        other_kingdom_view_id: `kv_castle_${rally.target}`,
        alliance_id: rally.alliance_id,
        __v: 0,
      },
    });
  });

  app.post("/api/auth/scheduleforjointherally", (req, res) => {
    const player = requirePlayer(req);
    const sent = join(player.id, req.body ?? {});
    if ("refusal" in sent) return refuse(res, sent.refusal);
    const { march, rally } = sent;
    const target = engine.targetOf(rally.target);
    ok(res, {
      message: SCHEDULED,
      data: {
        _id: march.id,
        user_id: march.owner,
        rally_id: rally.id,
        total_time: march.total_time,
        execution_time: 0,
        total_return_time: 0,
        return_time: 0,
        kingdom_view_id: `kv_castle_${march.owner}`,
        other_kingdom_view_id: `kv_castle_${rally.owner}`,
        defender_kingdom_view_id: `kv_castle_${rally.target}`,
        member_type: "member",
        state: String(MEMBER_GOING),
        Created_date: march.Created_date,
      },
      attacker_x: march.from.x,
      attacker_y: march.from.y,
      owner_x: march.to.x,
      owner_y: march.to.y,
      defender_x: target?.cell.x ?? 0,
      defender_y: target?.cell.y ?? 0,
      owner_username: engine.nameOf(rally.owner),
    });
  });

  /** @param {Rally} rally */
  const heroDetails = (rally) => {
    const hero = engine.get(rally.members[0] ?? "")?.hero;
    return {
      level: hero?.level ?? 0,
      hero_stat_id: "",
      herostatdata: {
        stats_key: hero?.stats_key ?? "",
        hero_name: hero?.hero_name ?? "",
        hero_level: hero?.level ?? 0,
      },
    };
  };
  /** @param {{x: number, y: number}} cell */
  const centre = (cell) => ({ center_x: cell.x, center_y: cell.y });
  /** One member as the lists tell it. @param {Rally} rally @param {import("./march.js").MarchRecord} march */
  const memberRecord = (rally, march) => {
    const going = memberState(march) === MEMBER_GOING;
    const returning = memberState(march) === MEMBER_RETURNING;
    const target = engine.targetOf(rally.target);
    return {
      _id: march.id,
      total_time: march.total_time,
      execution_time: going ? engine.executed(march) : march.total_time,
      total_return_time: march.total_return_time,
      return_time: returning ? engine.executed(march) : 0,
      member_type: march.result.role ?? "member",
      state: memberState(march),
      user_id: march.owner,
      rally_id: rally.id,
      defender_hero_stat_key: "",
      recall_xy: march.recall_xy,
      memberdetails: { _id: march.owner, username: engine.nameOf(march.owner) },
      memberkingdomdata: centre(homeOf(march)),
      ownerkingdomdata: centre(engine.cellOf(rally.owner)),
      targetkingdomdata: centre(target?.cell ?? { x: 0, y: 0 }),
    };
  };
  /** @param {Rally} rally */
  const rallyRecord = (rally) => ({
    _id: rally.id,
    rally_start_time: rally.rally_start_time,
    ...marchTimes(rally),
    execution_time: countdownRun(rally),
    state: rally.state,
    Created_date: rally.Created_date,
    user_id: rally.owner,
    other_user_id: rally.target,
    alliance_id: rally.alliance_id,
    __v: 0,
    ownerdetails: { _id: rally.owner, username: engine.nameOf(rally.owner) },
    targetuserdetails: { _id: rally.target, username: engine.nameOf(rally.target) },
    userherodetails: heroDetails(rally),
  });

  app.get("/api/auth/getallrally", (req, res) => {
    const player = requirePlayer(req);
    const wanted = typeof req.query.alliance_id === "string" ? req.query.alliance_id : "";
    const alliance = alliances.of(player.id);
    if (!alliance || alliance._id !== wanted) return ok(res, { data: [] });
    const data = saved.list
      .filter((rally) => rally.alliance_id === alliance._id && rally.state === RALLY_WAITING)
      .map((rally) => ({
        ...rallyRecord(rally),
        ownerkingdomdata: centre(engine.cellOf(rally.owner)),
        rallymembersdata: [],
      }));
    ok(res, { data });
  });

  // Each rally the player takes part in, with the player's own member record first.
  app.get("/api/auth/getallrallyinthatyouaremember", (req, res) => {
    const player = requirePlayer(req);
    const data = [];
    for (const rally of saved.list) {
      const members = membersOf(rally);
      const own = members.find((march) => march.owner === player.id);
      if (!own) continue;
      const ordered = [own, ...members.filter((march) => march !== own)];
      data.push({
        _id: own.id,
        user_id: player.id,
        rally_id: rally.id,
        member_type: own.result.role ?? "member",
        state: memberState(own),
        rallydata: rallyRecord(rally),
        allrallymembers: ordered.map((march) => memberRecord(rally, march)),
      });
    }
    ok(res, { data });
  });

  app.get("/api/auth/getongoingrallyonme", (req, res) => {
    const player = requirePlayer(req);
    const data = saved.list
      .filter((rally) => rally.target === player.id && rally.state !== RALLY_WAITING)
      .map((rally) => {
        const members = membersOf(rally);
        return {
          ...rallyRecord(rally),
          user_hero_id: engine.get(rally.members[0] ?? "")?.hero?.hero_id ?? "",
          alliance_tag: tagOf(rally.owner),
          alliance_name: rally.alliance_name,
          rallyownerdetail: { username: engine.nameOf(rally.owner) },
          ownerkingdomdata: centre(engine.cellOf(rally.owner)),
          targetkingdomdata: centre(engine.cellOf(rally.target)),
          userrallytroopsdata: members.flatMap((march) => march.troops),
          allrallymembers: members.map((march) => memberRecord(rally, march)),
        };
      });
    ok(res, { data });
  });

  if (!control) return;
  /**
   * What a player would send from the set-out screen: `share` of each kind at home, within the march size.
   * @param {string} playerId @param {unknown} share
   */
  const troopsOf = (playerId, share) => {
    const part = typeof share === "number" ? Math.min(1, Math.max(0, share)) : 1;
    let room = engine.marchSize(playerId);
    return garrisonOf(playerId)
      .filter((troop) => kinds.find((k) => k._id === troop.troop_statistics_id)?.troop_type !== "TRAPS")
      .map((troop) => {
        const count = Math.min(room, Math.floor(troop.troop_count * part));
        room -= count;
        return { ...troop, troop_count: count };
      })
      .filter((row) => row.troop_count > 0);
  };
  // {user, level}: the user's hall of war at that level, as if built; the client reads it at its next start.
  control.post("/rallies/hall", (req, res) => {
    const player = players.find(req.body?.user);
    const level = Number(req.body?.level ?? 1);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    if (!Number.isInteger(level) || level < 1) return res.status(400).json({ success: false, message: "no level" });
    if (!buildingTable().data.some((b) => b.building_name === "HallOfWar")) {
      return res.status(409).json({ success: false, message: "no hall of war in the tables" });
    }
    /** @type {Record<string, Array<Record<string, any>>>} */
    const cities = state.slice("buildings", () => ({}));
    const city = (cities[player.id] ??= []);
    const standing = city.find((building) => building.building_id === "HallOfWar");
    if (standing) {
      standing.level = level;
    } else {
      const plot = cityPlots().find((each) => each.kind === "Urban" && !city.some((b) => b.plot_id === each.id));
      if (!plot) return res.status(409).json({ success: false, message: "no free plot" });
      city.push({
        _id: state.nextId("ub"),
        user_id: player.id,
        building_id: "HallOfWar",
        plot_id: plot.id,
        level,
        state: 0,
        total_time: 0,
        is_helped: false,
        helped_count: 0,
        troop_exist: false,
        Created_date: new Date(clock.now()).toISOString(),
        __v: 0,
      });
    }
    state.changed();
    res.json({ success: true, message: "" });
  });
  // {from, to, seconds?, share?, hero?}: a player schedules a rally as from the set-out screen, with the hero when
  // asked and at home.
  control.post("/rallies/schedule", (req, res) => {
    const from = players.find(req.body?.from);
    const to = players.find(req.body?.to);
    if (!from || !to) return res.status(404).json({ success: false, message: "no such player" });
    if (hallLevel(from.id) < 1) return res.status(409).json({ success: false, message: NO_HALL });
    const hero = req.body?.hero === true ? engine.heroOf(from.id) : undefined;
    const sent = schedule(from.id, {
      other_user_id: to.id,
      rally_start_time: Number(req.body?.seconds ?? SHORTEST_START),
      users_troops_data: troopsOf(from.id, req.body?.share),
      user_hero_id: hero?.atHome ? hero.hero_id : "",
      hero_stat_key: hero?.atHome ? hero.stats_key : "",
    });
    if ("refusal" in sent) return res.status(400).json({ success: false, message: sent.refusal });
    res.json({ success: true, message: "", rally_id: sent.rally.id });
  });
  // {user, dx, dy}: the player's castle moves by that many cells, as a teleport would, for a march re-aimed.
  control.post("/rallies/move", (req, res) => {
    const player = players.find(req.body?.user);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    const from = engine.cellOf(player.id);
    const x = from.x + Number(req.body?.dx ?? 0);
    const y = from.y + Number(req.body?.dy ?? 0);
    if (!Number.isInteger(x) || !Number.isInteger(y) || !engine.kingdom.isFreeCell(x, y)) {
      return res.status(409).json({ success: false, message: "that cell is not free" });
    }
    engine.kingdom.moveCastle(player.id, x, y);
    engine.kingdom.changed();
    res.json({ success: true, message: "", x, y });
  });
  // {user, rally?, share?}: a member joins that rally, or the first open one of its alliance.
  control.post("/rallies/join", (req, res) => {
    const player = players.find(req.body?.user);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    const allianceId = alliances.of(player.id)?._id;
    const rally =
      typeof req.body?.rally === "string"
        ? rallyOf(req.body.rally)
        : saved.list.find((r) => r.alliance_id === allianceId && r.state === RALLY_WAITING && r.owner !== player.id);
    const sent = join(player.id, {
      rally_id: rally?.id ?? "",
      users_troops_data: troopsOf(player.id, req.body?.share),
    });
    if ("refusal" in sent) return res.status(400).json({ success: false, message: sent.refusal });
    res.json({ success: true, message: "", timer_id: sent.march.id, rally_id: sent.rally.id });
  });
}
