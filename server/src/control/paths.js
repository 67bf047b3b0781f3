/**
 * Whether a request path matches a pattern of /control/: "*" (or nothing) matches every path, "api/auth/*" every
 * path under it, anything else that path alone. The leading "/" is optional on both sides.
 * @param {string | undefined} pattern
 * @param {string} path
 */
export function pathMatches(pattern, path) {
  const wanted = (pattern ?? "").replace(/^\/+/, "");
  const actual = path.replace(/^\/+/, "");
  if (wanted === "" || wanted === "*") return true;
  if (wanted.endsWith("*")) return actual.startsWith(wanted.slice(0, -1));
  return actual === wanted;
}

const SECRET_KEY = /pass(word|wd)?|secret|token/i;

/**
 * A copy of a form, JSON body or query with its secrets replaced, fit to be listed or logged.
 * @param {unknown} value
 * @param {RegExp} [secret] which keys are secret
 * @returns {unknown}
 */
export function masked(value, secret = SECRET_KEY) {
  if (Array.isArray(value)) return value.map((item) => masked(item, secret));
  if (!value || typeof value !== "object") return value;
  /** @type {Record<string, unknown>} */
  const copy = {};
  for (const [key, item] of Object.entries(value)) copy[key] = secret.test(key) ? "***" : masked(item, secret);
  return copy;
}

/** Keys masked in the list of requests that /control/ serves: passwords only, so a driver can check the rest. */
export const PASSWORD_KEY = /pass(word|wd)?/i;
