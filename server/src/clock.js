/**
 * The server's one clock, in milliseconds since the epoch. A real clock follows the wall clock (plus whatever
 * /control/ has skipped); a manual one stands still except when moved. Either way the reading survives a restart,
 * so timers saved with it stay right.
 */
export class Clock {
  /**
   * @param {"real" | "manual"} mode
   * @param {import("./state.js").State} state
   */
  constructor(mode, state) {
    this.mode = mode;
    this.state = state;
    /** @type {{manualNow: number, offset: number}} */
    this.saved = state.slice("clock", () => ({ manualNow: Math.floor(Date.now() / 1000) * 1000, offset: 0 }));
  }

  get manual() {
    return this.mode === "manual";
  }

  /** @returns {number} */
  now() {
    return this.manual ? this.saved.manualNow : Date.now() + this.saved.offset;
  }

  /**
   * Moves the clock forward; it never goes back.
   * @param {number} ms
   */
  moveBy(ms) {
    if (!(ms > 0)) return;
    if (this.manual) this.saved.manualNow += ms;
    else this.saved.offset += ms;
    this.state.changed();
  }

  /**
   * Moves the clock forward to the given time, if that lies ahead.
   * @param {number} ms
   */
  moveTo(ms) {
    this.moveBy(ms - this.now());
  }
}
