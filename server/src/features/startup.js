import { ok, requirePlayer } from "../answers.js";

export const name = "startup";

/**
 * @typedef {Object} EmptyAnswer
 * @property {string} path Under /api/auth/, without its query.
 * @property {Record<string, unknown> | ((player: import("../players.js").Player) => Record<string, unknown>)} answer
 *   The fields beside `success` and `message`.
 */

const LIST = { data: [] };
const PAGE = { data: [], totalmessage: 0 };

/**
 * What every request of the client's start-up and of the map's background loading answers when no feature has
 * given it a real answer yet: `success` true and nothing in it. The client stays on a start-up task until its
 * fetch succeeds, so one missing path stops loading for good. Rows are in the order of the start-up; the alliance
 * ones are asked only inside an alliance, and all-alliances only outside one.
 * @type {readonly EmptyAnswer[]}
 */
export const EMPTY_ANSWERS = [
  { path: "getuserresearch", answer: { totaldata: [] } },
  { path: "getresources", answer: (player) => ({ data: { user_id: player.id } }) },
  { path: "gethero", answer: (player) => ({ data: { user_id: player.id } }) },
  { path: "getallmessages", answer: PAGE },
  { path: "getsavedmessages", answer: PAGE },
  { path: "getallsystemmessage", answer: PAGE },
  { path: "getscoutingdetail", answer: LIST },
  { path: "getgatheringreports", answer: LIST },
  { path: "getallattackreports", answer: LIST },
  { path: "getownalliance", answer: {} },
  { path: "getallmembersofanyalliance", answer: LIST },
  { path: "getallrequestofmemberforjointhealliance", answer: LIST },
  { path: "getallcomments", answer: LIST },
  { path: "getallalliance", answer: LIST },
  { path: "getblockeduserlist", answer: LIST },
  { path: "getallmessagesofkingdom", answer: LIST },
  { path: "getuserquests", answer: LIST },
  { path: "list_purchased_shop_items", answer: LIST },
  { path: "userbuildings", answer: LIST },
  { path: "getallrunnngresearches", answer: LIST },
  // A gift whose times are both 0 counts as ready to claim, so the stand-in is a gift that has just begun.
  { path: "getrunninggifttimer", answer: (player) => ({ data: runningGift(player) }) },
  {
    path: "getrunningvipdetails",
    answer: (player) => ({ data: { user_id: player.id, execution_time: 0, total_time: 0 } }),
  },
  { path: "getgraveyardheros", answer: LIST },
  { path: "getallcapturedheros", answer: LIST },
  { path: "getuserforgedgears", answer: LIST },
  { path: "getallrunningforgingequipments", answer: LIST },
  { path: "getallrally", answer: LIST },
  { path: "getallalliancehelprequests", answer: LIST },
  { path: "getalliancegift", answer: LIST },
  { path: "getallrallyinthatyouaremember", answer: LIST },
  { path: "getongoingrallyonme", answer: LIST },
  { path: "getrunningresourcedonations", answer: LIST },
  { path: "getrunningtroopdonations", answer: LIST },
  { path: "gettroopstrainingtimmer", answer: LIST },
  { path: "gettreasurydata", answer: LIST },
  { path: "getmonsterattackrunningschedule", answer: LIST },
  { path: "getallencampmentsofuser", answer: LIST },
  { path: "getresourcerunningschedule", answer: LIST },
  { path: "getactivehealingdata", answer: LIST },
  { path: "allactiveshopboost", answer: LIST },
  // The map's background requests: the two windows, and the big areas that set the map's bounds.
];

/**
 * Registers the empty answers. This feature comes last in the list, so that a feature before it which answers one
 * of these paths for real is the one that Express reaches first.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app }) {
  for (const { path, answer } of EMPTY_ANSWERS) {
    app.get(`/api/auth/${path}`, (req, res) => {
      const player = requirePlayer(req);
      ok(res, typeof answer === "function" ? answer(player) : structuredClone(answer));
    });
  }
}

/** @param {import("../players.js").Player} player */
function runningGift(player) {
  return { _id: `gift_${player.id}`, user_id: player.id, total_time: 4 * 3600, execution_time: 0, state: 0, __v: 0 };
}
