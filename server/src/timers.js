/**
 * @typedef {Object} Timer
 * @property {string} id
 * @property {string} kind Chooses the completion handler.
 * @property {string} owner The user id whose socket hears of the completion.
 * @property {number} total Whole seconds the work takes.
 * @property {number} start Clock time in ms when it began.
 * @property {number} reduced Seconds taken off by speed-ups.
 * @property {any} payload The feature's own JSON data.
 */

/** @typedef {(timer: Timer) => void} CompletionHandler */

/**
 * The table of running timers, saved with the state. Each kind of timer has one completion handler, registered by
 * its feature, which applies the result and pushes the socket event; it runs after the timer has left the table.
 * Completions fire in the order of their end times. In real mode a wall-clock timeout wakes the table for the next
 * end; in manual mode only `advance` and `skip` move time.
 */
export class Timers {
  /**
   * @param {import("./state.js").State} state
   * @param {import("./clock.js").Clock} clock
   * @param {import("./log.js").Log} log
   */
  constructor(state, clock, log) {
    this.state = state;
    this.clock = clock;
    this.log = log;
    /** @type {{list: Timer[]}} */
    this.saved = state.slice("timers", () => ({ list: [] }));
    /** @type {Map<string, CompletionHandler>} */
    this.handlers = new Map();
    /** @type {Map<string, CompletionHandler>} */
    this.cancelHandlers = new Map();
    /** @type {NodeJS.Timeout | undefined} */
    this.wake = undefined;
    this.running = false;
    this.stopped = false;
  }

  /**
   * @param {string} kind
   * @param {CompletionHandler} handler
   */
  onComplete(kind, handler) {
    if (this.handlers.has(kind)) throw new Error(`a completion handler for timers of kind "${kind}" exists already`);
    this.handlers.set(kind, handler);
  }

  /**
   * What happens when a player gives up a timer of this kind, such as handing back what it cost.
   * @param {string} kind
   * @param {CompletionHandler} handler
   */
  onCancel(kind, handler) {
    if (this.cancelHandlers.has(kind)) throw new Error(`a cancel handler for timers of kind "${kind}" exists already`);
    this.cancelHandlers.set(kind, handler);
  }

  /**
   * Starts a timer now. A record whose id is also its timer's (a building's construction) gives that id.
   * @param {{kind: string, owner: string, seconds: number, payload?: any, id?: string}} started
   * @returns {Timer}
   */
  add({ kind, owner, seconds, payload = {}, id }) {
    if (id !== undefined && this.get(id)) throw new Error(`a timer with the id "${id}" runs already`);
    if (!Number.isFinite(seconds) || seconds < 0)
      throw new Error(`a timer of kind "${kind}" needs seconds >= 0, not ${seconds}`);
    /** @type {Timer} */
    const timer = {
      id: id ?? this.state.nextId("tm"),
      kind,
      owner,
      total: Math.round(seconds),
      start: this.clock.now(),
      reduced: 0,
      payload,
    };
    this.saved.list.push(timer);
    this.state.changed();
    this.reschedule();
    return timer;
  }

  /** @param {string} id */
  get(id) {
    return this.saved.list.find((timer) => timer.id === id);
  }

  /**
   * The running timers that match, in the order they were started.
   * @param {{owner?: string, kind?: string}} [filter]
   */
  list(filter = {}) {
    return this.saved.list.filter(
      (timer) =>
        (filter.owner === undefined || timer.owner === filter.owner) &&
        (filter.kind === undefined || timer.kind === filter.kind),
    );
  }

  /**
   * Seconds already done, speed-ups included, as the client counts them.
   * @param {Timer} timer
   */
  executed(timer) {
    return Math.min(timer.total, Math.floor((this.clock.now() - timer.start) / 1000) + timer.reduced);
  }

  /** @param {Timer} timer */
  remaining(timer) {
    return timer.total - this.executed(timer);
  }

  /** @param {Timer} timer */
  endsAt(timer) {
    return timer.start + (timer.total - timer.reduced) * 1000;
  }

  /**
   * Removes a timer without completing it.
   * @param {string} id
   * @returns {Timer | undefined} the removed timer
   */
  cancel(id) {
    const index = this.saved.list.findIndex((timer) => timer.id === id);
    if (index < 0) return undefined;
    const [timer] = this.saved.list.splice(index, 1);
    this.state.changed();
    this.reschedule();
    return timer;
  }

  /**
   * Removes a timer that its player gave up and runs its kind's cancel handler, after it has left the table.
   * @param {string} id
   * @returns {Timer | undefined} the removed timer
   */
  abandon(id) {
    const timer = this.cancel(id);
    const handler = timer && this.cancelHandlers.get(timer.kind);
    if (timer && handler) {
      try {
        handler(timer);
      } catch (error) {
        this.log.error(`cancelling timer ${timer.id} of kind "${timer.kind}" failed:`, error);
      }
    }
    return timer;
  }

  /**
   * Takes seconds off the remaining time; a timer with none left completes at once.
   * @param {string} id
   * @param {number} seconds
   * @returns {Timer | undefined} the timer, or undefined when there is no such timer
   */
  speedUp(id, seconds) {
    const timer = this.shorten(id, seconds);
    if (timer) this.tick();
    return timer;
  }

  /**
   * Takes seconds off the remaining time without completing anything yet, so that a caller can answer first and
   * `tick` after: the answer to a speed-up comes before the completion it causes.
   * @param {string} id
   * @param {number} seconds
   * @returns {Timer | undefined}
   */
  shorten(id, seconds) {
    const timer = this.get(id);
    if (!timer) return undefined;
    timer.reduced = Math.min(timer.total, timer.reduced + Math.max(0, Math.round(seconds)));
    this.state.changed();
    this.reschedule();
    return timer;
  }

  /**
   * Completes a timer now, whatever is left of it.
   * @param {string} id
   */
  finish(id) {
    return this.speedUp(id, Infinity);
  }

  /** Fires every timer whose end has come, earliest first. A handler may start or end other timers. */
  tick() {
    if (this.running) return;
    this.running = true;
    try {
      for (let next = this.nextDue(); next && this.endsAt(next) <= this.clock.now(); next = this.nextDue())
        this.complete(next);
    } finally {
      this.running = false;
    }
    this.reschedule();
  }

  /**
   * Moves the clock one second at a time, firing what comes due after each step, so pushes arrive in between.
   * @param {number} seconds
   */
  advance(seconds) {
    for (let step = 0; step < seconds; ++step) {
      this.clock.moveBy(1000);
      this.tick();
    }
  }

  /**
   * Jumps the clock. Each timer that comes due on the way completes with the clock set to its end, so a timer that
   * its completion starts (a march home after the battle) begins at the right moment.
   * @param {number} seconds
   */
  skip(seconds) {
    const target = this.clock.now() + seconds * 1000;
    for (let next = this.nextDue(); next && this.endsAt(next) <= target; next = this.nextDue()) {
      this.clock.moveTo(this.endsAt(next));
      this.tick();
    }
    this.clock.moveTo(target);
    this.tick();
  }

  /** Stops waking for the wall clock (on shut-down). */
  stop() {
    if (this.wake) clearTimeout(this.wake);
    this.wake = undefined;
    this.stopped = true;
  }

  /** @returns {Timer | undefined} the timer that ends first, the one started first among equals */
  nextDue() {
    /** @type {Timer | undefined} */
    let first;
    for (const timer of this.saved.list) if (!first || this.endsAt(timer) < this.endsAt(first)) first = timer;
    return first;
  }

  /** @param {Timer} timer */
  complete(timer) {
    this.saved.list.splice(this.saved.list.indexOf(timer), 1);
    this.state.changed();
    const handler = this.handlers.get(timer.kind);
    if (!handler) {
      this.log.warn(`timer ${timer.id} of unknown kind "${timer.kind}" ended with nobody to complete it; dropped`);
      return;
    }
    try {
      handler(timer);
    } catch (error) {
      this.log.error(`completing timer ${timer.id} of kind "${timer.kind}" failed:`, error);
    }
  }

  /** In real mode, sets the wall-clock wake-up for the next end. */
  reschedule() {
    if (this.clock.manual || this.stopped || this.running) return;
    if (this.wake) clearTimeout(this.wake);
    this.wake = undefined;
    const next = this.nextDue();
    if (!next) return;
    const delay = Math.min(Math.max(0, this.endsAt(next) - this.clock.now()), 2 ** 31 - 1);
    this.wake = setTimeout(() => this.tick(), delay);
  }
}
