/** The four accounts every fresh server has, by the role they play in tests. */
export const SEEDED_ACCOUNTS = /** @type {const} */ ({
  new: { email: "new@varnholt.test", username: "newcomer" },
  veteran: { email: "veteran@varnholt.test", username: "veteran" },
  ally: { email: "ally@varnholt.test", username: "ally" },
  rival: { email: "rival@varnholt.test", username: "rival" },
});

/** @typedef {Record<keyof typeof SEEDED_ACCOUNTS, import("./players.js").Player>} SeededPlayers */
/** @typedef {(accounts: SeededPlayers) => void | Promise<void>} SeedStep */

/**
 * Fills a fresh data folder with a lived-in kingdom. The accounts come first; then each feature's step, in the
 * order the features registered, gives the seeded players its share (a city, troops, mail). A step runs once per
 * data folder, so a folder made before a feature existed gets that feature's share at the next start.
 */
export class Seed {
  /**
   * @param {import("./state.js").State} state
   * @param {import("./players.js").Players} players
   * @param {import("./log.js").Log} log
   */
  constructor(state, players, log) {
    this.players = players;
    this.log = log;
    /** @type {{done: string[]}} */
    this.saved = state.slice("seed", () => ({ done: [] }));
    this.state = state;
    /** @type {Array<[string, SeedStep]>} */
    this.steps = [];
  }

  /**
   * @param {string} name
   * @param {SeedStep} step
   */
  add(name, step) {
    if (this.steps.some(([known]) => known === name)) throw new Error(`the seed step "${name}" exists already`);
    this.steps.push([name, step]);
  }

  /**
   * Creates the accounts if missing, then runs the steps not yet run.
   * @param {string} password
   */
  async run(password) {
    const roles = /** @type {Array<keyof typeof SEEDED_ACCOUNTS>} */ (Object.keys(SEEDED_ACCOUNTS));
    const missing = roles.filter((role) => !this.players.byEmail(SEEDED_ACCOUNTS[role].email));
    // Hash in parallel, add in a fixed order, so that the ids don't depend on which hash finished first.
    const hashes = await Promise.all(missing.map(() => this.players.hashPassword(password)));
    missing.forEach((role, index) => this.players.add({ ...SEEDED_ACCOUNTS[role], ...hashes[index] }));
    const entries = roles.map((role) => [role, this.players.byEmail(SEEDED_ACCOUNTS[role].email)]);
    const accounts = /** @type {SeededPlayers} */ (Object.fromEntries(entries));
    for (const [name, step] of this.steps) {
      if (this.saved.done.includes(name)) continue;
      await step(accounts);
      this.saved.done.push(name);
      this.state.changed();
    }
    return accounts;
  }
}
