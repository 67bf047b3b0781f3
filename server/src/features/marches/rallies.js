import { ok, refuse, requirePlayer } from "../../answers.js";
import { changeStock } from "../../resources.js";
import { pushResources } from "../resources.js";
import { Alliances } from "../alliance/alliances.js";
import { breakShield } from "../peace_shield.js";
import { ATTACK_SECONDS_PER_CELL, HOME_FOR_DEFENDER } from "./attacks.js";
import { HERO_AT_HOME, HERO_AWAY, NOT_YOURSELF, NO_SLOT, NO_SUCH_TARGET, RECALLING, marchEngineOf } from "./march.js";
import { registerRallyControl } from "./rally_control.js";
import { cancelledWords, registerRallyMarch } from "./rally_march.js";
import { registerRallyLists } from "./rally_lists.js";
import { RECALL_NOTICE } from "./speed_up.js";
import {
  COUNTDOWN,
  HOMEWARD,
  LONGEST_START,
  RALLY,
  MEMBER_AT_OWNER,
  MEMBER_GOING,
  MEMBER_RETURNING,
  NO_HALL,
  RALLY_AT_TARGET,
  RALLY_MARCHING,
  RALLY_WAITING,
  RallyBook,
  SHORTEST_START,
} from "./rally_book.js";

export const name = "rallies";

export * from "./rally_book.js";

/** The rally pushes. */
export const RALLY_IN_ALLIANCE = "rallyinformation";
export const RALLY_CANCELLED = "rallycancelledinformation";
export const MEMBER_JOINING = "informtorallyownerwhenmemberjoin";
export const MEMBER_ARRIVED = "informtorallymember";
export const MEMBER_HOME = "informtomemberrallytroopsretured";

export const NO_ALLIANCE_TEXT = "Join an alliance before you start to rally";
export const OWN_MEMBER = "That is your alliance member please dont be so cruel";
export const BAD_START = `A rally starts in ${SHORTEST_START} to ${LONGEST_START} seconds.`;
export const NO_RALLY = "This rally is no longer open to join.";
export const OTHER_ALLIANCE = "This rally belongs to another alliance.";
export const OWN_RALLY = "You lead this rally.";
export const JOINED_ALREADY = "You have joined this rally already.";
export const TOO_LATE = "Your troops would not reach the rally before it sets out.";
const SCHEDULED = "Successfully scheduled!";

const MEMBER = "rallyjoin";
const TO_OWNER = "toOwner";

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
  const { app, state, timers, sockets, clock, control, log } = context;
  const engine = marchEngineOf(context);
  const alliances = new Alliances(state, sockets);
  const book = new RallyBook(context, engine, alliances);
  const { saved, rallyOf, membersOf, memberState, hallLevel, homeOf, countdownRun } = book;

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
   * @param {import("./rally_book.js").Rally} rally @param {"RallyTimerStarted" | "RallyTimerClosed"} type @param {string} message
   * @param {string} [event] The push's name: a cancelled rally has one of its own.
   */
  const allianceNotice = (rally, type, message, event = RALLY_IN_ALLIANCE) => {
    const notice = noticeOf(rally, type, message);
    sockets.pushToAlliance(rally.alliance_name, event, notice);
    // A member who has left the alliance since still hears of the rally its troops are in.
    const outside = new Set(
      membersOf(rally)
        .map((march) => march.owner)
        .filter((owner) => alliances.of(owner)?._id !== rally.alliance_id),
    );
    for (const owner of outside) sockets.push(owner, event, notice);
  };

  /**
   * A rally opening or closing, as its push tells it.
   * @param {import("./rally_book.js").Rally} rally @param {"RallyTimerStarted" | "RallyTimerClosed"} type @param {string} message
   */
  const noticeOf = (rally, type, message) => {
    const cell = engine.cellOf(rally.owner);
    return {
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
    };
  };

  /**
   * Tells the owner of a member's troops on their way, or there.
   * @param {import("./rally_book.js").Rally} rally @param {import("./march.js").MarchRecord} march @param {"JoinTimeStarted" | "JoinTimeClosed"} type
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

  /**
   * A member's troops are home, or turned back before the rally set out. The owner's own troops, which never left,
   * are home under the rally's id: the only one of theirs that the owner's client held, as its countdown.
   * @param {import("./march.js").MarchRecord} march
   */
  const memberHome = (march) => {
    const rally = rallyOf(String(march.result.rally ?? ""));
    const ownTroops = march.result.role === "owner" && memberState(march) === MEMBER_AT_OWNER;
    const wasAtOwner = memberState(march) === MEMBER_AT_OWNER;
    engine.bringTroops(march.owner, march.troops);
    for (const [stock, amount] of Object.entries(march.result.loot ?? {})) {
      changeStock(state, march.owner, /** @type {any} */ (stock), amount);
    }
    if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
    engine.end(march);
    pushResources(march.owner);
    sockets.push(march.owner, MEMBER_HOME, {
      message: "Your rally troops are home.",
      user_id: march.owner,
      rally_member_id: march.id,
      rally_id: rally?.id ?? "",
      type: "RallyTroopsReturned",
      timer_id: ownTroops ? (rally?.id ?? march.id) : march.id,
    });
    if (!rally) return;
    if (rally.state === RALLY_WAITING) {
      rally.members = rally.members.filter((id) => id !== march.id);
      // The owner sees a member's troops only while they are on their way.
      if (march.owner !== rally.owner && !wasAtOwner) ownerNotice(rally, march, "JoinTimeClosed");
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

  /**
   * A member's troops on their way to the owner turn round where they stand, as a recall would, and are out of the
   * rally: the member sees its march turn there and go home, and the owner's line of them goes.
   * @param {import("./rally_book.js").Rally} rally @param {import("./march.js").MarchRecord} march
   */
  const sendBack = (rally, march) => {
    const at = engine.standing(march);
    engine.next(march, { stage: HOMEWARD, state: RECALLING, seconds: engine.executed(march) });
    march.recall_xy = at;
    march.result = { ...march.result, rally: "", memberState: MEMBER_RETURNING };
    rally.members = rally.members.filter((id) => id !== march.id);
    state.changed();
    sockets.push(march.owner, RECALL_NOTICE, {
      type: "RallyMemberRecallStart",
      timer_id: march.id,
      attacker_id: march.owner,
      defender_id: march.target,
      message: "",
      total_time: march.stageLength,
      execution_time: 0,
      x: at.x,
      y: at.y,
    });
    ownerNotice(rally, march, "JoinTimeClosed");
  };

  /**
   * A member's troops leave a waiting rally: on their way they turn round, at the owner's castle they are home at
   * once (the member's client holds no march of them there).
   * @param {import("./rally_book.js").Rally} rally @param {import("./march.js").MarchRecord} march
   */
  const leaveRally = (rally, march) => {
    if (memberState(march) === MEMBER_GOING) sendBack(rally, march);
    else if (march.state === RECALLING) detach(rally, march);
    else memberHome(march);
  };

  /**
   * Troops that their member recalled are out of the rally and go on home; the owner's line of them, turned with
   * the recall, ends with their way.
   * @param {import("./rally_book.js").Rally} rally @param {import("./march.js").MarchRecord} march
   */
  const detach = (rally, march) => {
    march.result = { ...march.result, rally: "" };
    rally.members = rally.members.filter((id) => id !== march.id);
    state.changed();
  };

  /**
   * Calls a waiting rally off: its countdown stops, every member hears that it closed, the troops at the owner's
   * castle are home at once and those on their way there turn round.
   * @param {import("./rally_book.js").Rally} rally @param {string} why
   */
  const cancel = (rally, why) => {
    if (rally.state !== RALLY_WAITING) return false;
    if (timers.get(rally.id)) timers.cancel(rally.id);
    allianceNotice(rally, "RallyTimerClosed", why, RALLY_CANCELLED);
    for (const march of membersOf(rally)) leaveRally(rally, march);
    saved.list = saved.list.filter((each) => each !== rally);
    state.changed();
    engine.kingdom.changed();
    return true;
  };

  // Players out of an alliance are out of its waiting rallies: an owner's rally is called off at once, a member's
  // troops leave it, and each of them hears that every rally of the alliance is closed to them (they hear no more
  // of the alliance's rallies, and their war list must not keep them).
  alliances.onDeparture((alliance, userIds) => {
    const waiting = saved.list.filter((rally) => rally.alliance_id === alliance._id && rally.state === RALLY_WAITING);
    const gone = new Set(userIds);
    for (const rally of waiting) {
      const joined = new Set(membersOf(rally).map((march) => march.owner));
      const target = engine.nameOf(rally.target);
      if (gone.has(rally.owner)) {
        log.info(`rally ${rally.id} is called off: its owner is out of the alliance`);
        cancel(rally, cancelledWords(target));
      } else {
        for (const march of membersOf(rally)) if (gone.has(march.owner)) leaveRally(rally, march);
      }
      const closed = gone.has(rally.owner) ? cancelledWords(target) : `The rally on ${target} is closed to you.`;
      for (const userId of userIds) {
        // Those in a rally called off heard of it with its members.
        if (gone.has(rally.owner) && joined.has(userId)) continue;
        const notice = noticeOf(rally, "RallyTimerClosed", closed);
        sockets.push(userId, RALLY_CANCELLED, notice);
      }
    }
  });

  registerRallyMarch(context, book, allianceNotice, cancel, leaveRally);

  /**
   * Schedules a rally of the player's, or answers why not.
   * @param {string} playerId @param {Record<string, any>} body A RallyAttack.
   * @returns {{rally: import("./rally_book.js").Rally} | {refusal: string}}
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
    /** @type {import("./rally_book.js").Rally} */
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
   * @returns {{march: import("./march.js").MarchRecord, rally: import("./rally_book.js").Rally} | {refusal: string}}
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

  registerRallyLists(context, book);
  if (control) registerRallyControl(context, book, { schedule, join, cancel });
}
