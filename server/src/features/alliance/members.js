import { accountOf } from "../../accounts.js";
import { ok, refuse, requirePlayer } from "../../answers.js";
import { Alliances, BANNER_COUNT, NAME_MAX, TAG_MAX } from "./alliances.js";

export const name = "alliancemembers";

export const NOT_MEMBER = "You are not a member of this alliance.";
export const NOT_IN_ALLIANCE = "That player is not in your alliance.";
export const NO_RIGHT = "Your rank does not allow that.";
export const LEADER_ONLY = "Only the alliance's leader may do that.";
export const BAD_RANK = "That rank is not valid.";
export const BAD_VALUE = "That value is not valid.";
export const NAME_TAKEN = "Alliance name already exist";

/** @param {unknown} value */
const text = (value) => (typeof value === "string" ? value.trim() : "");

/**
 * The member list and its ranks, and the leader's changes of the alliance: a member of rank r promotes those below
 * r - 1 and demotes those of rank r - 1 and below (never under 1); only the leader hands the lead over, which takes
 * the leader to rank 4; only the leader renames or re-styles the alliance. Every change goes to the room, the actor
 * included, as "joinintoalliance". The socket also tells a member where another member's castle stands.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register({ app, state, sockets, players }) {
  const alliances = new Alliances(state, sockets);
  /** @type {Record<string, Array<{building_id: string, level: number}>>} */
  const cities = state.slice("buildings", () => ({}));
  /** @param {string} userId */
  const embassyLevel = (userId) =>
    Math.max(0, ...(cities[userId] ?? []).filter((b) => b.building_id === "Embassy").map((b) => b.level ?? 0));

  /** @param {import("./alliances.js").Alliance} alliance @param {import("./alliances.js").Member} member */
  const memberRecord = (alliance, member) => {
    return {
      _id: `${alliance._id}_${member.user_id}`,
      user_id: member.user_id,
      alliance_id: alliance._id,
      status: 1,
      Created_date: new Date(alliance.created).toISOString(),
      rank: member.rank,
      userdetail: { username: member.username, avatar: member.avatar ?? 0 },
      power: member.power,
    };
  };

  app.get("/api/auth/getallmembersofanyalliance", (req, res) => {
    requirePlayer(req);
    const alliance = alliances.byId(text(req.query.alliance_id));
    if (!alliance) return ok(res, { data: [], total_member: 0 });
    const size = Math.min(Math.max(Number(req.query.pagesize) || 100, 1), 100);
    const page = Math.max(1, Math.floor(Number(req.query.page) || 1));
    const ordered = [...alliance.members].sort((a, b) => b.rank - a.rank);
    const data = ordered.slice((page - 1) * size, page * size).map((m) => memberRecord(alliance, m));
    ok(res, { data, total_member: alliance.members.length });
  });

  app.get("/api/auth/changetherankofanyuser", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.of(player.id);
    if (!alliance || alliance._id !== text(req.query.alliance_id)) return refuse(res, NOT_MEMBER);
    const actor = alliances.memberOf(alliance, player.id);
    const member = alliances.memberOf(alliance, text(req.query.user_id));
    if (!actor || !member || member.user_id === player.id) return refuse(res, NOT_IN_ALLIANCE);
    const rank = Number(req.query.rank);
    if (!Number.isInteger(rank) || rank < 1 || rank > 5) return refuse(res, BAD_RANK);
    const base = {
      username: member.username,
      alliance_name: alliance.alliance_name,
      alliance_id: alliance._id,
      user_id: member.user_id,
      type: "rankupgrade",
      old_rank: member.rank,
    };
    if (rank === 5) {
      if (actor.rank !== 5) return refuse(res, LEADER_ONLY);
      const oldRank = member.rank;
      member.rank = 5;
      actor.rank = 4;
      state.changed();
      alliances.push(alliance, "joinintoalliance", {
        ...base,
        message: `${member.username} leads the alliance now`,
        rank: 5,
        old_rank: oldRank,
        r5_case: { user_id: actor.user_id, new_rank: 4, old_rank: 5 },
      });
      return ok(res);
    }
    const promotes = rank === member.rank + 1 && member.rank < actor.rank - 1;
    const demotes = rank === member.rank - 1 && member.rank <= actor.rank - 1;
    if (!promotes && !demotes) return refuse(res, NO_RIGHT);
    member.rank = rank;
    state.changed();
    alliances.push(alliance, "joinintoalliance", {
      ...base,
      message: `${member.username} is rank ${rank} now`,
      rank,
      r5_case: { user_id: "", new_rank: 0, old_rank: 0 },
    });
    ok(res);
  });

  app.post("/api/auth/updatealliance", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const alliance = alliances.of(player.id);
    if (!alliance || alliance._id !== text(form.alliance_id)) return refuse(res, NOT_MEMBER);
    if (alliances.memberOf(alliance, player.id)?.rank !== 5) return refuse(res, LEADER_ONLY);
    const oldName = alliance.alliance_name;
    if (form.alliance_name !== undefined) {
      const wanted = text(form.alliance_name);
      if (!wanted || wanted.length > NAME_MAX) return refuse(res, BAD_VALUE);
      const other = alliances.byName(wanted);
      if (other && other !== alliance) return refuse(res, NAME_TAKEN);
      alliance.alliance_name = wanted;
    } else if (form.tag !== undefined) {
      const tag = text(form.tag);
      if (!tag || tag.length > TAG_MAX) return refuse(res, BAD_VALUE);
      alliance.tag = tag;
    } else if (form.alliance_type !== undefined) {
      if (form.alliance_type !== "open" && form.alliance_type !== "close") return refuse(res, BAD_VALUE);
      alliance.alliance_type = form.alliance_type;
    } else if (form.alliance_banner !== undefined) {
      const banner = Number(form.alliance_banner);
      if (!Number.isInteger(banner) || banner < 0 || banner >= BANNER_COUNT) return refuse(res, BAD_VALUE);
      alliance.alliance_banner = banner;
    } else {
      return refuse(res, BAD_VALUE);
    }
    state.changed();
    // The room still has the old name: the update goes there, and its sockets then move to the new one at once,
    // so that the next change reaches members whose clients have not moved yet.
    sockets.pushToAlliance(oldName, "joinintoalliance", {
      username: player.username,
      message: "The alliance has been updated",
      alliance: alliance.alliance_name,
      alliance_id: alliance._id,
      user_id: player.id,
      type: "OnAllianceUpdate",
      allaince_data: { ...alliances.record(alliance), old_alliance_name: oldName },
    });
    alliances.renameRoom(oldName, alliance.alliance_name);
    ok(res, { message: "" });
  });

  /** @param {unknown[]} args */
  const ackOf = (args) => {
    const last = args.at(-1);
    return typeof last === "function" ? /** @type {(answer: unknown) => void} */ (last) : () => {};
  };

  // Only a fellow member's castle is told.
  sockets.listen("getcurrentcoordinateofanymember", (socket, player, ...args) => {
    const ack = ackOf(args);
    const asked = args[0] && typeof args[0] === "object" ? /** @type {Record<string, unknown>} */ (args[0]) : {};
    const memberId = text(asked.member_user_id);
    const alliance = alliances.of(player.id);
    if (!alliance || !alliances.memberOf(alliance, memberId) || !players.byId(memberId)) {
      ack({ member_x: 0, member_y: 0, embassylevel: 0 });
      return;
    }
    const account = accountOf(state, memberId);
    ack({ member_x: account.x, member_y: account.y, embassylevel: embassyLevel(memberId) });
  });
}
