/**
 * How every API answer is shaped: JSON with `success` and `message`. The client shows a form answer's message in a
 * popup, so routine answers leave it empty; a refusal is an answer of HTTP 200 with `success` false, which the
 * client reads as the server's "no".
 */

export const TOKEN_REFUSAL = "Failed to authenticate token.";

/** A refusal thrown by a handler; the error handler answers it with `success` false and its message. */
export class Refusal extends Error {}

/**
 * Answers success with the given fields.
 * @param {import("express").Response} res
 * @param {Record<string, any>} [fields]
 */
export function ok(res, fields = {}) {
  res.json({ success: true, message: "", ...fields });
}

/**
 * @param {import("express").Response} res
 * @param {string} message
 */
export function refuse(res, message) {
  res.json({ success: false, message });
}

/**
 * The signed-in player of a request under /api/auth/; throws the token refusal where there is none.
 * @param {import("express").Request} req
 * @returns {import("./players.js").Player}
 */
export function requirePlayer(req) {
  if (!req.player) throw new Refusal(TOKEN_REFUSAL);
  return req.player;
}

/**
 * The 1-based page a list request asks for, from `page` in the query or the body; anything unusable is page 1.
 * @param {import("express").Request} req
 */
export function pageNumber(req) {
  const text = req.query.page ?? req.body?.page;
  const page = Number(text);
  return Number.isInteger(page) && page >= 1 ? page : 1;
}

/**
 * One page of a list and the number of pages.
 * @template T
 * @param {readonly T[]} list
 * @param {number} page 1-based
 * @param {number} [size]
 */
export function pageOf(list, page, size = 10) {
  return { items: list.slice((page - 1) * size, page * size), pages: Math.max(1, Math.ceil(list.length / size)) };
}
