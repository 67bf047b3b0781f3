import { ok, pageNumber, refuse, requirePlayer } from "../../answers.js";
import { sendMail } from "../messaging/mail.js";
import { powerOf } from "../../power.js";
import { Alliances, BANNER_COUNT, COMMENT_MAX, NAME_MAX, TAG_MAX, TEXT_MAX } from "./alliances.js";
import { SEEDED_ALLIANCES } from "./seeded.js";

export const name = "alliance";

export const NAME_TAKEN = "Alliance name already exist";
export const JOINED = "Successfully joined!";
export const REQUESTED = "Successfully requested!";
export const ALREADY_MEMBER = "You are already in an alliance.";
export const NOT_MEMBER = "You are not a member of this alliance.";
export const NO_ALLIANCE = "There is no such alliance.";
export const ALREADY_APPLIED = "You have already applied to this alliance.";
export const LEADER_ONLY = "Only the alliance's leader may do that.";
export const BAD_FIELDS = "Please fill in every field of the alliance.";
export const NOT_IN_ALLIANCE = "That player is not in your alliance.";
export const NO_COMMENT = "There is no such comment.";

/** @param {unknown} value */
const text = (value) => (typeof value === "string" ? value.trim() : "");

/**
 * The alliances: founding one, the list with its search and pages, joining an open one or applying to a closed
 * one, leaving (a leader's leave disbands), kicking, the mail to all members, and the comment wall with its live
 * comments. Every change goes to the alliance's room, the actor's own sockets included, as "joinintoalliance".
 * Each right is checked here: members only for the room and the wall, the leader for kicks and deletions.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register({ app, state, clock, players, sockets, seed, control, log }) {
  const alliances = new Alliances(state, sockets);
  sockets.allianceOf = (userId) => alliances.of(userId)?.alliance_name;

  /** @param {import("../../players.js").Player} player @returns {import("./alliances.js").Member} */
  const memberOfPlayer = (player) => ({ user_id: player.id, username: player.username, rank: 1, power: 0, avatar: 0 });

  /**
   * A player's power is worked out from what they own now; a computer member keeps its seeded figure.
   * @param {import("./alliances.js").Alliance} alliance
   */
  const totalPower = (alliance) =>
    alliance.members.reduce((sum, m) => sum + (players.byId(m.user_id) ? powerOf(state, m.user_id).power : m.power), 0);
  // The test driver's look at an alliance's power, by name.
  control?.get("/alliance-power", (req, res) => {
    const alliance = alliances.byName(String(req.query.name ?? ""));
    if (!alliance) return res.status(404).json({ success: false, message: "no such alliance" });
    res.json({ success: true, message: "", total_power: totalPower(alliance) });
  });

  app.get("/api/auth/getownalliance", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.of(player.id);
    ok(res, { data: alliance ? alliances.record(alliance) : { _id: "" } });
  });

  app.get("/api/auth/getallalliance", (req, res) => {
    const player = requirePlayer(req);
    const size = Math.min(Math.max(Number(req.query.pagesize) || 10, 1), 100);
    const key = text(req.query.search_key).toLowerCase();
    const matching = key
      ? alliances.list.filter((a) => a.alliance_name.toLowerCase().includes(key) || a.tag.toLowerCase() === key)
      : alliances.list;
    const page = pageNumber(req);
    const data = matching.slice((page - 1) * size, page * size).map((a) => ({
      ...alliances.record(a),
      isApplied: a.applicants.includes(player.id) ? 1 : 0,
    }));
    ok(res, { data, totalalliace: matching.length });
  });

  app.post("/api/auth/addalliance", (req, res) => {
    const player = requirePlayer(req);
    const form = req.body ?? {};
    const allianceName = text(form.alliance_name);
    const tag = text(form.tag);
    const moto = text(form.moto);
    const description = text(form.description);
    const type = form.alliance_type === "open" || form.alliance_type === "close" ? form.alliance_type : "";
    const banner = Number(form.alliance_banner);
    if (alliances.of(player.id)) return refuse(res, ALREADY_MEMBER);
    if (!allianceName || !tag || !type || !moto || !description) return refuse(res, BAD_FIELDS);
    // A field too long says which, and how long it may be.
    const tooLong = [
      ["name", allianceName, NAME_MAX],
      ["tag", tag, TAG_MAX],
      ["motto", moto, TEXT_MAX],
      ["description", description, TEXT_MAX],
    ].find(([, value, max]) => [...String(value)].length > Number(max));
    if (tooLong) return refuse(res, `The alliance's ${tooLong[0]} can have at most ${tooLong[2]} characters.`);
    if (!Number.isInteger(banner) || banner < 0 || banner >= BANNER_COUNT) return refuse(res, BAD_FIELDS);
    // The client reads this refusal as a success carrying the message.
    if (alliances.byName(allianceName)) return ok(res, { message: NAME_TAKEN, data: {} });
    const alliance = alliances.create(
      { alliance_name: allianceName, tag, alliance_type: type, description, moto, alliance_banner: banner },
      memberOfPlayer(player),
      clock.now(),
    );
    log.info(`${player.id} founded the alliance ${alliance._id}`);
    const record = alliances.record(alliance);
    ok(res, {
      data: { ...record, user_name: record.username, total_members: record.total_member },
    });
  });

  app.post("/api/auth/forjoinandrequestintoalliance", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.byId(text(req.body?.alliance_id));
    if (!alliance) return refuse(res, NO_ALLIANCE);
    if (alliances.of(player.id)) return refuse(res, ALREADY_MEMBER);
    if (alliance.alliance_type === "close") {
      if (alliance.applicants.includes(player.id)) return refuse(res, ALREADY_APPLIED);
      alliance.applicants.push(player.id);
      state.changed();
      // The leader's applicant list hears of it at once.
      const leader = alliances.leaderOf(alliance);
      if (leader)
        sockets.push(leader.user_id, "joinintoalliance", {
          type: "RequestForJoin",
          username: player.username,
          message: `${player.username} asks to join the alliance`,
          alliance_name: alliance.alliance_name,
          user_id: player.id,
          sender_avatar: 0,
        });
      return ok(res, { message: REQUESTED });
    }
    alliances.join(alliance, memberOfPlayer(player));
    const leader = alliances.leaderOf(alliance);
    alliances.push(alliance, "joinintoalliance", {
      type: "joined",
      username: player.username,
      message: `${player.username} joined the alliance`,
      alliance_name: alliance.alliance_name,
      alliance_tag: alliance.tag,
      alliance_moto: alliance.moto,
      alliance_id: alliance._id,
      leader_name: leader?.username ?? "",
      user_id: player.id,
      other_user_id: player.id,
      total_member: alliance.members.length,
    });
    ok(res, { message: JOINED });
  });

  /**
   * Takes a member out: a leader's leave disbands the alliance. The room hears it before the member goes.
   * @param {import("./alliances.js").Alliance} alliance
   * @param {import("./alliances.js").Member} member
   */
  const leave = (alliance, member) => {
    const disbands = member.rank === 5;
    alliances.push(alliance, "joinintoalliance", {
      type: "leaved",
      username: member.username,
      message: disbands ? `${alliance.alliance_name} has been disbanded` : `${member.username} left the alliance`,
      alliance: alliance.alliance_name,
      alliance_id: alliance._id,
      user_id: member.user_id,
    });
    if (disbands) {
      for (const other of alliance.members) alliances.leaveRoom(other.user_id, alliance.alliance_name);
      alliances.disband(alliance);
    } else {
      alliances.leaveRoom(member.user_id, alliance.alliance_name);
      alliances.remove(alliance, member.user_id);
    }
  };

  app.post("/api/auth/leaveanyalliance", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.of(player.id);
    if (!alliance || alliance._id !== text(req.body?.alliance_id)) return refuse(res, NOT_MEMBER);
    const member = alliances.memberOf(alliance, player.id);
    if (!member) return refuse(res, NOT_MEMBER);
    leave(alliance, member);
    ok(res);
  });

  /**
   * @param {import("./alliances.js").Alliance} alliance
   * @param {import("./alliances.js").Member} member
   */
  const kick = (alliance, member) => {
    alliances.push(alliance, "joinintoalliance", {
      type: "kicked",
      username: member.username,
      message: `${member.username} was removed from the alliance`,
      alliance_name: alliance.alliance_name,
      alliance_id: alliance._id,
      user_id: member.user_id,
    });
    // The kicked player hears it in the room first, then is out of it: no later word of the alliance reaches them.
    alliances.leaveRoom(member.user_id, alliance.alliance_name);
    alliances.remove(alliance, member.user_id);
  };

  app.post("/api/auth/kickouttoanyonefromalliance", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.of(player.id);
    if (!alliance || alliance._id !== text(req.body?.alliance_id)) return refuse(res, NOT_MEMBER);
    if (alliances.memberOf(alliance, player.id)?.rank !== 5) return refuse(res, LEADER_ONLY);
    const member = alliances.memberOf(alliance, text(req.body?.user_id));
    if (!member || member.user_id === player.id) return refuse(res, NOT_IN_ALLIANCE);
    kick(alliance, member);
    ok(res);
  });

  /** @type {{sent: Array<{alliance_id: string, sender_id: string, subject: string, message: string, at: number}>}} */
  const mail = state.slice("alliance_mail", () => ({ sent: [] }));
  app.post("/api/auth/sendmailtoall", (req, res) => {
    const player = requirePlayer(req);
    const alliance = alliances.of(player.id);
    if (!alliance || alliance._id !== text(req.body?.alliance_id)) return refuse(res, NOT_MEMBER);
    const subject = text(req.body?.subject);
    const message = text(req.body?.message);
    if (!subject || !message) return refuse(res, "Please write a subject and a message.");
    mail.sent.push({ alliance_id: alliance._id, sender_id: player.id, subject, message, at: clock.now() });
    state.changed();
    for (const member of alliance.members) {
      if (member.user_id !== player.id) sendMail(player.id, member.user_id, subject, message);
    }
    ok(res);
  });

  app.get("/api/auth/getallcomments", (req, res) => {
    requirePlayer(req);
    const alliance = alliances.byId(text(req.query.alliance_id));
    if (!alliance) return ok(res, { data: [], total_comment: 0 });
    const size = Math.min(Math.max(Number(req.query.pagesize) || 200, 1), 200);
    const page = pageNumber(req);
    const newestFirst = [...alliance.comments].reverse();
    const data = newestFirst.slice((page - 1) * size, page * size).map((c) => alliances.commentRecord(c, alliance));
    ok(res, { data, total_comment: alliance.comments.length });
  });

  app.post("/api/auth/deletecomments", (req, res) => {
    const player = requirePlayer(req);
    const id = text(req.body?.comment_ids);
    const alliance = alliances.list.find((a) => a.comments.some((c) => c._id === id));
    if (!alliance) return refuse(res, NO_COMMENT);
    if (alliances.memberOf(alliance, player.id)?.rank !== 5) return refuse(res, LEADER_ONLY);
    alliance.comments = alliance.comments.filter((c) => c._id !== id);
    state.changed();
    ok(res);
  });

  /**
   * Puts a member's comment on the wall and tells the room.
   * @param {import("./alliances.js").Alliance} alliance
   * @param {{user_id: string, username: string}} writer
   * @param {string} words
   */
  const postComment = (alliance, writer, words) => {
    const comment = alliances.comment(alliance, writer.user_id, writer.username, words, clock.now());
    alliances.push(alliance, "receivedcommentinalliance", {
      username: writer.username,
      comment: comment.comment,
      alliance: alliance.alliance_name,
      user_id: writer.user_id,
      Created_date: new Date(comment.created).toISOString(),
      _id: comment._id,
    });
    return comment;
  };

  /** @param {unknown[]} args */
  const ackOf = (args) => {
    const last = args.at(-1);
    return typeof last === "function" ? /** @type {(answer: unknown) => void} */ (last) : () => {};
  };

  // The writer is the socket's player, whatever the payload names.
  sockets.listen("commentinalliance", (socket, player, payload, ...rest) => {
    const ack = ackOf([payload, ...rest]);
    const fields = payload && typeof payload === "object" ? /** @type {Record<string, unknown>} */ (payload) : {};
    const alliance = alliances.of(player.id);
    const words = text(fields.comment).slice(0, COMMENT_MAX);
    if (!alliance || alliance._id !== fields.alliance_id || !words) {
      ack({ success: false, message: NOT_MEMBER });
      return;
    }
    postComment(alliance, { user_id: player.id, username: player.username }, words);
    ack({ success: true, message: "" });
  });

  sockets.listen("getalliancepower", (socket, player, ...args) => {
    const ack = ackOf(args);
    const alliance = alliances.of(player.id);
    const asked = typeof args[0] === "string" ? args[0] : "";
    if (!alliance || alliance._id !== asked) {
      ack({ total_power: 0 });
      return;
    }
    ack({ total_power: totalPower(alliance) });
  });

  seed.add("alliances", (seeded) => {
    /** @type {Record<string, import("../../players.js").Player>} */
    const roles = seeded;
    for (const entry of SEEDED_ALLIANCES) {
      /** @param {import("./seeded.js").SeededMember} rival */
      const rivalMember = (rival) => ({
        user_id: `rv_${rival.name.toLowerCase().replace(/[^a-z]+/g, "_")}`,
        username: rival.name,
        rank: rival.rank,
        power: rival.power,
        avatar: 0,
      });
      const roleLeader = roles[entry.leader];
      const rivalLeader = entry.rivals.find((r) => r.name === entry.leader);
      const leader = roleLeader
        ? { ...memberOfPlayer(roleLeader), power: 60000 }
        : rivalMember(/** @type {any} */ (rivalLeader));
      const alliance = alliances.create(
        {
          alliance_name: entry.name,
          tag: entry.tag,
          alliance_type: entry.type,
          description: entry.description,
          moto: entry.moto,
          alliance_banner: entry.banner,
        },
        leader,
        clock.now(),
      );
      for (const role of entry.roles)
        alliances.join(alliance, { ...memberOfPlayer(roles[role]), rank: 2, power: 35000 });
      for (const rival of entry.rivals) {
        if (rival.name !== entry.leader) alliances.join(alliance, rivalMember(rival));
      }
      for (const [writer, words] of entry.comments) {
        const member = alliance.members.find((m) => m.username === writer) ?? leader;
        alliances.comment(alliance, member.user_id, member.username, words, clock.now());
      }
    }
  });

  if (control) {
    /** @param {unknown} who */
    const memberNamed = (who) => {
      const named = typeof who === "string" ? who : "";
      const player = players.find(named);
      for (const alliance of alliances.list) {
        const member = alliance.members.find((m) => m.user_id === player?.id || m.username === named);
        if (member) return { alliance, member };
      }
      return undefined;
    };
    control.get("/alliance/of", (req, res) => {
      const found = memberNamed(req.query.user);
      res.json({ success: true, message: "", alliance: found ? alliances.record(found.alliance) : null });
    });
  }
}
