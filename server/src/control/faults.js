import { pathMatches } from "./paths.js";

/** @typedef {"delay" | "silence" | "status" | "corrupt" | "fail"} FaultMode */

/**
 * @typedef {Object} Fault
 * @property {string} path A pattern of pathMatches.
 * @property {FaultMode} mode
 * @property {number} status For "status": the HTTP status to answer.
 * @property {number} ms For "delay": how long the answer waits, in real time.
 * @property {number} left How many more answers it spoils; Infinity until cleared.
 * @property {string} message For "fail": the refusal's message.
 */

export const FAULT_MODES = ["delay", "silence", "status", "corrupt", "fail"];

/**
 * Spoiled answers on request of /control/: delayed, held back for good, failed with an HTTP status, damaged so
 * that they don't parse, or refused with `success` false. Faults are matched in the order they were set; each
 * spoils its next `count` answers. "status" and "fail" answer without running the handler; "delay" and "corrupt"
 * run it and spoil what it answers; "silence" holds the request unanswered until the faults are cleared, when its
 * connection is cut.
 */
export class Faults {
  /** @param {import("./requests.js").Requests} requests */
  constructor(requests) {
    this.requests = requests;
    /** @type {Fault[]} */
    this.list = [];
    /** @type {Map<import("express").Response, string>} the answers held back, with their paths */
    this.held = new Map();
  }

  /** @param {Fault} fault */
  add(fault) {
    this.list.push(fault);
  }

  /** Forgets every fault and cuts the connections of the answers held back. */
  clear() {
    this.list = [];
    for (const res of this.held.keys()) res.socket?.destroy();
    this.held.clear();
  }

  /** @returns {import("express").RequestHandler} */
  middleware() {
    return (req, res, next) => {
      const fault = this.list.find((candidate) => pathMatches(candidate.path, req.baseUrl + req.path));
      if (!fault) {
        next();
        return;
      }
      if (--fault.left <= 0) this.list.splice(this.list.indexOf(fault), 1);
      if (res.locals.requestEntry) res.locals.requestEntry.fault = fault.mode;
      switch (fault.mode) {
        case "status":
          res.status(fault.status).end();
          return;
        case "fail":
          res.json({ success: false, message: fault.message });
          return;
        case "silence":
          this.requests.holdBack(req);
          this.held.set(res, req.baseUrl + req.path);
          res.on("close", () => this.held.delete(res));
          return;
        case "delay":
          captureAnswer(res, (body, send) => setTimeout(() => send(body), fault.ms));
          next();
          return;
        case "corrupt":
          captureAnswer(res, (body, send) => send(damaged(body)));
          next();
      }
    };
  }
}

/**
 * Collects what a handler writes, then lets `finish` send it (or something else) in its stead.
 * @param {import("express").Response} res
 * @param {(body: Buffer, send: (body: Buffer) => void) => void} finish
 */
function captureAnswer(res, finish) {
  /** @type {Buffer[]} */
  const chunks = [];
  const end = res.end.bind(res);
  /** @param {any} chunk @param {any} [encoding] */
  const collect = (chunk, encoding) => {
    if (chunk === undefined || chunk === null || typeof chunk === "function") return;
    chunks.push(
      Buffer.isBuffer(chunk)
        ? chunk
        : Buffer.from(chunk, typeof encoding === "string" ? /** @type {BufferEncoding} */ (encoding) : "utf8"),
    );
  };
  res.write = /** @type {any} */ (
    (/** @type {any} */ chunk, /** @type {any} */ encoding) => {
      collect(chunk, encoding);
      return true;
    }
  );
  res.end = /** @type {any} */ (
    (/** @type {any} */ chunk, /** @type {any} */ encoding) => {
      collect(chunk, encoding);
      finish(Buffer.concat(chunks), (body) => {
        if (res.destroyed) return;
        if (!res.headersSent) res.setHeader("Content-Length", body.length);
        end(body);
      });
      return res;
    }
  );
}

/**
 * The first half of a body and bytes that no JSON reader accepts.
 * @param {Buffer} body
 */
function damaged(body) {
  return Buffer.concat([body.subarray(0, Math.floor(body.length / 2)), Buffer.from("\u0000<damaged")]);
}
