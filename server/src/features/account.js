import crypto from "node:crypto";
import { ok, refuse, requirePlayer } from "../answers.js";
import { accountOf, freeCastleCell } from "../accounts.js";
import { KINGDOM } from "../kingdom.js";
import { SEEDED_ACCOUNTS } from "../seed.js";

export const name = "account";

export const INVALID_CREDENTIALS = "Invalid credentials entered!";
export const SUSPENDED = "Contact to admin as Your account is suspended by admin!";
export const SIGNED_IN_ELSEWHERE = "Your account has been logged in on another device.";
export const EMAIL_NOT_VALID = "Email Is Not Valid";
export const USERNAME_NOT_VALID = "Username Not Valid";
export const ENTER_PASSWORD = "Please Enter Your Password";
export const EMAIL_TAKEN = "This email is already registered!";
export const USERNAME_TAKEN = "This username is already taken!";
/** The recovery answer for an address with no account; the client keys on this exact text, with `success` true. */
export const UNKNOWN_RECOVERY_ADDRESS = "Email is not valid!";
export const CODE_SENT = "A recovery code has been sent to your email.";
export const CODE_NOT_VALID = "The recovery code is not valid!";
export const STEP_NOT_VALID = "The tutorial step is not valid.";

/** Storage a player has with no storehouse. */
const DEFAULT_RESOURCE_CAPACITY = 100000;
/** How long a recovery code holds, on the server's clock. */
const CODE_LIFETIME_MS = 60 * 60 * 1000;
const USERNAME_MAX = 24;

/**
 * @typedef {Object} OutboxMail
 * @property {number} seq
 * @property {string} to
 * @property {string} subject
 * @property {string} text
 * @property {string} [code] The recovery code the mail carries, so that a test need not read it out of the text.
 * @property {number} time Server clock, ms.
 */

/**
 * Accounts: sign-up, login, password recovery and the tutorial's progress. All are forms; a refusal is HTTP 200
 * with `success` false and a message the client shows as it stands. Mail that a real server would send goes to an
 * outbox that only /control/ reads, and lives in memory only: a recovery code is never written to the state file
 * (only its hash is) or to the log. Other features add their fields to the login answer with
 * `players.extendLogin`.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, players, sockets, clock, random, seed, control, log }) {
  /** @type {OutboxMail[]} */
  const outbox = [];
  /** Set by /control/tutorial without a user: accounts signed up from then on start with the tutorial seen. */
  let signUpsSeeTutorial = false;
  let mailSeq = 0;
  /** @param {Omit<OutboxMail, "seq" | "time">} mail */
  const send = (mail) => {
    outbox.push({ seq: ++mailSeq, time: clock.now(), ...mail });
    log.info(`mail "${mail.subject}" put in the outbox`);
  };

  app.post("/api/signup", async (req, res) => {
    const form = req.body ?? {};
    const email = text(form.email).trim().toLowerCase();
    const username = text(form.username).trim();
    const password = text(form.password);
    if (!isEmail(email)) return refuse(res, EMAIL_NOT_VALID);
    if (
      username === "" ||
      isEmail(username) ||
      username.length > USERNAME_MAX ||
      /[\u0000-\u001f\u007f]/.test(username)
    )
      return refuse(res, USERNAME_NOT_VALID);
    if (password === "") return refuse(res, ENTER_PASSWORD);
    if (players.byEmail(email)) return refuse(res, EMAIL_TAKEN);
    if (players.byUsername(username)) return refuse(res, USERNAME_TAKEN);
    const { salt, hash } = await players.hashPassword(password);
    // Another sign-up may have taken the name while the hash was being made.
    if (players.byEmail(email)) return refuse(res, EMAIL_TAKEN);
    if (players.byUsername(username)) return refuse(res, USERNAME_TAKEN);
    const player = players.add({ email, username, salt, hash });
    const account = accountOf(state, player.id);
    Object.assign(account, freeCastleCell(state, random), { deviceId: text(form.device_id).slice(0, 128) });
    if (signUpsSeeTutorial) account.tutorialShown = true;
    state.changed();
    send({ to: email, subject: "Welcome to Varnholt", text: `Welcome, ${username}. Your account is ready.` });
    log.info(`sign-up of ${player.id}`);
    ok(res);
  });

  app.post("/api/login", async (req, res) => {
    const { email, username, password } = req.body ?? {};
    const player =
      typeof email === "string" && email !== ""
        ? players.byEmail(email)
        : typeof username === "string" && username !== ""
          ? players.byUsername(username)
          : undefined;
    if (!player || typeof password !== "string" || password === "" || !(await players.verify(player, password))) {
      refuse(res, INVALID_CREDENTIALS);
      return;
    }
    if (player.suspended) {
      refuse(res, SUSPENDED);
      return;
    }
    sockets.loggedInElsewhere(player.id, SIGNED_IN_ELSEWHERE);
    const token = players.issueToken(player);
    const account = accountOf(state, player.id);
    /** @type {Record<string, any>} */
    const answer = {
      token,
      kingdom_name: KINGDOM.name,
      kingdom_id: KINGDOM.id,
      x_axis: account.x,
      y_axis: account.y,
      is_vipactivated: 0,
      vippoints: 0,
      default_resource_capacity: DEFAULT_RESOURCE_CAPACITY,
      data: {
        _id: player.id,
        username: player.username,
        email: player.email,
        tagline: account.tagline,
        is_king: account.isKing,
        is_shown_tutorial: account.tutorialShown,
        shown_tutorial_step: account.tutorialStep,
        applied_castle_skin: account.castleSkin,
        castle_skin: account.castleSkins,
        avatar: account.avatar,
      },
    };
    for (const extend of players.loginExtenders) extend(player, answer);
    log.info(`login of ${player.id}`);
    ok(res, answer);
  });

  app.post("/api/forgetpassword", (req, res) => {
    const email = text(req.body?.email).trim().toLowerCase();
    const player = email === "" ? undefined : players.byEmail(email);
    if (!player) return ok(res, { message: UNKNOWN_RECOVERY_ADDRESS });
    const code = String(crypto.randomInt(0, 1000000)).padStart(6, "0");
    accountOf(state, player.id).recovery = { hash: digest(code), expires: clock.now() + CODE_LIFETIME_MS };
    state.changed();
    send({
      to: player.email,
      subject: "Your Varnholt recovery code",
      text: `Your recovery code is ${code}. It holds for an hour and once only.`,
      code,
    });
    ok(res, { message: CODE_SENT });
  });

  app.post("/api/changepassword", async (req, res) => {
    const form = req.body ?? {};
    const password = text(form.password);
    const player = players.byEmail(text(form.email).trim());
    const account = player && accountOf(state, player.id);
    const recovery = account?.recovery;
    if (
      !player ||
      !account ||
      !recovery ||
      recovery.expires < clock.now() ||
      !sameDigest(recovery.hash, text(form.otp))
    )
      return refuse(res, CODE_NOT_VALID);
    if (password === "") return refuse(res, ENTER_PASSWORD);
    account.recovery = null;
    await players.setPassword(player, password);
    log.info(`password of ${player.id} changed by recovery code`);
    ok(res);
  });

  app.post("/api/auth/updateshowntutorialstep", (req, res) => {
    const player = requirePlayer(req);
    const step = Number(text(req.body?.shown_tutorial_step));
    if (!Number.isInteger(step) || step < 0 || step > 1000 || text(req.body?.shown_tutorial_step).trim() === "") {
      log.warn(`tutorial step "${text(req.body?.shown_tutorial_step).slice(0, 20)}" of ${player.id} skipped`);
      return refuse(res, STEP_NOT_VALID);
    }
    accountOf(state, player.id).tutorialStep = step;
    state.changed();
    ok(res);
  });

  app.get("/api/auth/updatetutorialshowbool", (req, res) => {
    accountOf(state, requirePlayer(req).id).tutorialShown = true;
    state.changed();
    ok(res);
  });

  seed.add("accounts", (seeded) => {
    /** @type {Record<keyof typeof SEEDED_ACCOUNTS, Partial<import("../accounts.js").Account>>} */
    const shares = {
      new: { x: 90, y: 200, tutorialShown: false, tutorialStep: 0 },
      veteran: {
        x: 120,
        y: 140,
        tutorialShown: true,
        tutorialStep: 40,
        tagline: "Hold the line, and the line holds you.",
      },
      ally: { x: 126, y: 137, tutorialShown: true, tutorialStep: 40, tagline: "Sworn to the Iron Oath." },
      rival: { x: 160, y: 110, tutorialShown: true, tutorialStep: 40, tagline: "The north remembers." },
    };
    for (const role of /** @type {Array<keyof typeof SEEDED_ACCOUNTS>} */ (Object.keys(shares)))
      Object.assign(accountOf(state, seeded[role].id), shares[role]);
    state.changed();
  });

  if (!control) return;
  control.get("/outbox", (req, res) => {
    const to = typeof req.query.to === "string" ? req.query.to.toLowerCase() : undefined;
    res.json({ success: true, message: "", mails: outbox.filter((mail) => to === undefined || mail.to === to) });
  });
  // Marks one account's tutorial as seen or unseen (and sets its saved step, when given); without a user, every
  // account's and every later sign-up's.
  // Journeys about other things start from a city the tutorial does not cover.
  control.post("/tutorial", (req, res) => {
    const { user, shown, step } = req.body ?? {};
    if (typeof shown !== "boolean" || (step !== undefined && !(Number.isInteger(step) && step >= 0))) {
      res.status(400).json({ success: false, message: "shown must be true or false, step a whole number" });
      return;
    }
    if (user === undefined) {
      signUpsSeeTutorial = shown;
      for (const each of players.all()) accountOf(state, each.id).tutorialShown = shown;
    } else {
      const player = players.find(user);
      if (!player) {
        res.status(404).json({ success: false, message: `no player "${String(user)}"` });
        return;
      }
      const account = accountOf(state, player.id);
      account.tutorialShown = shown;
      if (step !== undefined) account.tutorialStep = step;
    }
    state.changed();
    res.json({ success: true, message: "" });
  });
  control.post("/suspend", (req, res) => {
    const { user, suspended } = req.body ?? {};
    const player = players.find(user);
    if (!player) {
      res.status(404).json({ success: false, message: `no player "${String(user)}"` });
      return;
    }
    player.suspended = suspended !== false;
    players.changed();
    res.json({ success: true, message: "", suspended: player.suspended });
  });
}

/** A form value as text; anything else (a missing field, a repeated one) is empty. @param {unknown} value */
function text(value) {
  return typeof value === "string" ? value : "";
}

/** The client's own test: an '@' and, somewhere after it, a '.'. @param {string} value */
function isEmail(value) {
  const at = value.indexOf("@");
  return at >= 0 && value.indexOf(".", at + 1) > at;
}

/** @param {string} value */
function digest(value) {
  return crypto.createHash("sha256").update(value).digest("hex");
}

/** @param {string} storedHex @param {string} code */
function sameDigest(storedHex, code) {
  const stored = Buffer.from(storedHex, "hex");
  const given = Buffer.from(digest(code.trim()), "hex");
  return code.trim() !== "" && stored.length === given.length && crypto.timingSafeEqual(stored, given);
}
