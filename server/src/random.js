import crypto from "node:crypto";

/**
 * The game's randomness (names, numbers, outcomes), seeded so that a run under the driver repeats exactly. Secrets
 * (tokens, salts) never come from here; they use the system's random source.
 */
export class Random {
  /** @param {number} [seed] undefined takes one from the system */
  constructor(seed) {
    /** @type {number[]} */
    this.words = [0, 0, 0, 0];
    this.initialSeed = seed;
    this.reseed(seed);
  }

  /** @param {number} [seed] undefined takes one from the system */
  reseed(seed) {
    this.seed = seed ?? crypto.randomBytes(4).readUInt32LE(0);
    // splitmix32 spreads the one seed over the four words of the generator.
    let x = this.seed >>> 0;
    for (let i = 0; i < 4; ++i) {
      x = (x + 0x9e3779b9) >>> 0;
      let z = x;
      z = Math.imul(z ^ (z >>> 16), 0x85ebca6b) >>> 0;
      z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35) >>> 0;
      this.words[i] = (z ^ (z >>> 16)) >>> 0;
    }
    for (let i = 0; i < 12; ++i) this.next32();
  }

  /** sfc32: the next 32 random bits as an unsigned number. */
  next32() {
    const w = this.words;
    const t = (((w[0] + w[1]) >>> 0) + w[3]) >>> 0;
    w[3] = (w[3] + 1) >>> 0;
    w[0] = w[1] ^ (w[1] >>> 9);
    w[1] = (w[2] + (w[2] << 3)) >>> 0;
    w[2] = (((w[2] << 21) | (w[2] >>> 11)) + t) >>> 0;
    return t;
  }

  /** A number in [0, 1). */
  float() {
    return this.next32() / 2 ** 32;
  }

  /**
   * A whole number from min to max, both included.
   * @param {number} min
   * @param {number} max
   */
  int(min, max) {
    return min + Math.floor(this.float() * (max - min + 1));
  }

  /** @param {number} probability */
  chance(probability) {
    return this.float() < probability;
  }

  /**
   * @template T
   * @param {readonly T[]} list
   * @returns {T}
   */
  pick(list) {
    if (list.length === 0) throw new Error("cannot pick from an empty list");
    return list[this.int(0, list.length - 1)];
  }
}
