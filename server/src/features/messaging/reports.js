import { ok, pageNumber, refuse, requirePlayer } from "../../answers.js";
import { stocksOf } from "../../resources.js";
import { heroTable } from "../../statics/heroes.js";
import { troopTable } from "../../statics/troops.js";
import { marchEngineOf } from "../marches/march.js";

export const name = "reports";

export const NOTHING_TO_DELETE = "No report to delete.";
export const UNKNOWN_TYPE = "Unknown report type.";

/** The names the client sends in "type"; the spelling of the third is the server's. */
const TYPES = /** @type {const} */ (["Scout", "AttackReports", "GathringReports"]);
const PAGE_SIZE_LIMIT = 50;
const LOOT = /** @type {const} */ (["stone", "wood", "ore", "food", "silver"]);

/** @param {import("express").Request} req */
function pageSize(req) {
  const size = Number(req.query.pagesize);
  return Number.isInteger(size) && size >= 1 ? Math.min(size, PAGE_SIZE_LIMIT) : 10;
}

/** @param {unknown} text */
function idList(text) {
  if (typeof text !== "string") return [];
  return text
    .split(",")
    .map((id) => id.trim())
    .filter((id) => id !== "");
}

/**
 * The three report lists. The march rules write the raw reports (scouts, battles, hunts, gatherings) into their
 * state as each march ends; this module shows them a page at a time, latest first, every list with its total
 * (an empty one too), and deletes them for the player who reads them. A battle is deleted for each side apart.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, players, seed, clock } = context;
  const engine = marchEngineOf(context);
  /** @type {{list: Array<Record<string, any>>}} */
  const scouts = state.slice("scoutReports", () => ({ list: [] }));
  /** @type {{list: Array<Record<string, any>>}} */
  const battles = state.slice("attackReports", () => ({ list: [] }));
  /** @type {{list: Array<Record<string, any>>}} */
  const gatherings = state.slice("gatherReports", () => ({ list: [] }));
  const kinds = troopTable().data;
  const heroKinds = heroTable().data;

  /** @param {string} id */
  const tagOf = (id) => (id ? (engine.kingdom.flagsOf(id).tag ?? "") : "");
  /** @param {Record<string, any>} report @param {string} playerId */
  const gone = (report, playerId) => Array.isArray(report.deleted_by) && report.deleted_by.includes(playerId);
  /** Both sides read a battle, and a rally's every member. @param {Record<string, any>} report @param {string} playerId */
  const readsBattle = (report, playerId) =>
    report.attacker_id === playerId ||
    report.defender_id === playerId ||
    (Array.isArray(report.member_ids) && report.member_ids.includes(playerId));
  /** @param {Array<Record<string, any>>} list */
  const latestFirst = (list) => [...list].sort((a, b) => String(b.Created_date).localeCompare(a.Created_date));
  /**
   * @param {import("express").Request} req @param {import("express").Response} res
   * @param {Array<Record<string, any>>} list
   * @param {(row: Record<string, any>) => object} show @param {string} totalKey
   */
  const answerPage = (req, res, list, show, totalKey) => {
    const size = pageSize(req);
    const page = pageNumber(req);
    const sorted = latestFirst(list);
    ok(res, { data: sorted.slice((page - 1) * size, page * size).map(show), [totalKey]: sorted.length });
  };

  /** A side's troop lines: sent, and what came back; of the lost, half went to the hospital. */
  const casualties = (/** @type {Array<Record<string, any>>} */ sent, /** @type {Array<Record<string, any>>} */ back) =>
    sent.map((troop, index) => {
      const alive = back.find((t) => t.troop_statistics_id === troop.troop_statistics_id)?.troop_count ?? 0;
      const lost = Math.max(0, troop.troop_count - alive);
      const injured = Math.floor(lost / 2);
      return {
        _id: `${troop.troop_statistics_id}-${index}`,
        troop_count: troop.troop_count,
        alive_troop_count: alive,
        die_troop_count: lost - injured,
        hospitalised_count: injured,
        troop_statistics_id: troop.troop_statistics_id,
        troop_trained_id: troop.troop_trained_id ?? "",
        monsterName: "",
      };
    });

  /** @param {Record<string, any>} report */
  const shownBattle = (report) => {
    const attackerCell = report.attacker_xy ?? engine.cellOf(report.attacker_id);
    const loot = report.loot ?? {};
    const monster = report.attack_type === "MonsterAttack";
    return {
      _id: report._id,
      winner: report.winner,
      attack_type: report.attack_type ?? "UserAttack",
      attacker_xy: { x: attackerCell.x, y: attackerCell.y },
      defender_xy: { x: report.x, y: report.y },
      attacker_casualty: casualties(report.troops_sent ?? [], report.troops_back ?? []),
      defender_casualty: casualties(report.defender_sent ?? [], report.defender_back ?? []),
      Created_date: report.Created_date,
      attacker_username: engine.nameOf(report.attacker_id),
      attacker_alliance_tag: tagOf(report.attacker_id),
      defender_username: monster ? "" : engine.nameOf(report.defender_id),
      defender_alliance_tag: monster ? "" : tagOf(report.defender_id),
      rss_grapped: Object.fromEntries(LOOT.map((stock) => [stock, loot[stock] ?? 0])),
      monster_records: {
        monster_name: report.monster_name ?? "",
        monster_hp: 0,
        monster_dp: 0,
        xp: 0,
        x: report.x,
        y: report.y,
      },
      attacker_id: report.attacker_id,
      defender_id: monster ? "" : report.defender_id,
      attacker_hero_status: report.attacker_hero_status ?? 0,
      defender_hero_status: report.defender_hero_status ?? 0,
      member_records: (report.member_ids ?? []).map((/** @type {string} */ id) => ({
        user_id: id,
        username: engine.nameOf(id),
      })),
    };
  };

  /** What a scout saw: the castle's stocks, buildings, troops at home and hero. @param {Record<string, any>} report */
  const shownScout = (report) => {
    const target = report.other_user_id;
    const seen = players.byId(target) !== undefined;
    /** @type {Record<string, Array<Record<string, any>>>} */
    const cities = state.slice("buildings", () => ({}));
    /** @type {Record<string, Record<string, {_id: string, count: number}>>} */
    const armies = state.slice("troops", () => ({}));
    /** @type {Record<string, Record<string, any>>} */
    const heroes = state.slice("heroes", () => ({}));
    const stocks = report.resources ?? (seen ? stocksOf(state, target) : {});
    const hero = heroes[target];
    const heroKind = hero ? heroKinds.find((row) => row._id === hero.hero_stat_id) : undefined;
    return {
      _id: report._id,
      Created_date: report.Created_date,
      other_username: report.other_username,
      other_user_id: target,
      user_id: report.user_id,
      defender_xcoordinate: report.x,
      defender_ycoordinate: report.y,
      state: 2,
      ...(heroKind
        ? {
            defenderherostatdata: {
              _id: heroKind._id,
              hero_name: hero?.custom_hero_name || heroKind.hero_name,
              stats_key: heroKind.stats_key,
              level_specifics: { level: hero?.level ?? 1 },
            },
          }
        : {}),
      scoutingresources: Object.fromEntries(
        ["stone", "wood", "ore", "food", "silver", "gold"].map((k) => [k, stocks[k] ?? 0]),
      ),
      scoutingbuildings: (cities[target] ?? [])
        .filter((b) => b.level > 0)
        .map((b) => ({ _id: b._id, level: b.level, building_id: b.building_id, plot_id: b.plot_id })),
      scoutingtroops: Object.entries(armies[target] ?? {}).map(([id, owned]) => ({
        _id: owned._id,
        troop_statistics_id: id,
        total_trained_troops_count: owned.count,
        total_hospitalised_troops_count: 0,
      })),
    };
  };

  /** @param {Record<string, any>} report */
  const shownGathering = (report) => ({
    _id: report._id,
    gathered_resources: report.amount,
    resource_tile_name: report.resource,
    Created_date: report.Created_date,
    user_id: report.user_id,
    state: 2,
  });

  app.get("/api/auth/getallattackreports", (req, res) => {
    const player = requirePlayer(req);
    // The alliance id is taken as sent, an empty one too: a player reads the battles they fought.
    const list = battles.list.filter((r) => readsBattle(r, player.id) && !gone(r, player.id));
    answerPage(req, res, list, shownBattle, "totalattacking");
  });
  app.get("/api/auth/getscoutingdetail", (req, res) => {
    const player = requirePlayer(req);
    const list = scouts.list.filter((r) => r.user_id === player.id && !gone(r, player.id));
    answerPage(req, res, list, shownScout, "totalscouting");
  });
  app.get("/api/auth/getgatheringreports", (req, res) => {
    const player = requirePlayer(req);
    const list = gatherings.list.filter((r) => r.user_id === player.id && !gone(r, player.id));
    answerPage(req, res, list, shownGathering, "total_reports");
  });

  app.post("/api/auth/deletereports", (req, res) => {
    const player = requirePlayer(req);
    const type = req.body?.type;
    const index = TYPES.indexOf(type);
    if (index < 0) return refuse(res, UNKNOWN_TYPE);
    const list = [scouts, battles, gatherings][index].list;
    const ids = new Set(idList(req.body?.reportsids));
    let deleted = 0;
    for (const report of list) {
      if (!ids.has(report._id) || gone(report, player.id)) continue;
      const readable = index === 1 ? readsBattle(report, player.id) : report.user_id === player.id;
      if (!readable) continue;
      (report.deleted_by ??= []).push(player.id);
      deleted += 1;
    }
    if (deleted === 0) return refuse(res, NOTHING_TO_DELETE);
    state.changed();
    ok(res);
  });

  // The veteran has more than a page of each list from the first start.
  seed.add("reports", ({ veteran, rival, ally }) => {
    const start = clock.now() - 30 * 3600 * 1000;
    const at = (/** @type {number} */ i) => new Date(start + i * 1800 * 1000).toISOString();
    const troops = kinds.filter((k) => k.troop_type !== "TRAPS").slice(0, 3);
    const army = (/** @type {number} */ n) =>
      troops.map((k, i) => ({ troop_statistics_id: k._id, troop_trained_id: "", troop_count: n * (i + 1) }));
    const tiles = ["wood", "stone", "ore", "food", "gold", "silver"];
    const cell = engine.cellOf(rival.id);
    for (let i = 0; i < 12; i++) {
      scouts.list.push({
        _id: state.nextId("sr"),
        user_id: veteran.id,
        other_user_id: i % 2 === 0 ? rival.id : ally.id,
        other_username: (i % 2 === 0 ? rival : ally).username,
        x: cell.x,
        y: cell.y,
        Created_date: at(i),
      });
      const hunt = i % 3 === 2;
      const won = i % 2 === 0;
      battles.list.push({
        _id: state.nextId("ar"),
        attacker_id: i % 4 === 1 ? rival.id : veteran.id,
        defender_id: hunt ? "" : i % 4 === 1 ? veteran.id : rival.id,
        attack_type: hunt ? "MonsterAttack" : "UserAttack",
        monster_name: hunt ? "Bog Troll" : "",
        winner: won ? "Attacker" : "Defender",
        troops_sent: army(40),
        troops_back: army(won ? 30 : 12),
        defender_sent: hunt ? [] : army(25),
        defender_back: hunt ? [] : army(won ? 8 : 20),
        loot: won && !hunt ? { stone: 1200, wood: 900, food: 1500, ore: 0, silver: 300 } : {},
        x: cell.x,
        y: cell.y,
        Created_date: at(i),
      });
      gatherings.list.push({
        _id: state.nextId("gr"),
        user_id: veteran.id,
        resource: tiles[i % tiles.length],
        amount: 800 + i * 150,
        x: cell.x + 3,
        y: cell.y - 2,
        Created_date: at(i),
      });
    }
    // A rival whose name was written to break a row: it is drawn as typed.
    scouts.list.push({
      _id: state.nextId("sr"),
      user_id: veteran.id,
      other_user_id: rival.id,
      other_username: "<b>Not bold</b> & <color=red>not red</color>",
      x: cell.x,
      y: cell.y,
      Created_date: at(12),
    });
    state.changed();
  });
}
