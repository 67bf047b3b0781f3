import { ok, refuse, requirePlayer } from "../answers.js";
import { changeStock } from "../resources.js";
import { CREATED } from "../statics/common.js";
import { questTable, questsRaisedBy } from "../statics/quests.js";
import { pushResources } from "./resources.js";

export const name = "quests";

export const UNKNOWN_QUEST = "There is no such quest.";
export const NOTHING_TO_CLAIM = "Nothing to claim on this quest yet.";

/** @typedef {{level: number, claimed_level: number, day: string}} Progress */

/** @type {((playerId: string, action: string, detail?: string) => void) | undefined} */
let raise;

/**
 * Counts an action towards the quests it raises (a building finished, troops trained) and tells the player when a
 * level was reached. Harmless before the quests are registered.
 * @param {string} playerId
 * @param {string} action
 * @param {string} [detail]
 */
export function questAction(playerId, action, detail) {
  raise?.(playerId, action, detail);
}

/**
 * Quests: every quest of the table has a level reached and a level claimed for each player; actions raise the
 * level (up to the quest's total) and push "afterquestcompleted"; a claim takes one level's reward. Daily quests
 * start again each day.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, sockets }) {
  const table = questTable().data;
  /** @type {Record<string, Record<string, Progress>>} */
  const progress = state.slice("quests", () => ({}));
  // The day as the player's clock reads it: the client renews its daily list at local midnight.
  const today = () => {
    const now = new Date(clock.now());
    return `${now.getFullYear()}-${now.getMonth() + 1}-${now.getDate()}`;
  };

  /** @param {string} playerId @param {(typeof table)[number]} quest */
  const progressOf = (playerId, quest) => {
    const mine = (progress[playerId] ??= {});
    const record = (mine[quest._id] ??= { level: 0, claimed_level: 0, day: today() });
    if (quest.category === "DAILYQUEST" && record.day !== today()) {
      record.level = 0;
      record.claimed_level = 0;
      record.day = today();
      state.changed();
    }
    return record;
  };

  raise = (playerId, action, detail) => {
    const raised = questsRaisedBy(action, detail);
    for (const quest of table.filter((q) => raised.includes(q._id))) {
      const record = progressOf(playerId, quest);
      if (record.level >= quest.total_level) continue;
      record.level += 1;
      state.changed();
      sockets.push(playerId, "afterquestcompleted", { message: "Quest Complete", quest_type: quest.quest_type });
    }
  };

  app.get("/api/auth/getuserquests", (req, res) => {
    const player = requirePlayer(req);
    const data = table.map((quest) => {
      const record = progressOf(player.id, quest);
      return {
        level: record.level,
        claimed_level: record.claimed_level,
        status: record.claimed_level >= quest.total_level ? 1 : 0,
        Created_date: CREATED,
        _id: `uq_${player.id}_${quest._id}`,
        user_id: player.id,
        quest_id: quest._id,
        quest_category: quest.category,
        __v: 0,
      };
    });
    ok(res, { data });
  });

  app.get("/api/auth/getquestreward", (req, res) => {
    const player = requirePlayer(req);
    const quest = table.find((q) => q._id === String(req.query.quest_id ?? ""));
    if (!quest) return refuse(res, UNKNOWN_QUEST);
    const record = progressOf(player.id, quest);
    if (record.claimed_level >= record.level) return refuse(res, NOTHING_TO_CLAIM);
    record.claimed_level += 1;
    const reward = quest.quest_rewards_data;
    /** @type {Array<[keyof import("../resources.js").Stocks, number]>} */
    const gains = [
      ["food", reward.food],
      ["wood", reward.wood],
      ["stone", reward.stone],
      ["ore", reward.ore],
      ["silver", reward.silver],
      ["gold", reward.gold],
      ["legend_coins", reward.legent_coins],
    ];
    for (const [kind, amount] of gains) if (amount > 0) changeStock(state, player.id, kind, amount);
    state.changed();
    pushResources(player.id);
    ok(res, {});
  });
}
