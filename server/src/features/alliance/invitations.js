import express from "express";
import { TOKEN_REFUSAL, ok, pageNumber, refuse, requirePlayer } from "../../answers.js";
import { Alliances } from "./alliances.js";

export const name = "alliance_invitations";

export const INVITATION_ACCEPTED = "Successfully accepted!";
export const INVITATION_REJECTED = "rejected";
export const APPLICATION_CANCELLED = "Successfully cancelled!";
export const APPLICANT_ACCEPTED = "Successfully accepted!";
export const APPLICANT_REJECTED = "Successfully canceled!";
export const EXPIRED = "Invitation has been expired!";
export const INVITED = "Invitation sent";
export const NOT_MEMBER = "You are not a member of this alliance.";
export const LEADER_ONLY = "Only the alliance's leader may do that.";
export const ALREADY_MEMBER = "You are already in an alliance.";
export const NO_PLAYER = "There is no player of that name.";
export const PLAYER_IN_ALLIANCE = "That player is already in an alliance.";
export const ALREADY_INVITED = "That player has been invited already.";
export const NO_INVITATION = "There is no such invitation.";
export const NO_APPLICATION = "There is no such request.";

/** The status numbers of the invitation lists: what was received, and the player's own applications. */
const RECEIVED = 0;
const APPLIED = 2;

/**
 * @typedef {Object} Invitation
 * @property {string} _id
 * @property {string} alliance_id
 * @property {string} user_id The invited player.
 * @property {string} by The member who invited.
 * @property {number} created Clock ms.
 */

/**
 * Invitations and applications. A member invites a player who is in no alliance; the invited player accepts
 * (and joins, heard by the room as "joined" and by the player as "accepttherequesttojoinalliance") or declines.
 * A player's applications to closed alliances are listed, and may be cancelled (the leader hears
 * "canceltheinvitation"). The leader alone sees the applicants and accepts or declines each; an accepted one
 * joins, the room hears "requestacceptedofanyuserintoalliance" and the applicant
 * "accepttherequesttojoinalliance". An application or invitation that no longer stands (its player joined
 * elsewhere, it was withdrawn) answers "Invitation has been expired!". Computer players may apply, by /control/.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register({ app, state, clock, players, sockets, control, log }) {
  const alliances = new Alliances(state, sockets);
  /** @type {{invitations: Invitation[], names: Record<string, string>}} */
  const saved = state.slice("alliance_invitations", () => ({ invitations: [], names: {} }));

  /** @param {unknown} value */
  const text = (value) => (typeof value === "string" ? value.trim() : "");
  /** @param {unknown} value @param {number} fallback */
  const pageSize = (value, fallback) => Math.min(Math.max(Number(value) || fallback, 1), 100);
  /** A player's or a computer applicant's name. @param {string} userId */
  const nameOf = (userId) => players.byId(userId)?.username ?? saved.names[userId] ?? userId;

  /** @param {import("./alliances.js").Alliance} alliance */
  const allianceData = (alliance) => {
    const record = alliances.record(alliance);
    return {
      _id: record._id,
      Created_date: record.Created_date,
      user_id: record.user_id,
      alliance_name: record.alliance_name,
      alliance_type: record.alliance_type,
      description: record.description,
      moto: record.moto,
      tag: record.tag,
      userdata: { _id: record.user_id, username: record.username },
    };
  };

  /** A new member from outside: the room hears it as an open alliance's join. */
  const joinedPayload = (/** @type {import("./alliances.js").Alliance} */ alliance, /** @type {string} */ userId) => {
    const leader = alliances.leaderOf(alliance);
    const username = nameOf(userId);
    return {
      type: "joined",
      username,
      message: `${username} joined the alliance`,
      alliance_name: alliance.alliance_name,
      alliance_tag: alliance.tag,
      alliance_moto: alliance.moto,
      alliance_id: alliance._id,
      leader_name: leader?.username ?? "",
      user_id: userId,
      other_user_id: userId,
      total_member: alliance.members.length,
    };
  };

  /** @param {import("./alliances.js").Alliance} alliance @param {string} userId */
  const join = (alliance, userId) => {
    alliances.join(alliance, { user_id: userId, username: nameOf(userId), rank: 1, power: 0, avatar: 0 });
    saved.invitations = saved.invitations.filter((i) => i.user_id !== userId);
    state.changed();
  };

  /** Tells the player that they belong to the alliance now. @param {import("./alliances.js").Alliance} alliance */
  const tellAccepted = (alliance, /** @type {string} */ userId) =>
    sockets.push(userId, "accepttherequesttojoinalliance", {
      user_id: userId,
      message: `You are now a member of ${alliance.alliance_name}`,
      alliance_id: alliance._id,
      alliance_name: alliance.alliance_name,
    });

  /**
   * One page of a list, with the list's total.
   * @template T @param {T[]} rows @param {import("express").Request} req @param {number} fallback
   */
  const page = (rows, req, fallback) => {
    const size = pageSize(req.query.pagesize, fallback);
    const at = pageNumber(req);
    return rows.slice((at - 1) * size, at * size);
  };

  app.get("/api/auth/getallrequesttojoinintoalliance", (req, res) => {
    const player = requirePlayer(req);
    const status = Number(req.query.status);
    /** @type {Array<{invitation_id: string, alliance: import("./alliances.js").Alliance, at: number}>} */
    let rows = [];
    if (status === RECEIVED) {
      rows = saved.invitations
        .filter((i) => i.user_id === player.id)
        .map((i) => ({ invitation_id: i._id, alliance: alliances.byId(i.alliance_id), at: i.created }))
        .filter((row) => row.alliance !== undefined)
        .map((row) => /** @type {any} */ (row));
    } else if (status === APPLIED) {
      rows = alliances.list
        .filter((a) => a.applicants.includes(player.id))
        .map((alliance) => ({ invitation_id: `${alliance._id}_${player.id}`, alliance, at: alliance.created }));
    }
    const data = page(rows, req, 10).map((row) => ({
      _id: row.invitation_id,
      Created_date: new Date(row.at).toISOString(),
      user_id: player.id,
      alliance_id: row.alliance._id,
      rank: 1,
      status,
      alliancedata: allianceData(row.alliance),
    }));
    ok(res, { data, total_request: rows.length });
  });

  // A cancel is a GET, as the client sends it.
  app.get("/api/auth/canceltherequest", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.byId(text(req.query.alliance_id));
    if (!alliance || !alliance.applicants.includes(player.id)) return refuse(res, NO_APPLICATION);
    alliance.applicants = alliance.applicants.filter((id) => id !== player.id);
    state.changed();
    const leader = alliances.leaderOf(alliance);
    if (leader)
      sockets.push(leader.user_id, "joinintoalliance", {
        type: "canceltheinvitation",
        username: player.username,
        message: `${player.username} withdrew the application`,
        alliance_name: alliance.alliance_name,
        alliance_id: alliance._id,
        user_id: player.id,
      });
    ok(res, { message: APPLICATION_CANCELLED });
  });

  app.get("/api/auth/getallrequestofmemberforjointhealliance", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.byId(text(req.query.alliance_id));
    // Only the leader sees who applied; anyone else is told of no one, so that a member's loading goes on.
    if (!alliance || alliances.memberOf(alliance, player.id)?.rank !== 5)
      return ok(res, { data: [], total_request: 0 });
    const data = page(alliance.applicants, req, 100).map((userId) => ({
      _id: `${alliance._id}_${userId}`,
      Created_date: new Date(alliance.created).toISOString(),
      user_id: userId,
      alliance_id: alliance._id,
      rank: 1,
      status: 0,
      userdetail: { _id: userId, username: nameOf(userId), avatar: 0 },
    }));
    ok(res, { data, total_request: alliance.applicants.length });
  });

  app.post("/api/auth/requestacceptorreject", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.byId(text(req.body?.alliance_id));
    if (!alliance || !alliances.memberOf(alliance, player.id)) return refuse(res, NOT_MEMBER);
    if (alliances.memberOf(alliance, player.id)?.rank !== 5) return refuse(res, LEADER_ONLY);
    const applicant = text(req.body?.other_user_id);
    if (!alliance.applicants.includes(applicant)) return ok(res, { message: EXPIRED });
    if (alliances.of(applicant)) {
      alliance.applicants = alliance.applicants.filter((id) => id !== applicant);
      state.changed();
      return ok(res, { message: EXPIRED });
    }
    if (text(req.body?.status) !== "1") {
      alliance.applicants = alliance.applicants.filter((id) => id !== applicant);
      state.changed();
      return ok(res, { message: APPLICANT_REJECTED });
    }
    join(alliance, applicant);
    log.info(`${player.id} accepted ${applicant} into ${alliance._id}`);
    alliances.push(alliance, "joinintoalliance", {
      type: "requestacceptedofanyuserintoalliance",
      username: nameOf(applicant),
      message: `${nameOf(applicant)} was accepted into the alliance`,
      alliance_name: alliance.alliance_name,
      alliance_id: alliance._id,
      user_id: player.id,
      other_user_id: applicant,
      embassylevel: 0,
    });
    tellAccepted(alliance, applicant);
    ok(res, { message: APPLICANT_ACCEPTED });
  });

  // Posted under the server's base address, not under /api/auth/: the token is checked here.
  app.post("/sendinvitationtoanyotheruser", express.urlencoded({ extended: false }), (req, res) => {
    const player = players.byToken(req.get("x-access-token"));
    if (!player) return refuse(res, TOKEN_REFUSAL);
    const alliance = alliances.byId(text(req.body?.alliance_id));
    if (!alliance || !alliances.memberOf(alliance, player.id)) return refuse(res, NOT_MEMBER);
    const invited = players.byUsername(text(req.body?.username));
    if (!invited) return refuse(res, NO_PLAYER);
    if (alliances.of(invited.id)) return refuse(res, PLAYER_IN_ALLIANCE);
    if (saved.invitations.some((i) => i.user_id === invited.id && i.alliance_id === alliance._id))
      return refuse(res, ALREADY_INVITED);
    saved.invitations.push({
      _id: state.nextId("iv"),
      alliance_id: alliance._id,
      user_id: invited.id,
      by: player.id,
      created: clock.now(),
    });
    state.changed();
    log.info(`${player.id} invited ${invited.id} into ${alliance._id}`);
    ok(res, { message: INVITED });
  });

  app.post("/api/auth/forinvitationacceptorreject", (req, res) => {
    const player = requirePlayer(req);
    const allianceId = text(req.body?.alliance_id);
    const invitation = saved.invitations.find((i) => i.user_id === player.id && i.alliance_id === allianceId);
    const alliance = alliances.byId(allianceId);
    if (!invitation || !alliance) return refuse(res, NO_INVITATION);
    saved.invitations = saved.invitations.filter((i) => i !== invitation);
    state.changed();
    if (text(req.body?.status) !== "1") return ok(res, { message: INVITATION_REJECTED });
    if (alliances.of(player.id)) return refuse(res, ALREADY_MEMBER);
    join(alliance, player.id);
    alliances.push(alliance, "joinintoalliance", joinedPayload(alliance, player.id));
    // After the answer, so that the player hears of the new alliance last.
    res.on("finish", () => tellAccepted(alliance, player.id));
    ok(res, { message: INVITATION_ACCEPTED });
  });

  /**
   * Puts a computer player's application to a closed alliance and tells its leader, as the join route does.
   * @param {import("./alliances.js").Alliance} alliance @param {string} userId
   */
  const apply = (alliance, userId) => {
    alliance.applicants.push(userId);
    state.changed();
    const leader = alliances.leaderOf(alliance);
    if (!leader) return;
    const username = nameOf(userId);
    sockets.push(leader.user_id, "joinintoalliance", {
      type: "RequestForJoin",
      username,
      message: `${username} asks to join the alliance`,
      alliance_name: alliance.alliance_name,
      user_id: userId,
      sender_avatar: 0,
    });
  };

  if (control) {
    // A computer player applies to an alliance by name.
    control.post("/alliance/apply", (req, res) => {
      const username = text(req.body?.user);
      const alliance = alliances.byName(text(req.body?.alliance));
      if (!username || !alliance) return res.status(404).json({ success: false, message: "no such alliance" });
      const userId = players.find(username)?.id ?? `cp_${username.toLowerCase().replace(/[^a-z]+/g, "_")}`;
      if (!players.byId(userId)) saved.names[userId] = username;
      if (alliances.of(userId) || alliance.applicants.includes(userId))
        return res.status(409).json({ success: false, message: "already a member or an applicant" });
      apply(alliance, userId);
      res.json({ success: true, message: "", user_id: userId });
    });
    // The invitations a player holds, by alliance name.
    control.get("/alliance/invitations", (req, res) => {
      const invited = players.find(req.query.user);
      const names = saved.invitations
        .filter((i) => i.user_id === invited?.id)
        .map((i) => alliances.byId(i.alliance_id)?.alliance_name ?? "");
      res.json({ success: true, message: "", alliances: names });
    });
  }
}
