import { ok, refuse, requirePlayer } from "../../answers.js";
import { GOING, NOT_YOURSELF, NO_SLOT, NO_SUCH_TARGET, RETURNING, marchEngineOf } from "./march.js";

export const name = "scouting";

/** The answer the client needs word for word before it sets the scout out. */
export const SCHEDULED = "Successfully schedule!";
/** The push of every scouting stage, to both players; its `type` tells the stage. */
export const SCOUT_EVENT = "informtoscoutinguser";
/** Seconds a cell, each way: a crow flies faster than an army marches. */
export const SCOUT_SECONDS_PER_CELL = 1;

const FAMILY = "scout";
const FLYING = "flying";
const HOMEWARD = "homeward";

/**
 * Scouting another castle: a crow flies there (the scouted player is told at once), looks (both are told, and the
 * scout's report is written), and flies home (both are told once more). Each stage is one step of the march
 * engine under the scout's one id. Scouting costs nothing and takes no troops, but uses a march slot.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, sockets, clock, control, players } = context;
  const engine = marchEngineOf(context);
  /** The castles scouted, for the scout's report list. @type {{list: Array<Record<string, any>>}} */
  const reports = state.slice("scoutReports", () => ({ list: [] }));

  /** @param {import("./march.js").MarchRecord} march @param {string} type */
  const payload = (march, type) => {
    const homeward = march.state !== GOING;
    return {
      message: "",
      main_id: march.id,
      timer_id: march.id,
      attacker_username: engine.nameOf(march.owner),
      defender_username: engine.nameOf(march.target),
      attacker_id: march.owner,
      defender_id: march.target,
      total_time: homeward ? march.total_return_time : march.total_time,
      execution_time: 0,
      attacker_x: march.from.x,
      attacker_y: march.from.y,
      defender_x: march.to.x,
      defender_y: march.to.y,
      type,
      alliance_name: "",
      alliance_tag: tagOf(march.owner),
    };
  };
  /** @param {string} userId */
  const tagOf = (userId) => engine.kingdom.flagsOf(userId).tag ?? "";
  /** @param {import("./march.js").MarchRecord} march @param {string} type */
  const pushBoth = (march, type) => {
    const event = payload(march, type);
    sockets.push(march.owner, SCOUT_EVENT, event);
    if (march.target !== march.owner) sockets.push(march.target, SCOUT_EVENT, event);
  };

  engine.nameMarches(FAMILY, "ScoutingMarch");
  engine.onStageEnd(FAMILY, (march) => {
    if (march.stage === FLYING) {
      reports.list.push({
        _id: state.nextId("sr"),
        user_id: march.owner,
        other_user_id: march.target,
        other_username: engine.nameOf(march.target),
        x: march.to.x,
        y: march.to.y,
        Created_date: new Date(clock.now()).toISOString(),
      });
      engine.next(march, { stage: HOMEWARD, state: RETURNING, seconds: march.total_time });
      pushBoth(march, "ScountingCompleted");
      return;
    }
    engine.end(march);
    pushBoth(march, "ScouterTroopReturned");
  });

  /**
   * Sends a scout from the player to the target, or answers why not.
   * @param {string} playerId @param {unknown} targetId
   * @returns {{march: import("./march.js").MarchRecord} | {refusal: string}}
   */
  const scout = (playerId, targetId) => {
    const target = engine.targetOf(targetId);
    if (!target) return { refusal: NO_SUCH_TARGET };
    if (target.id === playerId) return { refusal: NOT_YOURSELF };
    if (engine.list().filter((m) => m.owner === playerId).length >= engine.marchSlots(playerId))
      return { refusal: NO_SLOT };
    const from = engine.cellOf(playerId);
    const march = engine.start(
      {
        family: FAMILY,
        owner: playerId,
        target: target.id,
        from,
        to: target.cell,
        troops: [],
        hero: null,
        stage: FLYING,
      },
      engine.travelSeconds(from, target.cell, SCOUT_SECONDS_PER_CELL),
    );
    if (target.player) sockets.push(target.id, SCOUT_EVENT, payload(march, "JustStartedScounting"));
    return { march };
  };

  /** A march as the scouting list and the reply carry it. @param {import("./march.js").MarchRecord} march */
  const row = (march) => ({
    _id: march.id,
    ...engine.times(march),
    Created_date: march.Created_date,
    user_id: march.owner,
    other_user_id: march.target,
    state: march.state,
    kingdom_view_id: `kv_castle_${march.owner}`,
    other_kingdom_view_id: `kv_castle_${march.target}`,
    __v: 0,
  });

  app.post("/api/auth/scheduleforscoutingtonotheruser", (req, res) => {
    const player = requirePlayer(req);
    const sent = scout(player.id, req.body?.other_user_id);
    if ("refusal" in sent) return refuse(res, sent.refusal);
    const { march } = sent;
    res.json({
      success: true,
      message: SCHEDULED,
      data: row(march),
      attacker_x: march.from.x,
      attacker_y: march.from.y,
      defender_x: march.to.x,
      defender_y: march.to.y,
    });
  });

  app.get("/api/auth/getrunningscoutingdetail", (req, res) => {
    const player = requirePlayer(req);
    const data = engine.list({ family: FAMILY, player: player.id }).map((march) => ({
      ...row(march),
      recall_xy: march.recall_xy,
      attackerkingdomview: { center_x: march.from.x, center_y: march.from.y },
      defenderkingdomview: { center_x: march.to.x, center_y: march.to.y },
      attackeruserdetail: { username: engine.nameOf(march.owner) },
      defenderuserdetail: { username: engine.nameOf(march.target) },
      attackerallianceinfo: { alliancedata: { alliance_name: "", alliance_tag: tagOf(march.owner), tag: "" } },
    }));
    ok(res, { data });
  });

  // A rival scouts the player: {from, to}, players by name, e-mail or id.
  control?.post("/marches/scout", (req, res) => {
    const from = players.find(req.body?.from);
    const to = players.find(req.body?.to) ?? { id: String(req.body?.to ?? "") };
    if (!from) return res.status(404).json({ success: false, message: "no such scout" });
    const sent = scout(from.id, to.id);
    if ("refusal" in sent) return res.status(400).json({ success: false, message: sent.refusal });
    res.json({ success: true, message: "", timer_id: sent.march.id, total_time: sent.march.total_time });
  });
}
