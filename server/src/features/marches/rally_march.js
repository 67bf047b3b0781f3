import { pushResources } from "../resources.js";
import { ATTACK_COMING, ATTACK_SECONDS_PER_CELL, WAR_OVER_FOR_DEFENDER, heroStatusOf, takeLoot } from "./attacks.js";
import { RETURNING } from "./march.js";
import {
  COUNTDOWN,
  HOMEWARD,
  MARCHING,
  MEMBER_AT_OWNER,
  MEMBER_RETURNING,
  RALLY,
  RALLY_AT_TARGET,
  RALLY_BATTLE_OVER,
  RALLY_MARCHING,
  RALLY_SET_OUT,
} from "./rally_book.js";

/** The share of a side's troops a battle costs it, as a single attack's. */
const LOSER_LOSS = 1;
const WINNER_LOSS = 0.5;

/**
 * One line for each troop kind, the counts of the members' lines of that kind summed.
 * @param {import("./march.js").MarchTroop[]} troops
 */
const sumByKind = (troops) => {
  /** @type {Map<string, import("./march.js").MarchTroop>} */
  const kinds = new Map();
  for (const troop of troops) {
    const seen = kinds.get(troop.troop_statistics_id);
    if (seen) seen.troop_count += troop.troop_count;
    else kinds.set(troop.troop_statistics_id, { ...troop });
  }
  return [...kinds.values()];
};

/** What the members read of a rally called off. @param {string} targetName */
export const cancelledWords = (targetName) => `The rally on ${targetName} has been cancelled.`;

/**
 * A rally's own march: when the countdown ends the alliance hears that the rally closed (before the army sets out,
 * so that no member's list row outlives it), the joined army marches from the owner's castle under the rally's id,
 * fights once for all at the target, and each member's survivors go home on their own.
 * @param {import("../../context.js").FeatureContext} context
 * @param {import("./rally_book.js").RallyBook} book
 * @param {(rally: import("./rally_book.js").Rally, type: "RallyTimerStarted" | "RallyTimerClosed", message: string) => void} allianceNotice
 * @param {(rally: import("./rally_book.js").Rally, why: string) => boolean} cancel
 * @param {(rally: import("./rally_book.js").Rally, march: import("./march.js").MarchRecord) => void} leaveRally Takes
 *   a member's troops out of the rally: those on their way turn round.
 */
export function registerRallyMarch({ state, timers, sockets, log, clock }, book, allianceNotice, cancel, leaveRally) {
  /** The battles fought, for every side's report lists. @type {{list: Array<Record<string, any>>}} */
  const reports = state.slice("attackReports", () => ({ list: [] }));
  const { engine, alliances, saved, rallyOf, membersOf, memberState, powerOf, garrisonOf, tagOf, homeOf } = book;

  /** The countdown is over: the alliance hears that the rally closed, then the army sets out. @param {import("./rally_book.js").Rally} rally */
  const setOut = (rally) => {
    const target = engine.targetOf(rally.target);
    const owner = membersOf(rally).find(
      (march) => march.owner === rally.owner && memberState(march) === MEMBER_AT_OWNER,
    );
    // A rally whose target is gone, whose owner's troops are gone, or whose owner has left its alliance is called off.
    const reason = !target
      ? "no target"
      : !owner
        ? "no owner's troops"
        : alliances.of(rally.owner)?._id !== rally.alliance_id
          ? "the owner left the alliance"
          : "";
    if (!target || !owner || reason) {
      log.warn(`rally ${rally.id} is called off: ${reason}`);
      cancel(rally, cancelledWords(engine.nameOf(rally.target)));
      return;
    }
    for (const march of membersOf(rally)) {
      // Too late for the army, or recalled: they turn round where they stand, or go on home.
      if (memberState(march) !== MEMBER_AT_OWNER) leaveRally(rally, march);
    }
    allianceNotice(rally, "RallyTimerClosed", `The rally on ${engine.nameOf(rally.target)} sets out.`);
    const joined = membersOf(rally).filter((march) => memberState(march) === MEMBER_AT_OWNER);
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
    const defenderSent = target?.player ? garrisonOf(rally.target) : [];
    const defence = powerOf(defenderSent, "defense_power");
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
    // Each member's survivors, and what they carry off when the rally won: each member's share as its own load.
    for (const member of joined) {
      member.troops = member.troops
        .map((t) => ({ ...t, troop_count: t.troop_count - Math.floor(t.troop_count * Math.min(1, attackerShare)) }))
        .filter((t) => t.troop_count > 0);
      const loot = winner === "Attacker" && target?.player ? takeLoot(state, rally.target, member.troops) : {};
      member.result = { ...member.result, loot };
    }
    /** @type {Record<string, number>} */
    const loot = {};
    for (const member of joined) {
      for (const [stock, amount] of Object.entries(member.result.loot)) loot[stock] = (loot[stock] ?? 0) + amount;
    }
    if (Object.keys(loot).length > 0) pushResources(rally.target);
    const ownerHero = joined.find((m) => m.owner === rally.owner)?.hero ?? null;
    const defenderHero = target?.player ? engine.heroOf(rally.target) : undefined;
    // One report of the battle, read by the owner, every member and the target, as a single attack's.
    const attackerBack = joined.flatMap((member) => member.troops);
    reports.list.push({
      _id: state.nextId("ar"),
      attacker_id: rally.owner,
      defender_id: rally.target,
      member_ids: [...new Set(joined.map((member) => member.owner))],
      winner,
      troops_sent: sumByKind(march.troops),
      troops_back: sumByKind(attackerBack),
      loot,
      attacker_hero_status: heroStatusOf(ownerHero !== null, false),
      defender_hero_status: heroStatusOf(defenderHero?.atHome === true, false),
      defender_sent: defenderSent,
      defender_back: defenderSent.length > 0 ? garrisonOf(rally.target) : [],
      attacker_xy: { x: march.from.x, y: march.from.y },
      x: march.to.x,
      y: march.to.y,
      Created_date: new Date(clock.now()).toISOString(),
    });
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
}
