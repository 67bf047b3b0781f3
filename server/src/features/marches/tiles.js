import { ok, refuse, requirePlayer } from "../../answers.js";
import { changeStock } from "../../resources.js";
import { pushResources } from "../resources.js";
import { HERO_AT_HOME, RECALLING, RETURNING, marchEngineOf } from "./march.js";
import { nearest } from "./monsters.js";
import { MARCHING, NOT_GATHERING, NO_SUCH_TILE, SCHEDULED, TILE_TAKEN, siteTools } from "./sites.js";

export const name = "tiles";

/** The push of every stage of a gathering march; its `type` tells the stage. */
export const TILE_EVENT = "informtouserforresourcetile";
/** What the player reads when the troops turn home from a tile. */
export const HOMEWARD_WORDS = "Your troops are on their way home with what they gathered.";
/** A march's state while it gathers at the tile, and the one listed for troops withdrawn from it. */
export const GATHERING = 5;
export const WITHDRAWN = 7;
/** No gathering lasts longer than this, in seconds, nor shorter than a stage. */
export const LONGEST_GATHERING = 3600;
/** The units a troop's gathering speed gathers in a second is its speed over this. */
const SPEED_DIVISOR = 10;

const FAMILY = "tile";
const GATHER = "gathering";
const HOMEWARD = "homeward";

/**
 * Gathering on the map's resource tiles: the army marches to a tile that no one gathers on, gathers as much as it
 * can carry (as fast as its troops gather, for an hour at most) and carries it home. The player may withdraw it
 * while it gathers; it comes home with what it has so far. Each stage is pushed to the owner, under the march's id.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, sockets, clock, control, players } = context;
  const engine = marchEngineOf(context);
  const tools = siteTools(engine);
  /** The gathering marches that came home, for the gathering reports. @type {{list: Array<Record<string, any>>}} */
  const reports = state.slice("gatherReports", () => ({ list: [] }));

  /** @param {import("./march.js").MarchRecord} march */
  const tileOf = (march) => tools.element(march.target, "resource_tiles");
  /** A tile as the player reads it: "Wood Lv 3". @param {import("../../kingdom_generator.js").GeneratedElement | undefined} tile */
  const readable = (tile) =>
    tile?.resource ? `${tile.resource[0].toUpperCase()}${tile.resource.slice(1)} Lv ${tile.level ?? 1}` : "";
  /** What a tile's gatherers can take home, and in how many seconds. @param {import("./march.js").MarchRecord} march */
  const plan = (march) => {
    const tile = tileOf(march);
    const amount = Math.min(tools.loadOf(march.troops), tile?.totalResource ?? 0);
    const rate = Math.max(1, tools.gatherRateOf(march.troops) / SPEED_DIVISOR);
    return { amount, rate, seconds: Math.min(LONGEST_GATHERING, Math.round(amount / rate)) };
  };

  /** A stage as the push and the withdrawal's answer carry it. @param {import("./march.js").MarchRecord} march @param {string} type */
  const stagePayload = (march, type) => {
    const tile = tileOf(march);
    return {
      success: true,
      message: type === "GatheredResourceTile" ? HOMEWARD_WORDS : "",
      user_id: march.owner,
      timer_id: march.id,
      user_resourcetile_id: readable(tile),
      kingdom_view_id: march.target,
      type,
      total_time: march.stageLength,
      gathering_time: march.state === GATHERING ? march.stageLength : 0,
      tile_x: march.to.x,
      tile_y: march.to.y,
      resource_tile_name: tile?.resource ?? "",
      attacker_hero_stat_key: march.hero?.stats_key ?? "",
      total_gathered_resources: march.result.gathered ?? 0,
    };
  };
  /** @param {import("./march.js").MarchRecord} march @param {string} type */
  const push = (march, type) => sockets.push(march.owner, TILE_EVENT, stagePayload(march, type));

  /** The army turns home with what it gathered. @param {import("./march.js").MarchRecord} march @param {number} gathered */
  const turnHome = (march, gathered) => {
    // What it was listed as belongs to the stage that ended.
    march.result = { ...march.result, gathered, listedState: undefined };
    engine.next(march, { stage: HOMEWARD, state: RETURNING, seconds: march.total_time });
  };

  engine.listAs(FAMILY, "tile");
  engine.onStageEnd(FAMILY, (march) => {
    if (march.stage === MARCHING) {
      push(march, "ResourceTileTroopReached");
      const { amount, seconds } = plan(march);
      march.result = { planned: amount };
      engine.next(march, { stage: GATHER, state: GATHERING, seconds });
      push(march, "GatheringResourceTileStart");
      return;
    }
    if (march.stage === GATHER) {
      turnHome(march, march.result.planned ?? 0);
      push(march, "GatheredResourceTile");
      return;
    }
    const tile = tileOf(march);
    const gathered = march.result.gathered ?? 0;
    engine.bringTroops(march.owner, march.troops);
    if (tile?.resource && gathered > 0) changeStock(state, march.owner, /** @type {any} */ (tile.resource), gathered);
    if (march.hero) engine.setHeroState(march.owner, HERO_AT_HOME);
    reports.list.push({
      _id: state.nextId("gr"),
      user_id: march.owner,
      resource: tile?.resource ?? "",
      amount: gathered,
      x: march.to.x,
      y: march.to.y,
      Created_date: new Date(clock.now()).toISOString(),
    });
    engine.end(march);
    pushResources(march.owner);
    push(march, "ResourceTileTroopReturned");
  });

  /**
   * Sends the player's army to gather on a tile, or answers why not.
   * @param {string} playerId @param {Record<string, any>} body A ResourceTileScheduleData.
   * @returns {{march: import("./march.js").MarchRecord} | {refusal: string}}
   */
  const gather = (playerId, body) => {
    const tile = tools.element(body?.kingdom_view_id, "resource_tiles");
    if (!tile) return { refusal: NO_SUCH_TILE };
    if (engine.list({ family: FAMILY }).some((m) => m.target === tile.id && m.state !== RETURNING))
      return { refusal: TILE_TAKEN };
    const checked = tools.checkArmy(playerId, body);
    if ("refusal" in checked) return checked;
    return { march: tools.send(playerId, FAMILY, tile, checked.army) };
  };

  app.post("/api/auth/scheduleforgraptheresoures", (req, res) => {
    const player = requirePlayer(req);
    const sent = gather(player.id, req.body ?? {});
    if ("refusal" in sent) return refuse(res, sent.refusal);
    const { march } = sent;
    pushResources(player.id);
    ok(res, {
      message: SCHEDULED,
      data: {
        execution_time: 0,
        total_time: march.total_time,
        gathering_time: plan(march).seconds,
        gathering_execution_time: 0,
        gathered_resources: 0,
        _id: march.id,
        user_id: player.id,
        kingdom_view_id: march.target,
        other_kingdom_view_id: `kv_castle_${player.id}`,
        state: march.state,
        Created_date: march.Created_date,
        __v: 0,
      },
    });
  });

  // The troops gathering on the tile come home with what they have gathered so far.
  app.post("/api/auth/withdraworrecallfromresourcetile", (req, res) => {
    const player = requirePlayer(req);
    const march = engine
      .list({ family: FAMILY })
      .find((m) => m.owner === player.id && m.target === req.body?.kingdom_view_id && m.state === GATHERING);
    if (!march) return refuse(res, NOT_GATHERING);
    const { amount, rate } = plan(march);
    turnHome(march, Math.min(amount, Math.floor(engine.executed(march) * rate)));
    // Withdrawn troops are listed as such on their way home.
    march.result.listedState = WITHDRAWN;
    state.changed();
    res.json(stagePayload(march, "GatheredResourceTile"));
  });

  app.get("/api/auth/getresourcerunningschedule", (req, res) => {
    const player = requirePlayer(req);
    const data = engine
      .list({ family: FAMILY })
      .filter((march) => march.owner === player.id)
      .map((march) => {
        const tile = tileOf(march);
        const gathering = march.state === GATHERING;
        const done = engine.executed(march);
        return {
          _id: march.id,
          execution_time: gathering ? march.total_time : done,
          total_time: gathering ? march.total_time : march.stageLength,
          gathering_time: gathering ? march.stageLength : 0,
          gathering_execution_time: gathering ? done : 0,
          gathered_resources: march.result.gathered ?? 0,
          user_id: march.owner,
          kingdom_view_id: march.target,
          // A march called back with an item is on its way home, as far as the list tells.
          state: march.result.listedState ?? (march.state === RECALLING ? RETURNING : march.state),
          recall_xy: march.recall_xy,
          Created_date: march.Created_date,
          __v: 0,
          kingdomviewdata: {
            _id: march.target,
            element_id: "resource_tiles",
            min_x: march.to.x,
            min_y: march.to.y,
            max_x: march.to.x,
            max_y: march.to.y,
            center_x: march.to.x,
            center_y: march.to.y,
            kingdom_id: "",
            Created_date: march.Created_date,
            __v: 0,
          },
          resourcetilekingdomdata: {
            _id: `rt_${march.target}`,
            kingdom_view_id: march.target,
            kingdom_id: "",
            resource_tile_name: tile?.resource ?? "",
            total_resource: tile?.totalResource ?? 0,
            time_duration: LONGEST_GATHERING,
            level: tile?.level ?? 1,
            Created_date: march.Created_date,
            __v: 0,
          },
          userherodetails: tools.heroDetails(march),
        };
      });
    ok(res, { data });
  });

  if (!control) return;
  // The nearest resource tile to a player's castle that no one gathers on: ?user=
  control.get("/marches/tile", (req, res) => {
    const player = players.find(req.query.user);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    const busy = new Set(engine.list({ family: FAMILY }).map((m) => m.target));
    const home = engine.cellOf(player.id);
    const tile = nearest(engine, home, "resource_tiles", (e) => !busy.has(e.id));
    if (!tile) return res.status(404).json({ success: false, message: "no free tile" });
    res.json({
      success: true,
      message: "",
      kingdom_view_id: tile.id,
      x: tile.centerX,
      y: tile.centerY,
      resource: tile.resource ?? "",
      level: tile.level ?? 1,
    });
  });
}
