import { ok, refuse, requirePlayer } from "../../answers.js";
import { changeStock, stocksOf } from "../../resources.js";
import { buildingTable } from "../../statics/buildings.js";
import { Alliances } from "../alliance/alliances.js";
import { pushResources } from "../resources.js";
import { GOING as GOING_STATE, RETURNING, marchEngineOf } from "./march.js";
import { SITE_SECONDS_PER_CELL } from "./sites.js";

export const name = "donations";

/** The pushes of the two kinds of donation between alliance members; `type` tells the stage. */
export const RESOURCE_DONATION_EVENT = "afterresourcedonatedcompletely";
export const TROOP_DONATION_EVENT = "informfortroopdonation";
/** A reinforcement held at the receiver's castle, with no stage running. */
export const REINFORCING = 2;

const RESOURCES = /** @type {const} */ (["stone", "wood", "ore", "food", "silver"]);
const CARRYING = "carrying";
const CARRIERS_HOME = "carriersHome";
const RECALLED_HOME = "recalledHome";
const REINFORCE = "reinforce";
const RETURN = "return";

/**
 * The donations an alliance member sends another: carriers take resources to the receiver's castle and walk home;
 * troops march there and stay as a reinforcement until they are taken or sent back. Both players hear of each
 * stage. The player's own sending screens land later; a rival member sends by the control routes.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { app, state, sockets, control, players } = context;
  const alliances = new Alliances(state, sockets);
  const engine = marchEngineOf(context);
  /** @param {string} userId */
  const tagOf = (userId) => engine.kingdom.flagsOf(userId).tag ?? "";

  /** @param {import("./march.js").MarchRecord} march @param {string} type */
  const resourcePayload = (march, type) => ({
    timer_id: march.id,
    message: "",
    sender_id: march.owner,
    receiver_id: march.target,
    sender_username: engine.nameOf(march.owner),
    receiver_username: engine.nameOf(march.target),
    type,
    receiver_x: march.to.x,
    receiver_y: march.to.y,
    sender_x: march.from.x,
    sender_y: march.from.y,
    total_time: march.stageLength,
    alliance_name: "",
    alliance_tag: tagOf(march.owner),
    dataresourceobj: march.result.resources ?? {},
  });
  /** @param {import("./march.js").MarchRecord} march @param {string} type @param {string} [how] */
  const troopPayload = (march, type, how = "") => ({
    message: "",
    timer_id: march.id,
    sender_id: march.owner,
    receiver_id: march.target,
    sender_username: engine.nameOf(march.owner),
    receiver_username: engine.nameOf(march.target),
    receiver_x: march.to.x,
    receiver_y: march.to.y,
    sender_x: march.from.x,
    sender_y: march.from.y,
    type,
    total_time: march.stageLength,
    recall_or_take_back_type: how,
    alliance_name: "",
    alliance_tag: tagOf(march.owner),
    donated_troop: march.troops,
    dataresourceobj: {},
  });
  /** @param {import("./march.js").MarchRecord} march @param {string} event @param {Record<string, any>} payload */
  const pushBoth = (march, event, payload) => {
    sockets.push(march.owner, event, payload);
    sockets.push(march.target, event, payload);
  };

  engine.onStageEnd("resourceDonation", (march) => {
    if (march.stage === CARRYING) {
      for (const [stock, amount] of Object.entries(march.result.resources ?? {})) {
        changeStock(state, march.target, /** @type {any} */ (stock), amount);
      }
      pushResources(march.target);
      engine.next(march, { stage: CARRIERS_HOME, state: RETURNING, seconds: march.total_time });
      pushBoth(march, RESOURCE_DONATION_EVENT, resourcePayload(march, "reachedsuccessfully"));
      return;
    }
    // Carriers called back before they arrived bring their load home again.
    if (march.stage === RECALLED_HOME) {
      for (const [stock, amount] of Object.entries(march.result.resources ?? {})) {
        changeStock(state, march.owner, /** @type {any} */ (stock), amount);
      }
      pushResources(march.owner);
    }
    engine.end(march);
    pushBoth(march, RESOURCE_DONATION_EVENT, resourcePayload(march, "returnsuccessfully"));
  });

  engine.onStageEnd("troopDonation", (march) => {
    if (march.stage === REINFORCE) {
      march.stage = "held";
      march.state = REINFORCING;
      march.held = true;
      state.changed();
      engine.kingdom.changed();
      pushBoth(march, TROOP_DONATION_EVENT, troopPayload(march, "TroopDonationCompleted"));
      return;
    }
    engine.bringTroops(march.owner, march.troops);
    engine.end(march);
    pushBoth(march, TROOP_DONATION_EVENT, troopPayload(march, "TroopsReturnedBackFromEnforcement"));
  });

  /** @param {string} family @param {string} stage @param {string} owner @param {string} target @param {any[]} troops */
  const send = (family, stage, owner, target, troops) => {
    const from = engine.cellOf(owner);
    const to = engine.cellOf(target);
    return engine.start(
      { family, owner, target, from, to, troops, hero: null, stage },
      engine.travelSeconds(from, to, SITE_SECONDS_PER_CELL),
    );
  };
  registerPlayerRoutes();

  /** The player's own sends, lists and returns. */
  function registerPlayerRoutes() {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = state.slice("buildings", () => ({}));
    /** @param {string} userId @param {string} building */
    const levelOf = (userId, building) =>
      Math.max(0, ...(cities[userId] ?? []).filter((b) => b.building_id === building).map((b) => b.level ?? 0));
    /** The first parameter of a building's level. @param {string} building @param {number} level */
    const capacityOf = (building, level) => {
      const row = buildingTable().data.find((b) => b.building_name === building);
      return row?.level_specifics.find((/** @type {any} */ l) => l.level === level)?.modifying_params[0]?.value ?? 0;
    };
    /** The other member, when both are in one alliance. @param {string} playerId @param {unknown} otherId */
    const fellowOf = (playerId, otherId) => {
      const alliance = alliances.of(playerId);
      const id = typeof otherId === "string" ? otherId : "";
      if (!alliance || id === playerId || !alliances.memberOf(alliance, id) || !players.byId(id)) return undefined;
      return { alliance, other: /** @type {import("../../players.js").Player} */ (players.byId(id)) };
    };
    /** @param {import("./march.js").MarchRecord} march */
    const cells = (march) => ({
      sender_x: march.from.x,
      sender_y: march.from.y,
      receiver_x: march.to.x,
      receiver_y: march.to.y,
    });
    /** @param {import("./march.js").MarchRecord} march */
    const kingdoms = (march) => ({
      senderkingdom: { center_x: march.from.x, center_y: march.from.y },
      receiverkingdom: { center_x: march.to.x, center_y: march.to.y },
      senderdetail: { username: engine.nameOf(march.owner) },
      receiverdetail: { username: engine.nameOf(march.target) },
      senderallianceinfo: {
        _id: "",
        alliance_id: alliances.of(march.owner)?._id ?? "",
        rank: 0,
        alliancedata: {
          alliance_name: alliances.of(march.owner)?.alliance_name ?? "",
          alliance_tag: tagOf(march.owner),
          tag: tagOf(march.owner),
        },
      },
    });

    app.post("/api/auth/schedulefortroopreinforcement", (req, res) => {
      const player = requirePlayer(req);
      const body = req.body ?? {};
      const fellow = fellowOf(player.id, body.other_user_id);
      if (!fellow || fellow.alliance._id !== body.alliance_id)
        return refuse(res, "That player is not in your alliance.");
      const level = levelOf(fellow.other.id, "Embassy");
      if (level < 1) return refuse(res, "Other player needs to have an embassy in order for you to send them troops");
      const checked = engine.checkTroops(player.id, body.reinforcementtroops, "troop_count");
      if ("refusal" in checked) return refuse(res, checked.refusal);
      const sent = checked.troops.reduce((sum, t) => sum + t.troop_count, 0);
      // The base capacity only: research and VIP raise the client's figure a little above it at most.
      if (sent > capacityOf("Embassy", level) * 2) return refuse(res, "Their embassy cannot house that many troops.");
      engine.takeTroops(player.id, checked.troops);
      const march = send("troopDonation", REINFORCE, player.id, fellow.other.id, checked.troops);
      sockets.push(fellow.other.id, TROOP_DONATION_EVENT, troopPayload(march, "TroopDonationJustStarted"));
      ok(res, {
        data: {
          state: march.state,
          total_time: march.total_time,
          execution_time: 0,
          Created_date: march.Created_date,
          _id: march.id,
          user_id: march.owner,
          other_user_id: march.target,
          alliance_id: fellow.alliance._id,
          kingdom_view_id: "",
          other_kingdom_view_id: "",
          __v: 0,
        },
        ...cells(march),
      });
    });

    app.get("/api/auth/getalldonatedorreceivedtroopsdetails", (req, res) => {
      const player = requirePlayer(req);
      const data = engine
        .list({ family: "troopDonation", player: player.id })
        .filter((march) => march.held)
        .map((march) => ({
          _id: march.id,
          state: march.state,
          user_id: march.owner,
          other_user_id: march.target,
          alliance_id: alliances.of(march.owner)?._id ?? "",
          totaltroops: march.troops.reduce((sum, t) => sum + t.troop_count, 0),
          senderdetails: { username: engine.nameOf(march.owner) },
          receiverdetails: { username: engine.nameOf(march.target) },
          troopsdetails: march.troops.map((t, index) => ({
            _id: `${march.id}_${index}`,
            troop_count: t.troop_count,
            status: 1,
            Created_date: march.Created_date,
            troop_donate_id: march.id,
            troop_trained_id: t.troop_trained_id,
            troop_statistics_id: t.troop_statistics_id,
            building_id: "",
            __v: 0,
          })),
        }));
      ok(res, { data });
    });

    app.get("/api/auth/takebackorrecallorsendbackthetroopsfromenforcement", (req, res) => {
      const player = requirePlayer(req);
      const march = engine.get(typeof req.query.troop_donate_id === "string" ? req.query.troop_donate_id : "");
      const how = req.query.type;
      if (!march || march.family !== "troopDonation" || !march.held)
        return refuse(res, "There is no such reinforcement.");
      const allowed =
        (how === "takeback" && march.owner === player.id) || (how === "sendback" && march.target === player.id);
      if (!allowed) return refuse(res, "These troops are not yours to move.");
      march.held = false;
      engine.next(march, { stage: RETURN, state: RETURNING, seconds: march.total_time });
      const other = how === "takeback" ? march.target : march.owner;
      sockets.push(other, TROOP_DONATION_EVENT, troopPayload(march, "TroopsReturnStarted", String(how)));
      ok(res, {
        data: {
          state: march.state,
          total_time: march.stageLength,
          execution_time: 0,
          _id: march.id,
          user_id: march.owner,
          other_user_id: march.target,
        },
        ...cells(march),
        receiver_username: engine.nameOf(march.target),
        sender_username: engine.nameOf(march.owner),
      });
    });

    app.get("/api/auth/getrunningtroopdonations", (req, res) => {
      const player = requirePlayer(req);
      const data = engine
        .list({ family: "troopDonation", player: player.id })
        .filter((march) => !march.held)
        .map((march) => ({
          _id: march.id,
          state: march.state,
          total_time: march.stageLength,
          execution_time: engine.executed(march),
          user_id: march.owner,
          other_user_id: march.target,
          alliance_id: alliances.of(march.owner)?._id ?? "",
          kingdom_view_id: "",
          other_kingdom_view_id: "",
          Created_date: march.Created_date,
          recall_xy: march.recall_xy ?? { x: 0, y: 0 },
          __v: 0,
          donated_troop: march.troops,
          ...kingdoms(march),
        }));
      ok(res, { data });
    });

    app.post("/api/auth/marketplacedonations", (req, res) => {
      const player = requirePlayer(req);
      const form = req.body ?? {};
      const fellow = fellowOf(player.id, form.other_user_id);
      if (!fellow) return refuse(res, "That player is not in your alliance.");
      const level = levelOf(player.id, "Marketplace");
      if (level < 1) return refuse(res, "You need build Market-Place before sending resources");
      const capacity = capacityOf("Marketplace", level) * 2;
      const stocks = stocksOf(state, player.id);
      /** @type {Record<string, number>} */
      const resources = {};
      for (const stock of RESOURCES) {
        const amount = Number(form[stock] ?? 0);
        if (!Number.isInteger(amount) || amount < 0) return refuse(res, `That amount of ${stock} is not valid.`);
        if (amount > capacity) return refuse(res, `Your marketplace cannot send that much ${stock}.`);
        if (amount > stocks[stock]) return refuse(res, `You do not have that much ${stock}.`);
        resources[stock] = amount;
      }
      if (Object.values(resources).every((amount) => amount === 0)) return refuse(res, "Choose something to send.");
      for (const [stock, amount] of Object.entries(resources))
        changeStock(state, player.id, /** @type {any} */ (stock), -amount);
      pushResources(player.id);
      const march = send("resourceDonation", CARRYING, player.id, fellow.other.id, []);
      march.result = { resources };
      state.changed();
      sockets.push(fellow.other.id, RESOURCE_DONATION_EVENT, resourcePayload(march, "ResourceDonationJustStarted"));
      ok(res, {
        message: "",
        data: {
          state: march.state,
          total_time: march.total_time,
          execution_time: 0,
          stone: resources.stone,
          Wood: resources.wood,
          ore: resources.ore,
          food: resources.food,
          silver: resources.silver,
          Created_date: march.Created_date,
          _id: march.id,
          user_id: march.owner,
          other_user_id: march.target,
          kingdom_view_id: "",
          other_kingdom_view_id: "",
          __v: 0,
        },
        ...cells(march),
      });
    });

    app.get("/api/auth/getrunningresourcedonations", (req, res) => {
      const player = requirePlayer(req);
      const data = engine.list({ family: "resourceDonation", player: player.id }).map((march) => {
        const carried = march.result.resources ?? {};
        return {
          _id: march.id,
          state: march.state === GOING_STATE ? 1 : 3,
          total_time: march.stageLength,
          execution_time: engine.executed(march),
          stone: carried.stone ?? 0,
          Wood: carried.wood ?? 0,
          ore: carried.ore ?? 0,
          food: carried.food ?? 0,
          silver: carried.silver ?? 0,
          Created_date: march.Created_date,
          user_id: march.owner,
          other_user_id: march.target,
          __v: 0,
          recall_xy: march.recall_xy ?? { x: 0, y: 0 },
          ...kingdoms(march),
        };
      });
      ok(res, { data });
    });
  }

  if (!control) return;
  /** Sender and receiver, both players of one alliance. @param {any} body */
  const partiesOf = (body) => {
    const from = players.find(body?.from);
    const to = players.find(body?.to);
    if (!from || !to || from.id === to.id) return { refusal: "no such pair of players" };
    if (!tagOf(from.id) || tagOf(from.id) !== tagOf(to.id)) return { refusal: "they are not in one alliance" };
    return { from, to };
  };

  // A player's stocks, as a test reads another client's: ?user=ally.
  control.get("/marches/stocks", (req, res) => {
    const who = players.find(req.query.user);
    if (!who) return res.status(404).json({ success: false, message: "no such player" });
    res.json({ success: true, message: "", ...stocksOf(state, who.id) });
  });

  // A member sends another resources: {from, to, resources: {stone, wood, ore, food, silver}}.
  control.post("/marches/donate", (req, res) => {
    const parties = partiesOf(req.body);
    if ("refusal" in parties) return res.status(400).json({ success: false, message: parties.refusal });
    const stocks = stocksOf(state, parties.from.id);
    /** @type {Record<string, number>} */
    const resources = {};
    for (const stock of RESOURCES) {
      const amount = Number(req.body?.resources?.[stock] ?? 0);
      if (!Number.isInteger(amount) || amount < 0 || amount > stocks[stock])
        return res.status(400).json({ success: false, message: `not that much ${stock}` });
      resources[stock] = amount;
    }
    for (const [stock, amount] of Object.entries(resources))
      changeStock(state, parties.from.id, /** @type {any} */ (stock), -amount);
    const march = send("resourceDonation", CARRYING, parties.from.id, parties.to.id, []);
    march.result = { resources };
    sockets.push(parties.to.id, RESOURCE_DONATION_EVENT, resourcePayload(march, "ResourceDonationJustStarted"));
    res.json({ success: true, message: "", timer_id: march.id, total_time: march.total_time });
  });

  // A member sends another troops to hold: {from, to, count}: that many of each kind the sender has at home.
  control.post("/marches/reinforce", (req, res) => {
    const parties = partiesOf(req.body);
    if ("refusal" in parties) return res.status(400).json({ success: false, message: parties.refusal });
    /** @type {Record<string, Record<string, {_id: string, count: number}>>} */
    const armies = state.slice("troops", () => ({}));
    const count = Math.max(1, Number(req.body?.count ?? 10));
    const troops = Object.entries(armies[parties.from.id] ?? {})
      .filter(([, owned]) => owned.count > 0)
      .slice(0, 2)
      .map(([id, owned]) => ({
        troop_statistics_id: id,
        troop_trained_id: owned._id,
        troop_count: Math.min(count, owned.count),
      }));
    if (troops.length === 0) return res.status(400).json({ success: false, message: "no troops to send" });
    engine.takeTroops(parties.from.id, troops);
    const march = send("troopDonation", REINFORCE, parties.from.id, parties.to.id, troops);
    sockets.push(parties.to.id, TROOP_DONATION_EVENT, troopPayload(march, "TroopDonationJustStarted"));
    res.json({ success: true, message: "", timer_id: march.id, total_time: march.total_time });
  });

  // The troops held go home: {timer_id, how: "takeback" (the sender takes them) or "sendback" (the holder)}.
  control.post("/marches/reinforce/return", (req, res) => {
    const march = engine.get(String(req.body?.timer_id ?? ""));
    const how = req.body?.how === "sendback" ? "sendback" : "takeback";
    if (!march || march.family !== "troopDonation" || !march.held)
      return res.status(404).json({ success: false, message: "no reinforcement held" });
    march.held = false;
    engine.next(march, { stage: RETURN, state: RETURNING, seconds: march.total_time });
    // The one who started the return has its own timer from its request; the other hears of it.
    const other = how === "takeback" ? march.target : march.owner;
    sockets.push(other, TROOP_DONATION_EVENT, troopPayload(march, "TroopsReturnStarted", how));
    res.json({ success: true, message: "", timer_id: march.id, total_time: march.stageLength });
  });
}
