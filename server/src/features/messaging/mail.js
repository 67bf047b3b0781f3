import { ok, pageNumber, refuse, requirePlayer } from "../../answers.js";

export const name = "mail";

export const UNKNOWN_RECEIVER = "No player goes by that name.";
/** Names match whatever their case, so the client's own check of its name can miss a differently written one. */
export const SELF_RECEIVER = "You cant mail yourself";
export const MAIL_SENT = "Mail sent successfully";
export const NOTHING_TO_DELETE = "No mail to delete.";
export const NOT_FOUND = "That mail is gone.";

/**
 * @typedef {Object} Mail
 * @property {string} _id
 * @property {string} sender_id
 * @property {string} receiver_id
 * @property {string} subject
 * @property {string} message
 * @property {string} status "0" unread, "1" read; only the receiver's reading changes it.
 * @property {string} saved_by_sender The sender's id while the sender keeps it saved, else "".
 * @property {string} saved_by_receiver
 * @property {string} deleted_by_sender
 * @property {string} deleted_by_receiver
 * @property {number} at Clock ms.
 */

/**
 * @typedef {Object} SystemMail
 * @property {string} _id
 * @property {string} user_id The one player it was sent to.
 * @property {string} subject
 * @property {string} message
 * @property {string} deleted "" or the user's id.
 * @property {number} at
 */

const PAGE_SIZE_LIMIT = 50;
const ADMINISTRATION = "Varnholt Council";

/** @param {import("express").Request} req */
function pageSize(req) {
  const size = Number(req.query.pagesize ?? req.body?.pagesize);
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

/** @param {unknown} value */
function text(value) {
  return typeof value === "string" ? value : "";
}

/** @type {((senderId: string, receiverId: string, subject: string, message: string) => unknown) | undefined} */
let deliver;

/**
 * Puts a mail into another player's inbox, as a player's own mail is sent; for the features that mail on a
 * player's behalf (the alliance's mail to all its members).
 * @param {string} senderId @param {string} receiverId @param {string} subject @param {string} message
 */
export function sendMail(senderId, receiverId, subject, message) {
  deliver?.(senderId, receiverId, subject, message);
}

/**
 * Mail between players and the administration's system mail. Every box answers a page, latest first, with its
 * total in `totalmessage`, an empty box too. Saving and deleting are kept per side, so one player's star or
 * delete never changes what the other sees; a delete touches only the caller's rows.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register({ app, state, players, sockets, seed, control, clock }) {
  /** @type {{list: Mail[], system: SystemMail[]}} */
  const mail = state.slice("mail", () => ({ list: [], system: [] }));
  if (!mail.system) mail.system = [];

  /** @param {string} id */
  const nameOf = (id) => players.byId(id)?.username ?? "";

  /** @param {Mail} row */
  const shown = (row) => ({
    _id: row._id,
    saved_by_sender: row.saved_by_sender,
    saved_by_receiver: row.saved_by_receiver,
    deleted_by_sender: row.deleted_by_sender,
    deleted_by_receiver: row.deleted_by_receiver,
    status: row.status,
    Created_date: new Date(row.at).toISOString(),
    sender_id: row.sender_id,
    receiver_id: row.receiver_id,
    subject: row.subject,
    message: row.message,
    __v: 0,
    receiver_username: nameOf(row.receiver_id),
    sender_username: nameOf(row.sender_id),
  });

  /** @param {SystemMail} row */
  const shownSystem = (row) => ({
    _id: row._id,
    Created_date: new Date(row.at).toISOString(),
    sender_id: "",
    subject: row.subject,
    message: row.message,
    sender_username: ADMINISTRATION,
  });

  /**
   * @template T
   * @param {import("express").Request} req
   * @param {import("express").Response} res
   * @param {T[]} list
   * @param {(row: T) => object} show
   */
  const answerPage = (req, res, list, show) => {
    const size = pageSize(req);
    const page = pageNumber(req);
    const sorted = [...list].sort((a, b) => /** @type {any} */ (b).at - /** @type {any} */ (a).at);
    ok(res, { data: sorted.slice((page - 1) * size, page * size).map(show), totalmessage: sorted.length });
  };

  /**
   * @param {string} senderId
   * @param {string} receiverId
   * @param {string} subject
   * @param {string} message
   * @param {Partial<Mail>} [extra]
   */
  const send = (senderId, receiverId, subject, message, extra = {}) => {
    /** @type {Mail} */
    const row = {
      _id: state.nextId("mail"),
      sender_id: senderId,
      receiver_id: receiverId,
      subject,
      message,
      status: "0",
      saved_by_sender: "",
      saved_by_receiver: "",
      deleted_by_sender: "",
      deleted_by_receiver: "",
      at: clock.now(),
      ...extra,
    };
    mail.list.push(row);
    state.changed();
    sockets.push(receiverId, "sendmessagetoother", { message_id: row._id });
    return row;
  };
  deliver = send;

  /**
   * @param {string} userId
   * @param {string} subject
   * @param {string} message
   * @param {number} [at]
   */
  const sendSystem = (userId, subject, message, at = clock.now()) => {
    const row = { _id: state.nextId("sysmail"), user_id: userId, subject, message, deleted: "", at };
    mail.system.push(row);
    state.changed();
    sockets.push(userId, "send_mail", { message_id: row._id });
    return row;
  };

  app.get("/api/auth/getallmessages", (req, res) => {
    const player = requirePlayer(req);
    const sent = req.query.type === "sent";
    const list = mail.list.filter((row) =>
      sent
        ? row.sender_id === player.id && row.deleted_by_sender === ""
        : row.receiver_id === player.id && row.deleted_by_receiver === "",
    );
    answerPage(req, res, list, shown);
  });

  app.get("/api/auth/getsavedmessages", (req, res) => {
    const player = requirePlayer(req);
    const list = mail.list.filter(
      (row) =>
        (row.sender_id === player.id && row.saved_by_sender === player.id && row.deleted_by_sender === "") ||
        (row.receiver_id === player.id && row.saved_by_receiver === player.id && row.deleted_by_receiver === ""),
    );
    answerPage(req, res, list, shown);
  });

  app.get("/api/auth/getallsystemmessage", (req, res) => {
    const player = requirePlayer(req);
    const list = mail.system.filter((row) => row.user_id === player.id && row.deleted === "");
    answerPage(req, res, list, shownSystem);
  });

  app.get("/api/auth/markreadtomail", (req, res) => {
    const player = requirePlayer(req);
    const row = mail.list.find((entry) => entry._id === req.query.message_id);
    if (!row) return refuse(res, NOT_FOUND);
    // Only the receiver's reading counts; the sender opening the same mail changes nothing.
    if (row.receiver_id === player.id && row.status !== "1") {
      row.status = "1";
      state.changed();
    }
    ok(res);
  });

  app.post("/api/auth/sendmessagetoother", (req, res) => {
    const player = requirePlayer(req);
    const receiver = players.byUsername(text(req.body?.receiver_username));
    if (!receiver) return refuse(res, UNKNOWN_RECEIVER);
    if (receiver.id === player.id) return refuse(res, SELF_RECEIVER);
    send(player.id, receiver.id, text(req.body?.subject), text(req.body?.message));
    ok(res, { message: MAIL_SENT });
  });

  app.post("/api/auth/deletetomessage", (req, res) => {
    const player = requirePlayer(req);
    const ids = new Set(idList(req.body?.message_id));
    let deleted = 0;
    for (const row of mail.list) {
      if (!ids.has(row._id)) continue;
      if (row.receiver_id === player.id && row.deleted_by_receiver === "") {
        row.deleted_by_receiver = player.id;
        deleted += 1;
      }
      if (row.sender_id === player.id && row.deleted_by_sender === "") {
        row.deleted_by_sender = player.id;
        deleted += 1;
      }
    }
    if (deleted === 0) return refuse(res, NOTHING_TO_DELETE);
    state.changed();
    ok(res);
  });

  app.post("/api/auth/deletetosystemmessage", (req, res) => {
    const player = requirePlayer(req);
    const ids = new Set(idList(req.body?.message_id));
    let deleted = 0;
    for (const row of mail.system) {
      if (ids.has(row._id) && row.user_id === player.id && row.deleted === "") {
        row.deleted = player.id;
        deleted += 1;
      }
    }
    if (deleted === 0) return refuse(res, NOTHING_TO_DELETE);
    state.changed();
    ok(res);
  });

  app.post("/api/auth/savedtomessage", (req, res) => {
    const player = requirePlayer(req);
    const row = mail.list.find((entry) => entry._id === text(req.body?.message_id));
    if (!row) return refuse(res, NOT_FOUND);
    const status = text(req.body?.status);
    if (status !== "save" && status !== "unsave") return refuse(res, "Unknown status.");
    const value = status === "save" ? player.id : "";
    let touched = false;
    if (row.sender_id === player.id) {
      row.saved_by_sender = value;
      touched = true;
    }
    if (row.receiver_id === player.id) {
      row.saved_by_receiver = value;
      touched = true;
    }
    if (!touched) return refuse(res, NOT_FOUND);
    state.changed();
    ok(res);
  });

  // The veteran's boxes hold more than a page each, so paging can be played from the first start.
  seed.add("mail", ({ veteran, ally, rival }) => {
    const start = clock.now() - 40 * 3600 * 1000;
    const peers = [rival, ally];
    for (let i = 0; i < 14; i++) {
      const peer = peers[i % 2];
      const at = start + i * 3600 * 1000;
      // The latest carries markup, which shows as typed.
      const subject =
        i === 13 ? "<b>Not bold</b> & <color=red>not red</color>" : `Word from ${peer.username} #${i + 1}`;
      send(peer.id, veteran.id, subject, `Greetings, veteran. Letter ${i + 1}: <i>no italics</i>.`, {
        at,
        status: "1",
        saved_by_receiver: i < 6 ? veteran.id : "",
      });
      send(veteran.id, peer.id, `Reply to ${peer.username} #${i + 1}`, `My answer, number ${i + 1}.`, {
        at: at + 600 * 1000,
        saved_by_sender: i < 6 ? veteran.id : "",
      });
      sendSystem(veteran.id, `Council notice #${i + 1}`, `The council announces notice ${i + 1}.`, at + 1200 * 1000);
    }
  });

  if (!control) return;
  // A player mails another: {from, to, subject, message}; the receiver gets the push as from the game.
  control.post("/mail", (req, res) => {
    const from = players.find(req.body?.from);
    const to = players.find(req.body?.to);
    if (!from || !to) {
      res.status(400).json({ success: false, message: "mail needs two players: from and to" });
      return;
    }
    const row = send(from.id, to.id, text(req.body?.subject), text(req.body?.message));
    res.json({ success: true, message: "", message_id: row._id });
  });
  // The administration mails a player: {to, subject, message}.
  control.post("/system-mail", (req, res) => {
    const to = players.find(req.body?.to);
    if (!to) {
      res.status(400).json({ success: false, message: "system-mail needs a player: to" });
      return;
    }
    const row = sendSystem(to.id, text(req.body?.subject), text(req.body?.message));
    res.json({ success: true, message: "", message_id: row._id });
  });
}
