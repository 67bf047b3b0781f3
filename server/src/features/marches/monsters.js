import { ok, refuse, requirePlayer } from "../../answers.js";
import { grantItems } from "../../items.js";
import { heroXpOf } from "../../resources.js";
import { shopItemTable } from "../../statics/shop.js";
import { pushResources } from "../resources.js";
import { GOING, HERO_AT_HOME, RETURNING, marchEngineOf } from "./march.js";
import { MARCHING, NO_SUCH_MONSTER, SCHEDULED, siteTools } from "./sites.js";

export const name = "monsters";

/** The push of a hunt's stages, and the one of the items a monster leaves. */
export const MONSTER_EVENT = "informtouserformonsterattack";
export const MONSTER_GIFT = "monstergiftreward";
/** What a monster fights with, for each of its levels. */
export const MONSTER_POWER_PER_LEVEL = 1500;
/** The experience a monster gives, for each of its levels. */
export const MONSTER_XP_PER_LEVEL = 100;
/** The share of the army a won hunt costs. */
const WIN_LOSS = 0.2;

const FAMILY = "monster";
const HOMEWARD = "homeward";

/**
 * Hunting the monsters of the map: the army marches to the lair and fights on arrival, by its attack power against
 * the monster's level. A won hunt marches home with its survivors, the hero's experience and a gift of items, one
 * unit for each entry; a lost one leaves no troops, and its hero walks home at once.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, sockets, control, players, clock } = context;
  const engine = marchEngineOf(context);
  const tools = siteTools(engine);
  /** The hunts fought, among the attack reports. @type {{list: Array<Record<string, any>>}} */
  const reports = state.slice("attackReports", () => ({ list: [] }));
  const gifts = shopItemTable().data.filter((row) => row.in_gifts === 1);

  /** @param {import("./march.js").MarchRecord} march */
  const lairOf = (march) => tools.element(march.target, "monsters");
  /** A lair's monster as the player reads it, "Fire Monster" for its key "Fire_Monster". @param {{monster?: string} | undefined} lair */
  const shownName = (lair) => (lair?.monster ?? "").replaceAll("_", " ");

  /** @param {import("./march.js").MarchRecord} march @param {Record<string, any>} fields */
  const push = (march, fields) => {
    const lair = lairOf(march);
    sockets.push(march.owner, MONSTER_EVENT, {
      user_id: march.owner,
      message: "",
      timer_id: march.id,
      user_monster_id: march.id,
      kingdom_view_id: march.target,
      type: "",
      monster_name: shownName(lair),
      total_time: 0,
      win_or_not: 0,
      x_axis: march.to.x,
      y_axis: march.to.y,
      xp: 0,
      attacker_hero_stat_key: march.hero?.stats_key ?? "",
      ...fields,
    });
  };

  engine.listAs(FAMILY, "monster");
  engine.onStageEnd(FAMILY, (march) => {
    const lair = lairOf(march);
    // The player reads the monster's name with spaces ("Fire Monster"); the report keeps its key.
    const monster = lair?.monster ? shownName(lair) : "the monster";
    if (march.stage === MARCHING) {
      const level = lair?.level ?? 1;
      const won = tools.attackOf(march.troops) >= level * MONSTER_POWER_PER_LEVEL;
      const sent = march.troops;
      const report = {
        _id: state.nextId("ar"),
        attacker_id: march.owner,
        defender_id: "",
        attack_type: "MonsterAttack",
        monster_name: lair?.monster ?? "",
        winner: won ? "Attacker" : "Defender",
        troops_sent: sent,
        troops_back: /** @type {import("./march.js").MarchTroop[]} */ ([]),
        attacker_xy: { x: march.from.x, y: march.from.y },
        x: march.to.x,
        y: march.to.y,
        Created_date: new Date(clock.now()).toISOString(),
      };
      reports.list.push(report);
      if (!won) {
        if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
        push(march, {
          type: "MonsterAttackCompleted",
          win_or_not: 0,
          message: `Your army was defeated by ${monster}.`,
        });
        engine.end(march);
        return;
      }
      march.troops = march.troops
        .map((t) => ({ ...t, troop_count: t.troop_count - Math.floor(t.troop_count * WIN_LOSS) }))
        .filter((t) => t.troop_count > 0);
      report.troops_back = march.troops;
      const xp = level * MONSTER_XP_PER_LEVEL;
      march.result = { xp };
      const stock = heroXpOf(state);
      stock[march.owner] = (stock[march.owner] ?? 0) + xp;
      engine.next(march, { stage: HOMEWARD, state: RETURNING, seconds: march.total_time });
      push(march, {
        type: "MonsterAttackCompleted",
        win_or_not: 1,
        message: `You defeated ${monster}.`,
        total_time: march.stageLength,
        xp,
      });
      const giftarray = gifts.slice(0, 2).map((gift, index) => ({
        shop_id: gift._id,
        quantity: index + 1,
        reward_type: "item",
      }));
      for (const gift of giftarray) grantItems(state, march.owner, gift.shop_id, 1);
      if (giftarray.length > 0) sockets.push(march.owner, MONSTER_GIFT, { user_id: march.owner, giftarray });
      return;
    }
    engine.bringTroops(march.owner, march.troops);
    if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
    engine.end(march);
    pushResources(march.owner);
    push(march, { type: "MonsterAttackTroopReturned", message: `Your army is back from ${monster}.` });
  });

  /**
   * Sends the player's army to a monster, or answers why not.
   * @param {string} playerId @param {Record<string, any>} body A MonsterAttack.
   * @returns {{march: import("./march.js").MarchRecord} | {refusal: string}}
   */
  const hunt = (playerId, body) => {
    const lair = tools.element(body?.kingdom_view_id, "monsters");
    if (!lair) return { refusal: NO_SUCH_MONSTER };
    const checked = tools.checkArmy(playerId, body);
    if ("refusal" in checked) return checked;
    return { march: tools.send(playerId, FAMILY, lair, checked.army) };
  };

  app.post("/api/auth/scheduleforattackonmonster", (req, res) => {
    const player = requirePlayer(req);
    const sent = hunt(player.id, req.body ?? {});
    if ("refusal" in sent) return refuse(res, sent.refusal);
    const { march } = sent;
    pushResources(player.id);
    ok(res, {
      message: SCHEDULED,
      total_time: march.total_time,
      attacker_x: march.from.x,
      attacker_y: march.from.y,
      defender_x: march.to.x,
      defender_y: march.to.y,
      attacker_hero_stat_key: march.hero?.stats_key ?? "",
      data: {
        _id: march.id,
        ...engine.times(march),
        Created_date: march.Created_date,
        attacker_id: player.id,
        defender_id: march.target,
        kingdom_view_id: march.target,
        state: march.state,
      },
    });
  });

  app.get("/api/auth/getmonsterattackrunningschedule", (req, res) => {
    const player = requirePlayer(req);
    const data = engine
      .list({ family: FAMILY })
      .filter((march) => march.owner === player.id)
      .map((march) => {
        const lair = lairOf(march);
        return {
          _id: march.id,
          ...tools.stageTimes(march),
          user_id: march.owner,
          kingdom_view_id: march.target,
          state: march.state === GOING ? GOING : RETURNING,
          // Where a recalled hunt turned, which its way home starts from.
          recall_xy: march.recall_xy,
          Created_date: march.Created_date,
          __v: 0,
          userherodetails: tools.heroDetails(march),
          kingdomviewdata: {
            _id: march.target,
            element_id: "monsters",
            min_x: lair?.minX ?? march.to.x,
            min_y: lair?.minY ?? march.to.y,
            max_x: lair?.maxX ?? march.to.x,
            max_y: lair?.maxY ?? march.to.y,
            center_x: march.to.x,
            center_y: march.to.y,
            kingdom_id: "",
            Created_date: march.Created_date,
            __v: 0,
          },
          monsterkingdomdata: {
            _id: `mk_${march.target}`,
            kingdom_view_id: march.target,
            kingdom_id: "",
            monster_name: shownName(lair),
            total_resource: 0,
            xp: (lair?.level ?? 1) * MONSTER_XP_PER_LEVEL,
            hp: 0,
            dp: 0,
            level: lair?.level ?? 1,
            Created_date: march.Created_date,
            __v: 0,
          },
          monstertroopdata: march.troops.map((t) => ({ ...t, die_troop_count: 0, user_monster_id: march.id })),
        };
      });
    ok(res, { data });
  });

  if (!control) return;
  // The nearest monster to a player's castle, as a map element: ?user=
  control.get("/marches/monster", (req, res) => {
    const player = players.find(req.query.user);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    const home = engine.cellOf(player.id);
    const lair = nearest(engine, home, "monsters");
    if (!lair) return res.status(404).json({ success: false, message: "no monster" });
    res.json({
      success: true,
      message: "",
      kingdom_view_id: lair.id,
      x: lair.centerX,
      y: lair.centerY,
      level: lair.level,
      monster: lair.monster ?? "",
    });
  });
}

/**
 * The generated element of a kind nearest to a cell.
 * @param {import("./march.js").MarchEngine} engine @param {{x: number, y: number}} cell @param {string} kind
 * @param {(element: import("../../kingdom_generator.js").GeneratedElement) => boolean} [take]
 */
export function nearest(engine, cell, kind, take = () => true) {
  let best;
  let bestDistance = Infinity;
  for (const element of engine.kingdom.land.elements) {
    if (element.kind !== kind || !take(element)) continue;
    const distance = Math.hypot(element.centerX - cell.x, element.centerY - cell.y);
    if (distance < bestDistance) {
      best = element;
      bestDistance = distance;
    }
  }
  return best;
}
