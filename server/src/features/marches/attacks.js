import { ok, refuse, requirePlayer } from "../../answers.js";
import { changeStock, stocksOf } from "../../resources.js";
import { troopTable } from "../../statics/troops.js";
import { captorOf } from "../captives.js";
import { BURNING_SECONDS } from "../kingdom_map.js";
import { breakShield } from "../peace_shield.js";
import { pushResources } from "../resources.js";
import {
  GOING,
  HERO_AT_HOME,
  HERO_AWAY,
  NOT_YOURSELF,
  NO_SLOT,
  NO_SUCH_TARGET,
  RETURNING,
  marchEngineOf,
} from "./march.js";

export const name = "attacks";

/** The pushes of an attack, in the order a march meets them. */
export const ATTACK_COMING = "informtodefenderonattack";
export const WAR_OVER_FOR_ATTACKER = "informtoattacker";
export const WAR_OVER_FOR_DEFENDER = "informtodefender";
export const HOME_FOR_ATTACKER = "informtoattackeraftertroopreturned";
export const HOME_FOR_DEFENDER = "informtodefenderaftertroopreturned";

/** Seconds a cell an army marches, each way. */
export const ATTACK_SECONDS_PER_CELL = 3;
/** What a castle that no player holds fights with, for each level of its keep. */
export const CASTLE_POWER_PER_LEVEL = 2500;
/** The share of a side's troops a battle costs it: the loser's part, and the winner's at equal power. */
const LOSER_LOSS = 1;
const WINNER_LOSS = 0.5;
const LOOT = /** @type {const} */ (["food", "wood", "stone", "ore", "silver"]);

const FAMILY = "attack";
const MARCHING = "marching";
const HOMEWARD = "homeward";

/**
 * @typedef {"Attacker" | "Defender" | "Tie" | "Failed_Due_to_Defender_peace_sheild_on"} Winner
 */

/** What became of a side's hero in a battle, as its report keeps it. */
export const HERO_NOT_THERE = 0;
export const HERO_FREE = 1;
export const HERO_TAKEN = 2;

/** @param {boolean} fought The side's hero was in the battle. @param {boolean} taken It was taken prisoner. */
export const heroStatusOf = (fought, taken) => (!fought ? HERO_NOT_THERE : taken ? HERO_TAKEN : HERO_FREE);

/**
 * What an army's survivors carry off from a beaten player's stocks: each stock an equal share of their load, at
 * most what the player has of it. It leaves the player's stocks at once.
 * @param {import("../../state.js").State} state @param {string} targetId
 * @param {import("./march.js").MarchTroop[]} alive
 * @returns {Record<string, number>}
 */
export function takeLoot(state, targetId, alive) {
  const kinds = troopTable().data;
  const capacity = alive.reduce(
    (sum, t) => sum + t.troop_count * (kinds.find((kind) => kind._id === t.troop_statistics_id)?.troop_load ?? 0),
    0,
  );
  const stocks = stocksOf(state, targetId);
  /** @type {Record<string, number>} */
  const loot = {};
  for (const stock of LOOT) {
    const taken = Math.min(stocks[stock], Math.floor(capacity / LOOT.length));
    if (taken > 0 && changeStock(state, targetId, stock, -taken)) loot[stock] = taken;
  }
  return loot;
}

/**
 * An attack on another castle: the army marches (the defender is told at once and sees it coming), fights on
 * arrival by a plain comparison of attack and defence power, and what survives marches home with its loot. A
 * hero that went along comes home even when the army falls. A shield on the target turns the army back unhurt;
 * the attacker's own shield breaks when it attacks.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, sockets, clock, control, players, timers } = context;
  const engine = marchEngineOf(context);
  /** The battles fought, for both players' report lists. @type {{list: Array<Record<string, any>>}} */
  const reports = state.slice("attackReports", () => ({ list: [] }));
  const kinds = troopTable().data;
  /** @param {string} id */
  const kindOf = (id) => kinds.find((kind) => kind._id === id);

  /** @param {import("./march.js").MarchTroop[]} troops @param {"attack_power" | "defense_power"} column */
  const powerOf = (troops, column) =>
    troops.reduce((sum, troop) => sum + troop.troop_count * (kindOf(troop.troop_statistics_id)?.[column] ?? 0), 0);
  /** The troops at home in a player's castle, traps too. @param {string} playerId */
  const garrisonOf = (playerId) => {
    /** @type {Record<string, Record<string, {_id: string, count: number}>>} */
    const armies = state.slice("troops", () => ({}));
    return Object.entries(armies[playerId] ?? {}).map(([id, owned]) => ({
      troop_statistics_id: id,
      troop_trained_id: owned._id,
      troop_count: owned.count,
    }));
  };
  /** @param {import("./march.js").MarchTarget} target */
  const defenceOf = (target) => {
    if (target.player) return powerOf(garrisonOf(target.id), "defense_power");
    const castle = engine.kingdom.saved.castles.find((c) => c.id === target.id);
    return (castle?.level ?? 1) * CASTLE_POWER_PER_LEVEL;
  };
  /** @param {string} id */
  const shielded = (id) => Boolean(engine.kingdom.flagsOf(id).shield);
  /** The troops that live through a loss of `share`. @param {import("./march.js").MarchTroop[]} troops @param {number} share */
  const survivors = (troops, share) =>
    troops
      .map((troop) => ({ ...troop, troop_count: troop.troop_count - Math.floor(troop.troop_count * share) }))
      .filter((troop) => troop.troop_count > 0);

  /**
   * The battle at the target: who won, what each side lost, and what the attackers carry home.
   * @param {import("./march.js").MarchRecord} march
   */
  const fight = (march) => {
    const target = engine.targetOf(march.target);
    if (!target) return { winner: /** @type {Winner} */ ("Tie"), troops: march.troops, loot: {} };
    if (shielded(target.id)) {
      return {
        winner: /** @type {Winner} */ ("Failed_Due_to_Defender_peace_sheild_on"),
        troops: march.troops,
        loot: {},
      };
    }
    const attack = powerOf(march.troops, "attack_power");
    const defence = defenceOf(target);
    /** @type {Winner} */
    const winner = attack > defence ? "Attacker" : attack < defence ? "Defender" : "Tie";
    const attackerShare = winner === "Defender" ? LOSER_LOSS : WINNER_LOSS * (defence / Math.max(1, attack));
    const defenderShare = winner === "Attacker" ? WINNER_LOSS : WINNER_LOSS * (attack / Math.max(1, defence));
    if (target.player) {
      for (const troop of garrisonOf(target.id)) {
        const lost = Math.floor(troop.troop_count * Math.min(1, defenderShare));
        if (lost > 0) engine.takeTroops(target.id, [{ ...troop, troop_count: lost }]);
      }
    }
    const alive = survivors(march.troops, Math.min(1, attackerShare));
    const loot = winner === "Attacker" && target.player ? takeLoot(state, target.id, alive) : {};
    if (winner === "Attacker" && target.player) pushResources(target.id);
    if (winner === "Attacker") {
      engine.kingdom.setFlags(target.id, { burning: { from: clock.now(), seconds: BURNING_SECONDS } });
    }
    return { winner, troops: alive, loot };
  };

  /**
   * The war push as each side reads it.
   * @param {import("./march.js").MarchRecord} march @param {string} message
   */
  const warPayload = (march, message) => ({
    message,
    type: "SoloAttack",
    winner: march.result.winner,
    timer_id: march.id,
    total_time: march.total_return_time,
    return_time: march.total_return_time,
    attacker_x: march.from.x,
    attacker_y: march.from.y,
    defender_x: march.to.x,
    defender_y: march.to.y,
    attacker_username: engine.nameOf(march.owner),
    defender_username: engine.nameOf(march.target),
    return_troop: march.result.returnTroop,
    attacker_hero_stat_key: march.hero?.stats_key ?? "",
    defender_hero_stat_key: march.result.captive ?? "",
    member_data: [],
  });
  /** The words each side reads of a battle. @param {Winner} winner @param {string} other @param {boolean} attacker */
  const wordsOf = (winner, other, attacker) => {
    if (winner === "Tie") return `The battle with ${other} ended in a draw.`;
    if (winner === "Failed_Due_to_Defender_peace_sheild_on")
      return attacker
        ? `${other} is under a peace shield; your army turns back.`
        : `Your peace shield turned back ${other}.`;
    return (winner === "Attacker") === attacker
      ? `You won the battle against ${other}.`
      : `You lost the battle against ${other}.`;
  };

  engine.nameMarches(FAMILY, "SoloAttackMarch");
  engine.onStageEnd(FAMILY, (march) => {
    if (march.stage === MARCHING) {
      const defenderSent = engine.players.byId(march.target) ? garrisonOf(march.target) : [];
      const { winner, troops, loot } = fight(march);
      // The army comes home when something of it lived, and a hero always does.
      const returnTroop = troops.length > 0 || march.hero !== null ? 1 : 0;
      // A won battle takes the defender's hero, when it is at home, to the attacker's prison.
      let captive = "";
      const defenderHero = engine.targetOf(march.target)?.player ? engine.heroOf(march.target) : undefined;
      const heroFought = defenderHero?.atHome === true && winner !== "Failed_Due_to_Defender_peace_sheild_on";
      if (winner === "Attacker" && returnTroop === 1 && heroFought && captorOf(state)?.(march.owner, march.target))
        captive = defenderHero.stats_key;
      reports.list.push({
        _id: state.nextId("ar"),
        attacker_id: march.owner,
        defender_id: march.target,
        winner,
        troops_sent: march.troops,
        troops_back: troops,
        loot,
        attacker_hero_status: heroStatusOf(march.hero !== null, false),
        defender_hero_status: heroStatusOf(heroFought, captive !== ""),
        defender_sent: defenderSent,
        defender_back: defenderSent.length > 0 ? garrisonOf(march.target) : [],
        attacker_xy: { x: march.from.x, y: march.from.y },
        x: march.to.x,
        y: march.to.y,
        Created_date: new Date(clock.now()).toISOString(),
      });
      march.troops = troops;
      march.result = { winner, returnTroop, loot, captive };
      if (returnTroop === 1) engine.next(march, { stage: HOMEWARD, state: RETURNING, seconds: march.total_time });
      const attacker = engine.nameOf(march.owner);
      const defender = engine.nameOf(march.target);
      sockets.push(march.owner, WAR_OVER_FOR_ATTACKER, warPayload(march, wordsOf(winner, defender, true)));
      if (march.target !== march.owner) {
        sockets.push(march.target, WAR_OVER_FOR_DEFENDER, warPayload(march, wordsOf(winner, attacker, false)));
      }
      if (returnTroop === 0) engine.end(march);
      return;
    }
    home(march);
  });

  /** The army is home with what it carries. @param {import("./march.js").MarchRecord} march */
  const home = (march) => {
    engine.bringTroops(march.owner, march.troops);
    for (const [stock, amount] of Object.entries(march.result.loot ?? {})) {
      changeStock(state, march.owner, /** @type {any} */ (stock), amount);
    }
    if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
    engine.end(march);
    pushResources(march.owner);
    const payload = warPayload(march, "");
    sockets.push(march.owner, HOME_FOR_ATTACKER, payload);
    if (march.target !== march.owner) sockets.push(march.target, HOME_FOR_DEFENDER, payload);
  };

  /**
   * Sends the player's army, or answers why not.
   * @param {string} playerId @param {Record<string, any>} body A RootAttack.
   * @returns {{march: import("./march.js").MarchRecord} | {refusal: string}}
   */
  const attack = (playerId, body) => {
    const target = engine.targetOf(body?.other_user_id);
    if (!target) return { refusal: NO_SUCH_TARGET };
    if (target.id === playerId) return { refusal: NOT_YOURSELF };
    if (engine.list().filter((m) => m.owner === playerId).length >= engine.marchSlots(playerId))
      return { refusal: NO_SLOT };
    const checked = engine.checkTroops(playerId, body?.attackresources, "troops_count");
    if ("refusal" in checked) return checked;
    const hero = engine.checkHero(playerId, body?.user_hero_id, body?.hero_stat_key);
    if ("refusal" in hero) return hero;
    breakShield({ state, timers, sockets }, playerId);
    engine.takeTroops(playerId, checked.troops);
    if (hero.hero) engine.setHeroState(playerId, HERO_AWAY);
    const from = engine.cellOf(playerId);
    const march = engine.start(
      {
        family: FAMILY,
        owner: playerId,
        target: target.id,
        from,
        to: target.cell,
        troops: checked.troops,
        hero: hero.hero,
        stage: MARCHING,
      },
      engine.travelSeconds(from, target.cell, ATTACK_SECONDS_PER_CELL),
    );
    if (target.player) sockets.push(target.id, ATTACK_COMING, comingPayload(march));
    return { march };
  };

  /** What the defender is told of an attack on its way. @param {import("./march.js").MarchRecord} march */
  const comingPayload = (march) => ({
    message: "",
    timer_id: march.id,
    attack_in_time: march.total_time,
    user_attack_id: march.id,
    return_time: 0,
    attacker_x: march.from.x,
    attacker_y: march.from.y,
    defender_x: march.to.x,
    defender_y: march.to.y,
    attacker_username: engine.nameOf(march.owner),
    defender_username: engine.nameOf(march.target),
    type: "SoloAttack",
    other_user_hero_id: march.hero?.hero_id ?? "",
    attacker_hero_stat_key: march.hero?.stats_key ?? "",
    attacker_hero_level: march.hero?.level ?? 0,
    attacker_hero_name: march.hero?.hero_name ?? "",
    alliance_name: "",
    alliance_tag: engine.kingdom.flagsOf(march.owner).tag ?? "",
    attacker_troops_data: march.troops,
  });

  /** @param {import("./march.js").MarchRecord} march */
  const record = (march) => ({
    _id: march.id,
    ...engine.times(march),
    Created_date: march.Created_date,
    attacker_id: march.owner,
    defender_id: march.target,
    kingdom_view_id: `kv_castle_${march.target}`,
    state: march.state,
  });

  app.post("/api/auth/scheduleforattacktonotheruser", (req, res) => {
    const player = requirePlayer(req);
    const sent = attack(player.id, req.body ?? {});
    if ("refusal" in sent) return refuse(res, sent.refusal);
    const { march } = sent;
    pushResources(player.id);
    ok(res, {
      total_time: march.total_time,
      attacker_x: march.from.x,
      attacker_y: march.from.y,
      defender_x: march.to.x,
      defender_y: march.to.y,
      attacker_hero_stat_key: march.hero?.stats_key ?? "",
      data: record(march),
    });
  });

  app.get("/api/auth/getattackeddata", (req, res) => {
    const player = requirePlayer(req);
    const data = engine.list({ family: FAMILY, player: player.id }).map((march) => ({
      ...record(march),
      user_hero_id: march.hero?.hero_id ?? "",
      defender_hero_stat_key: march.result.captive ?? "",
      winner: march.result.winner ?? "",
      __v: 0,
      recall_xy: march.recall_xy,
      attackerkingdomview: { center_x: march.from.x, center_y: march.from.y },
      defenderkingdomview: { center_x: march.to.x, center_y: march.to.y },
      defenderuserdetail: { username: engine.nameOf(march.target) },
      attackeruserdetail: { username: engine.nameOf(march.owner) },
      usersattackingtroopsdata: march.troops,
      userherodetails: {
        level: march.hero?.level ?? 0,
        hero_stat_id: "",
        herostatdata: {
          stats_key: march.hero?.stats_key ?? "",
          hero_name: march.hero?.hero_name ?? "",
          hero_level: march.hero?.level ?? 0,
        },
      },
      attackerallianceinfo: {
        _id: "",
        alliance_id: "",
        rank: 0,
        alliancedata: { alliance_name: "", alliance_tag: engine.kingdom.flagsOf(march.owner).tag ?? "", tag: "" },
      },
    }));
    ok(res, { data });
  });

  /**
   * The body of an attack that sends `share` of each kind the player has at home (1: all), within the march size,
   * with the hero when asked and at home: what the set-out screen would send.
   * @param {string} playerId @param {unknown} share @param {unknown} withHero
   */
  const armyBody = (playerId, share, withHero) => {
    const part = typeof share === "number" ? Math.min(1, Math.max(0, share)) : 1;
    let room = engine.marchSize(playerId);
    const attackresources = garrisonOf(playerId)
      .filter((troop) => kindOf(troop.troop_statistics_id)?.troop_type !== "TRAPS")
      .map((troop) => {
        const count = Math.min(room, Math.floor(troop.troop_count * part));
        room -= count;
        return {
          troop_statistics_id: troop.troop_statistics_id,
          troop_trained_id: troop.troop_trained_id,
          troops_count: count,
        };
      })
      .filter((row) => row.troops_count > 0);
    const hero = withHero ? engine.heroOf(playerId) : undefined;
    const going = hero?.atHome ? hero : undefined;
    return { user_hero_id: going?.hero_id ?? "", hero_stat_key: going?.stats_key ?? "", attackresources };
  };

  if (!control) return;
  // What the player would send: ?user=&to=&share=&hero=1, as a RootAttack.
  control.get("/marches/army", (req, res) => {
    const from = players.find(req.query.user);
    const to = players.find(req.query.to);
    if (!from) return res.status(404).json({ success: false, message: "no such player" });
    const share = Number(req.query.share ?? 1);
    res.json({
      success: true,
      message: "",
      other_user_id: to?.id ?? "",
      ...armyBody(from.id, share, req.query.hero === "1"),
    });
  });
  // A player's army attacks as that player would from the set-out screen: {from, to, share?, hero?}.
  control.post("/marches/attack", (req, res) => {
    const from = players.find(req.body?.from);
    const to = players.find(req.body?.to) ?? { id: String(req.body?.to ?? "") };
    if (!from) return res.status(404).json({ success: false, message: "no such attacker" });
    const sent = attack(from.id, { other_user_id: to.id, ...armyBody(from.id, req.body?.share, req.body?.hero) });
    if ("refusal" in sent) return res.status(400).json({ success: false, message: sent.refusal });
    res.json({ success: true, message: "", timer_id: sent.march.id, total_time: sent.march.total_time });
  });
}
