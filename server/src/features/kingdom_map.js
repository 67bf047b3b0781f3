import { ok, refuse, requirePlayer } from "../answers.js";
import { accountOf } from "../accounts.js";
import { KINGDOM, RIVALS, SEEDED_CELLS, kingdomOf } from "../kingdom.js";
import { SEEDED_ACCOUNTS } from "../seed.js";

export const name = "kingdom_map";

export const BAD_WINDOW = "The window of the map is not valid.";
/** The push that tells every client to fetch the map around its view again. */
export const MAP_ALERT = "onkingdomviewalert";
/** How long a castle burns after it lost a battle, in seconds. */
export const BURNING_SECONDS = 30 * 60;

/** The ten lists of marches an element carries, each empty until a march touches it. */
const MARCH_LISTS = [
  "attackingto",
  "attackingby",
  "attackingtomonster",
  "monsterattackingby",
  "attackingtoresourcetile",
  "resourcetileattackingby",
  "attackingtoencampment",
  "encampmentattackingby",
  "rallyattackingto",
  "rallyattackingby",
];

/**
 * For each kind of march: the list and key at the sender's end, and at the target's.
 * @type {Record<import("../kingdom.js").MarchKind, {going: [string, string], coming: [string, string]}>}
 */
const MARCH_KEYS = {
  castle: { going: ["attackingto", "defenderinfo"], coming: ["attackingby", "attackerinfo"] },
  monster: { going: ["attackingtomonster", "monsterinfo"], coming: ["monsterattackingby", "attackerinfo"] },
  tile: { going: ["attackingtoresourcetile", "resourcetileinfo"], coming: ["resourcetileattackingby", "attackerinfo"] },
  encampment: { going: ["attackingtoencampment", "encampmentinfo"], coming: ["encampmentattackingby", "attackerinfo"] },
  rally: { going: ["rallyattackingto", "defenderinfo"], coming: ["rallyattackingby", "attackerinfo"] },
};

const CREATED = new Date(Date.UTC(2026, 0, 1)).toISOString();

/**
 * The kingdom map: the big areas, and the trees and elements of a window, answered from the kingdom's buckets.
 * Castles show their owners as they are now; marches show on both their ends. Any change on the map pushes the
 * map alert to everyone. With /control/, tests start, turn home and end marches between castles.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, players, sockets, seed, control, clock }) {
  const kingdom = kingdomOf(state);
  kingdom.playerCastles = () =>
    players
      .all()
      .map((player) => ({ id: player.id, ...cellOf(accountOf(state, player.id)) }))
      .filter((castle) => castle.x >= 0 && castle.y >= 0);
  kingdom.listeners.push(() => {
    for (const player of players.all()) if (sockets.count(player.id) > 0) sockets.push(player.id, MAP_ALERT);
  });

  /** @param {import("../kingdom.js").CastleFlags} flags */
  const burning = (flags) => {
    if (!flags.burning) return { is_burning: false, total_burning_time: 0, total_burning_execution_time: 0 };
    const spent = Math.floor((clock.now() - flags.burning.from) / 1000);
    if (spent >= flags.burning.seconds)
      return { is_burning: false, total_burning_time: 0, total_burning_execution_time: 0 };
    return { is_burning: true, total_burning_time: flags.burning.seconds, total_burning_execution_time: spent };
  };

  /** @param {string} userId */
  const strongholdLevel = (userId) => {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = state.slice("buildings", () => ({}));
    const stronghold = (cities[userId] ?? []).find((building) => building.building_id === "Stronghold");
    return String(Math.max(1, stronghold?.level ?? 1));
  };

  /** @param {ReturnType<typeof kingdom.castles>[number]} castle @param {string} elementId */
  const castleOwner = (castle, elementId) => {
    const flags = kingdom.flagsOf(castle.id);
    const player = castle.player ? players.byId(castle.id) : undefined;
    const account = player ? accountOf(state, player.id) : undefined;
    const rival = castle.player ? undefined : kingdom.saved.castles.find((c) => c.id === castle.id);
    return {
      _id: `uk_${castle.id}`,
      user_id: castle.id,
      kingdom_id: KINGDOM.id,
      kingdom_view_id: elementId,
      userdetail: {
        online: player && sockets.count(player.id) > 0 ? 1 : 0,
        ...burning(flags),
        alliance_tag: flags.tag ?? rival?.tag ?? "",
        username: player?.username ?? rival?.name ?? "",
        castle_level: player ? strongholdLevel(player.id) : String(rival?.level ?? 1),
        applied_castle_skin: account?.castleSkin ?? rival?.skin ?? 0,
        peach_sheild_status: flags.shield ?? 0,
        power: 0,
        total_kills: 0,
        total_losses: 0,
        is_king: Boolean(account?.isKing || rival?.king || flags.king),
        is_smoking: Boolean(rival?.smoking),
        hero_captured_count: flags.heroes ?? rival?.heroes ?? 0,
      },
    };
  };

  /**
   * An element's row: its rectangle, its own record and the marches at its centre.
   * @param {{id: string, kind: string, minX: number, minY: number, maxX: number, maxY: number,
   *   centerX: number, centerY: number}} element
   */
  const row = (element) => {
    /** @type {Record<string, any>} */
    const answer = {
      Created_date: CREATED,
      _id: element.id,
      element_id: element.kind,
      min_x: element.minX,
      min_y: element.minY,
      max_x: element.maxX,
      max_y: element.maxY,
      center_x: element.centerX,
      center_y: element.centerY,
      kingdom_id: KINGDOM.id,
      __v: 0,
    };
    for (const list of MARCH_LISTS) answer[list] = [];
    for (const march of kingdom.marchesTouching(element.centerX, element.centerY)) {
      const keys = MARCH_KEYS[march.kind];
      const sending = march.from.x === element.centerX && march.from.y === element.centerY;
      const [list, end] = sending ? keys.going : keys.coming;
      const other = sending ? march.to : march.from;
      /** @type {Record<string, any>} */
      const entry = { state: march.state, [end]: { center_x: other.x, center_y: other.y } };
      if (list === "resourcetileattackingby") entry.user_id = march.owner;
      answer[list].push(entry);
    }
    return answer;
  };

  /** @param {import("../kingdom_generator.js").GeneratedElement} element */
  const elementRow = (element) => {
    const answer = row(element);
    if (element.kind === "user" && element.npc) {
      const npc = element.npc;
      const flags = kingdom.flagsOf(element.id);
      answer.userkingdomdata = {
        _id: `uk_${element.id}`,
        user_id: element.id,
        kingdom_id: KINGDOM.id,
        kingdom_view_id: element.id,
        userdetail: {
          online: 0,
          ...burning(flags),
          alliance_tag: npc.tag,
          username: npc.name,
          castle_level: String(npc.level),
          applied_castle_skin: npc.skin,
          peach_sheild_status: flags.shield ?? 0,
          power: 0,
          total_kills: 0,
          total_losses: 0,
          is_king: false,
          is_smoking: Boolean(npc.smoking),
          hero_captured_count: 0,
        },
      };
    } else if (element.monster) {
      answer.monsterkingdomsdata = {
        _id: `mk_${element.id}`,
        Created_date: CREATED,
        kingdom_view_id: element.id,
        kingdom_id: KINGDOM.id,
        monster_name: element.monster,
        level: element.level,
        leveldata: {
          _id: `ml_${element.monster}_${element.level}`,
          level: element.level,
          xp: 100 * (element.level ?? 1),
          hp: 5000 * (element.level ?? 1),
          dp: 300 * (element.level ?? 1),
        },
      };
    } else if (element.resource) {
      answer.resourcetilekingdomsdata = {
        _id: `rt_${element.id}`,
        Created_date: CREATED,
        kingdom_view_id: element.id,
        kingdom_id: KINGDOM.id,
        resource_tile_name: element.resource,
        total_resource: element.totalResource,
        time_duration: 3600,
        level: element.level,
        ___v: 0,
      };
    } else if (element.kind === "encampment") {
      const holder = kingdom.flagsOf(element.id).holder;
      answer.encampmentbyuserdetail = {
        _id: `eu_${element.id}`,
        state: holder ? 1 : 0,
        attackinfo: { _id: holder?.id ?? "", username: holder?.name ?? "", hero_stats_key: holder ? "hero_1" : "" },
      };
    }
    return answer;
  };

  /** @param {import("express").Request} req */
  const windowOf = (req) => {
    const numbers = ["min_x", "min_y", "max_x", "max_y"].map((name) => {
      const text = req.query[name];
      return typeof text === "string" && /^-?\d{1,6}$/.test(text) ? Number(text) : NaN;
    });
    if (numbers.some((n) => !Number.isInteger(n))) return undefined;
    const [minX, minY, maxX, maxY] = numbers;
    return { minX, minY, maxX, maxY };
  };

  app.get("/api/auth/getthekingdomviewbigareas", (req, res) => {
    requirePlayer(req);
    const { volcanic, desert } = kingdom.land;
    /** @param {string} id @param {import("../kingdom_generator.js").Rect} rect */
    const area = (id, rect) => ({
      ...row({
        id: `area_${id}`,
        kind: id,
        ...rect,
        centerX: rect.minX + Math.trunc((rect.maxX - rect.minX) / 2),
        centerY: rect.minY + Math.trunc((rect.maxY - rect.minY) / 2),
      }),
    });
    ok(res, { data: [area("kingdom", KINGDOM), area("volcanic", volcanic), area("desert", desert)] });
  });

  app.get("/api/auth/getthetreesfrombigareas", (req, res) => {
    requirePlayer(req);
    const window = windowOf(req);
    if (!window) return refuse(res, BAD_WINDOW);
    const data = kingdom.treesWithin(window).map((tree) => ({
      Created_date: CREATED,
      _id: tree.id,
      element_id: tree.kind,
      min_x: tree.minX,
      min_y: tree.minY,
      max_x: tree.maxX,
      max_y: tree.maxY,
      center_x: tree.minX + Math.trunc((tree.maxX - tree.minX) / 2),
      center_y: tree.minY + Math.trunc((tree.maxY - tree.minY) / 2),
      kingdom_id: KINGDOM.id,
      __v: 0,
    }));
    ok(res, { data, total: data.length });
  });

  app.get("/api/auth/gettheallelementsfromkingdomview", (req, res) => {
    requirePlayer(req);
    const window = windowOf(req);
    if (!window) return refuse(res, BAD_WINDOW);
    const data = [...kingdom.within(kingdom.elementBuckets, window), ...kingdom.extrasWithin(window)].map(elementRow);
    if (window.minX <= window.maxX && window.minY <= window.maxY) {
      for (const castle of kingdom.castles()) {
        if (castle.x < window.minX || castle.x > window.maxX || castle.y < window.minY || castle.y > window.maxY)
          continue;
        const id = `kv_castle_${castle.id}`;
        const answer = row({
          id,
          kind: "user",
          minX: castle.x,
          minY: castle.y,
          maxX: castle.x,
          maxY: castle.y,
          centerX: castle.x,
          centerY: castle.y,
        });
        answer.userkingdomdata = castleOwner(castle, id);
        data.push(answer);
      }
    }
    ok(res, { data, total: data.length });
  });

  seed.add("kingdom", (seeded) => {
    const roles = /** @type {Array<keyof typeof SEEDED_ACCOUNTS>} */ (Object.keys(SEEDED_ACCOUNTS));
    roles.forEach((role, index) => Object.assign(accountOf(state, seeded[role].id), SEEDED_CELLS[index]));
    kingdom.setFlags(seeded.veteran.id, { tag: "OAK" });
    kingdom.setFlags(seeded.ally.id, { tag: "OAK" });
    kingdom.setFlags(seeded.rival.id, { tag: "ASH" });
    for (const { flags, ...castle } of RIVALS) {
      kingdom.addCastle(castle);
      if (flags) kingdom.setFlags(castle.id, flags);
    }
    kingdom.setFlags("castle_edda", { burning: { from: clock.now(), seconds: 6 * 3600 } });
    const rival = seeded.rival;
    const near = (/** @type {(e: import("../kingdom_generator.js").GeneratedElement) => boolean} */ test) =>
      kingdom.land.elements
        .filter(test)
        .sort((a, b) => distance(a) - distance(b))
        .slice(0, 2);
    const monster = near((e) => e.kind === "monsters")[0];
    const [tileA, tileB] = near((e) => e.kind === "resource_tiles");
    const [camp] = near((e) => e.kind === "encampment");
    const torvald = RIVALS[0];
    const maren = RIVALS[1];
    const edda = RIVALS[2];
    const brand = RIVALS[3];
    const rivalCell = SEEDED_CELLS[3];
    const allyCell = SEEDED_CELLS[2];
    kingdom.startMarch({ kind: "castle", from: at(torvald), to: at(edda), state: 1, owner: torvald.id });
    kingdom.startMarch({ kind: "castle", from: rivalCell, to: allyCell, state: 1, owner: rival.id });
    if (monster)
      kingdom.startMarch({ kind: "monster", from: rivalCell, to: centreOf(monster), state: 4, owner: rival.id });
    if (tileA) kingdom.startMarch({ kind: "tile", from: at(brand), to: centreOf(tileA), state: 3, owner: brand.id });
    if (tileB) kingdom.startMarch({ kind: "tile", from: at(maren), to: centreOf(tileB), state: 5, owner: maren.id });
    if (camp) kingdom.setFlags(camp.id, { holder: { id: brand.id, name: brand.name } });
  });

  if (!control) return;
  /** A castle by player (name, email or id) or rival name, or a cell given as {x, y}. @param {unknown} end */
  const castleCell = (end) => {
    if (end && typeof end === "object" && Number.isInteger(/** @type {any} */ (end).x)) {
      const { x, y } = /** @type {{x: number, y: number}} */ (end);
      return { x, y };
    }
    const player = players.find(end);
    if (player) return cellOf(accountOf(state, player.id));
    const rival = kingdom.saved.castles.find((c) => c.name === end || c.id === end);
    return rival ? at(rival) : undefined;
  };
  control.post("/kingdom/march", (req, res) => {
    const from = castleCell(req.body?.from);
    const to = castleCell(req.body?.to);
    if (!from || !to) return res.status(404).json({ success: false, message: "no such castle" });
    const id = kingdom.startMarch({ kind: "castle", from, to, state: 1, owner: String(req.body?.from) });
    kingdom.changed();
    res.json({ success: true, message: "", march_id: id });
  });
  control.post("/kingdom/march/home", (req, res) => {
    const march = kingdom.changeMarch(String(req.body?.march_id), { state: 3 });
    if (!march) return res.status(404).json({ success: false, message: "no such march" });
    if (req.body?.burn !== false) {
      const loser = kingdom.elementAt(march.to.x, march.to.y);
      if (loser?.kind === "user")
        kingdom.setFlags(loser.id, { burning: { from: clock.now(), seconds: BURNING_SECONDS } });
    }
    kingdom.changed();
    res.json({ success: true, message: "" });
  });
  control.post("/kingdom/march/end", (req, res) => {
    if (!kingdom.endMarch(String(req.body?.march_id)))
      return res.status(404).json({ success: false, message: "no such march" });
    kingdom.changed();
    res.json({ success: true, message: "" });
  });
  control.get("/kingdom/castle", (req, res) => {
    const cell = castleCell(req.query.name);
    if (!cell) return res.status(404).json({ success: false, message: "no such castle" });
    res.json({ success: true, message: "", ...cell });
  });
}

/** @param {{x: number, y: number}} account */
function cellOf(account) {
  return { x: account.x, y: account.y };
}

/** @param {{x: number, y: number}} castle */
function at(castle) {
  return { x: castle.x, y: castle.y };
}

/** @param {{centerX: number, centerY: number}} element */
function centreOf(element) {
  return { x: element.centerX, y: element.centerY };
}

/** @param {{centerX: number, centerY: number}} element */
function distance(element) {
  return Math.hypot(element.centerX - SEEDED_CELLS[1].x, element.centerY - SEEDED_CELLS[1].y);
}
