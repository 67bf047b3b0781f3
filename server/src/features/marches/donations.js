import { changeStock, stocksOf } from "../../resources.js";
import { pushResources } from "../resources.js";
import { RETURNING, marchEngineOf } from "./march.js";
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
const REINFORCE = "reinforce";
const RETURN = "return";

/**
 * The donations an alliance member sends another: carriers take resources to the receiver's castle and walk home;
 * troops march there and stay as a reinforcement until they are taken or sent back. Both players hear of each
 * stage. The player's own sending screens land later; a rival member sends by the control routes.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { state, sockets, control, players } = context;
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

  if (!control) return;
  /** Sender and receiver, both players of one alliance. @param {any} body */
  const partiesOf = (body) => {
    const from = players.find(body?.from);
    const to = players.find(body?.to);
    if (!from || !to || from.id === to.id) return { refusal: "no such pair of players" };
    if (!tagOf(from.id) || tagOf(from.id) !== tagOf(to.id)) return { refusal: "they are not in one alliance" };
    return { from, to };
  };
  /** @param {string} family @param {string} stage @param {string} owner @param {string} target @param {any[]} troops */
  const send = (family, stage, owner, target, troops) => {
    const from = engine.cellOf(owner);
    const to = engine.cellOf(target);
    return engine.start(
      { family, owner, target, from, to, troops, hero: null, stage },
      engine.travelSeconds(from, to, SITE_SECONDS_PER_CELL),
    );
  };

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
