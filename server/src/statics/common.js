import { Random } from "../random.js";

/**
 * What every table generator shares. The tables are the same on every start and for every data folder: a client
 * keeps its cached copy until a version rises, so a table that changed under an unchanged version would leave two
 * clients disagreeing. Each generator therefore draws from its own generator with a fixed seed.
 */

/** When the tables say they were made; a fixed date, for the same reason. */
export const CREATED = "2026-01-12T09:30:00.000Z";

/** @param {number} seed */
export function tableRandom(seed) {
  return new Random(seed);
}

/**
 * An identifier that reads as what it names and stays the same from run to run, such as "bld_farm_3".
 * @param {...(string | number)} parts
 */
export function rowId(...parts) {
  return parts
    .map((part) =>
      String(part)
        .toLowerCase()
        .replace(/[^a-z0-9]+/g, "_"),
    )
    .join("_")
    .replace(/^_+|_+$/g, "");
}

/**
 * A cost that grows by about `factor` a level, rounded to two significant digits so it reads like a price.
 * @param {number} base the cost at level 1
 * @param {number} factor
 * @param {number} level 1-based
 */
export function grown(base, factor, level) {
  return roundNicely(base * factor ** (level - 1));
}

/** @param {number} value */
export function roundNicely(value) {
  if (value < 100) return Math.round(value);
  const step = 10 ** (Math.floor(Math.log10(value)) - 1);
  return Math.round(value / step) * step;
}

/**
 * Seconds of work at a level: the first levels take seconds, so that a test or a new player sees a timer end
 * soon; later ones grow towards hours.
 * @param {number} first seconds at level 1
 * @param {number} level 1-based
 */
export function timeAt(first, level) {
  return Math.round(first * 1.9 ** (level - 1));
}
