import { ok, refuse, requirePlayer } from "../../answers.js";
import { KINGDOM, onMap } from "../../kingdom.js";
import { pushResources } from "../resources.js";
import { HERO_AT_HOME, RECALLING, RETURNING, marchEngineOf } from "./march.js";
import { CAMP_TAKEN, MARCHING, NOT_YOUR_CAMP, NO_CAMP_HERE, SCHEDULED, siteTools } from "./sites.js";

export const name = "encampments";

/** The push of an encampment's stages; its `type` tells which. */
export const CAMP_EVENT = "informtoownerofencampment";
/** What the player reads when the troops leave the encampment. */
export const CALLED_BACK = "Your troops are leaving the encampment.";
/** A march's state while it holds its encampment, with no stage running. */
export const HELD = 2;

const FAMILY = "encampment";
const HOLDING = "holding";
const HOMEWARD = "homeward";

/**
 * @typedef {Object} PitchedCamp An encampment a player set up on open ground; it stands while it is held or on
 *   its way to being held.
 * @property {string} id
 * @property {number} x
 * @property {number} y
 */

/**
 * Encampments: an army marches to one of the kingdom's encampments, or to open ground where it pitches one, and
 * holds it with no stage running until the player calls it back or loses it to another. Held, it shows on the map
 * under its holder's name; the player's list of encampments reads every such march, held or on its way.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, sockets, control, players } = context;
  const engine = marchEngineOf(context);
  const tools = siteTools(engine);
  /** @type {{pitched: PitchedCamp[]}} */
  const saved = state.slice("encampments", () => ({ pitched: [] }));
  const kingdom = engine.kingdom;
  kingdom.extraElements.push(() =>
    saved.pitched.map((camp) => ({
      id: camp.id,
      kind: "encampment",
      minX: camp.x,
      minY: camp.y,
      maxX: camp.x,
      maxY: camp.y,
      centerX: camp.x,
      centerY: camp.y,
    })),
  );

  /** An encampment element, generated or pitched, by id. @param {unknown} id */
  const campOf = (id) =>
    tools.element(id, "encampment") ??
    kingdom.extrasWithin(KINGDOM).find((e) => e.id === id && e.kind === "encampment");
  /** @param {string} campId */
  const marchAt = (campId) => engine.list({ family: FAMILY }).find((m) => m.target === campId && m.state !== RETURNING);
  /** The camp leaves the map when it was pitched; a kingdom's own stays, with no holder. @param {string} campId */
  const abandon = (campId) => {
    kingdom.setFlags(campId, { holder: undefined });
    saved.pitched = saved.pitched.filter((camp) => camp.id !== campId);
    state.changed();
    kingdom.changed();
  };
  /** @param {import("./march.js").MarchRecord} march @param {string} type @param {string} [message] */
  const push = (march, type, message = "") =>
    sockets.push(march.owner, CAMP_EVENT, {
      user_id: march.owner,
      kingdom_view_id: march.target,
      timer_id: march.id,
      message,
      type,
    });

  /** An encampment march as the call-back and the lists carry it. @param {import("./march.js").MarchRecord} march */
  const row = (march) => {
    const camp = campOf(march.target);
    const held = march.state === HELD;
    return {
      _id: march.id,
      execution_time: held ? 0 : engine.executed(march),
      user_hero_id: march.hero?.hero_id ?? "",
      total_time: held ? 0 : march.stageLength,
      Created_date: march.Created_date,
      user_id: march.owner,
      // A march called back with an item is on its way home, as far as the list tells.
      state: march.state === RECALLING ? RETURNING : march.state,
      recall_xy: march.recall_xy,
      kingdom_view_id: march.target,
      userherodetails: tools.heroDetails(march),
      other_kingdom_view_id: `kv_castle_${march.owner}`,
      encampmenttiledetails: {
        _id: march.target,
        status: held ? 1 : 0,
        Created_date: march.Created_date,
        element_id: "encampment",
        min_x: camp?.minX ?? march.to.x,
        min_y: camp?.minY ?? march.to.y,
        max_x: camp?.maxX ?? march.to.x,
        max_y: camp?.maxY ?? march.to.y,
        center_x: march.to.x,
        center_y: march.to.y,
        kingdom_id: KINGDOM.id,
        __v: 0,
      },
      encampmenttroopdetails: march.troops.map((troop, index) => ({
        _id: `${march.id}_${index}`,
        troop_count: troop.troop_count,
        Created_date: march.Created_date,
        troop_statistics_id: troop.troop_statistics_id,
        troop_trained_id: troop.troop_trained_id,
        encampment_id: march.target,
        __v: 0,
      })),
    };
  };

  engine.listAs(FAMILY, "encampment");
  engine.onStageEnd(FAMILY, (march) => {
    if (march.stage === MARCHING) {
      // Whoever held it before loses it to the army that arrives.
      const before = kingdom.flagsOf(march.target).holder;
      const loser = engine.list({ family: FAMILY }).find((m) => m.target === march.target && m.state === HELD);
      if (loser) lose(loser, false);
      else if (before) kingdom.setFlags(march.target, { holder: undefined });
      march.stage = HOLDING;
      march.state = HELD;
      march.held = true;
      kingdom.setFlags(march.target, { holder: { id: march.owner, name: engine.nameOf(march.owner) } });
      state.changed();
      kingdom.changed();
      const pitched = saved.pitched.some((camp) => camp.id === march.target);
      push(march, pitched ? "TileOccupied" : "EncampmentByYou", "Your troops hold the encampment.");
      return;
    }
    engine.bringTroops(march.owner, march.troops);
    if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
    engine.end(march);
    pushResources(march.owner);
    push(march, "TroopsReturnedBack", "Your troops are back from the encampment.");
  });

  /**
   * The holder loses the encampment and the troops in it; its hero walks home. The camp stays where the army
   * that took it now holds it.
   * @param {import("./march.js").MarchRecord} march @param {boolean} [abandoned]
   */
  const lose = (march, abandoned = true) => {
    if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
    engine.end(march);
    if (abandoned) abandon(march.target);
    push(march, "LostEncampmentAttack", "Encampment Lost");
  };

  /**
   * Sends the player's army to hold an encampment, or open ground, or answers why not.
   * @param {string} playerId @param {Record<string, any>} body An EncampmentData.
   * @returns {{march: import("./march.js").MarchRecord} | {refusal: string}}
   */
  const occupy = (playerId, body) => {
    let camp = campOf(body?.kingdom_view_id);
    const x = body?.x_axis;
    const y = body?.y_axis;
    if (!camp && !(onMap(x, y) && kingdom.isFreeCell(x, y))) return { refusal: NO_CAMP_HERE };
    if (camp && marchAt(camp.id)?.owner === playerId) return { refusal: CAMP_TAKEN };
    const checked = tools.checkArmy(playerId, body);
    if ("refusal" in checked) return checked;
    if (!camp) {
      const pitched = { id: state.nextId("camp"), x, y };
      saved.pitched.push(pitched);
      camp = campOf(pitched.id);
    }
    if (!camp) return { refusal: NO_CAMP_HERE };
    return { march: tools.send(playerId, FAMILY, camp, checked.army) };
  };

  app.post("/api/auth/scheduleforencampment", (req, res) => {
    const player = requirePlayer(req);
    const sent = occupy(player.id, req.body ?? {});
    if ("refusal" in sent) return refuse(res, sent.refusal);
    const { march } = sent;
    pushResources(player.id);
    ok(res, {
      message: SCHEDULED,
      total_time: march.total_time,
      data: { _id: march.id, hero_stat_key: march.hero?.stats_key ?? "" },
    });
  });

  app.post("/api/auth/takebackthetroopsfromencampment", (req, res) => {
    const player = requirePlayer(req);
    const march = engine
      .list({ family: FAMILY })
      .find((m) => m.owner === player.id && m.target === req.body?.kingdom_view_id && m.state === HELD);
    if (!march) return refuse(res, NOT_YOUR_CAMP);
    march.held = false;
    abandon(march.target);
    engine.next(march, { stage: HOMEWARD, state: RETURNING, seconds: march.total_time });
    ok(res, { message: CALLED_BACK, data: row(march) });
  });

  app.get("/api/auth/getallencampmentsofuser", (req, res) => {
    const player = requirePlayer(req);
    const data = engine
      .list({ family: FAMILY })
      .filter((march) => march.owner === player.id)
      .map(row);
    ok(res, { data });
  });

  if (!control) return;
  // A rival takes the player's held encampment: {user}. The troops in it are lost.
  control.post("/marches/encampment/lose", (req, res) => {
    const player = players.find(req.body?.user);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    const march = engine.list({ family: FAMILY }).find((m) => m.owner === player.id && m.state === HELD);
    if (!march) return res.status(404).json({ success: false, message: "no encampment held" });
    const camp = march.target;
    lose(march);
    if (campOf(camp)) kingdom.setFlags(camp, { holder: { id: "castle_brand", name: "Brand" } });
    res.json({ success: true, message: "", timer_id: march.id });
  });
}
