import fs from "node:fs";
import path from "node:path";

const FILE_NAME = "state.json";
const FORMAT = 1;

/**
 * The server's whole state, one JSON file in the data folder. Each feature asks for its own slice once and then
 * mutates it in place, calling `changed()`; saves are debounced and always replace the file by write-and-rename, so
 * a crash leaves either the old or the new file, never half of one. `flush()` saves at once (on exit).
 */
export class State {
  /**
   * @param {string} dir
   * @param {import("./log.js").Log} log
   * @param {{debounceMs?: number}} [options]
   */
  constructor(dir, log, options = {}) {
    this.dir = dir;
    this.file = path.join(dir, FILE_NAME);
    this.log = log;
    this.debounceMs = options.debounceMs ?? 200;
    /** @type {Record<string, any>} */
    this.slices = {};
    /** @type {NodeJS.Timeout | undefined} */
    this.pending = undefined;
    this.dirty = false;
    this.fresh = true;
    this.load();
  }

  /** Reads the file if there is one; a file that doesn't parse stops the start rather than being overwritten. */
  load() {
    fs.mkdirSync(this.dir, { recursive: true });
    let text;
    try {
      text = fs.readFileSync(this.file, "utf8");
    } catch (error) {
      if (/** @type {NodeJS.ErrnoException} */ (error).code === "ENOENT") return;
      throw error;
    }
    let stored;
    try {
      stored = JSON.parse(text);
    } catch (error) {
      const reason = /** @type {Error} */ (error).message;
      throw new Error(`the state file ${this.file} does not parse (${reason}); move it away to start afresh`);
    }
    if (!stored || typeof stored !== "object" || typeof stored.slices !== "object" || stored.slices === null) {
      throw new Error(`the state file ${this.file} is not a state file of this server; move it away to start afresh`);
    }
    this.slices = stored.slices;
    this.fresh = false;
  }

  /**
   * The named slice, created by `init` when the file has none. The same object is returned on every call.
   * @template T
   * @param {string} name
   * @param {() => T} init
   * @returns {T}
   */
  slice(name, init) {
    if (!(name in this.slices)) {
      this.slices[name] = init();
      this.changed();
    }
    return this.slices[name];
  }

  /**
   * The next identifier of a kind of record, as text: the prefix and a counter that survives restarts.
   * @param {string} prefix
   */
  nextId(prefix) {
    const counters = this.slice("ids", () => /** @type {Record<string, number>} */ ({}));
    counters[prefix] = (counters[prefix] ?? 0) + 1;
    this.changed();
    return `${prefix}${counters[prefix]}`;
  }

  /** Marks the state changed; it is saved a moment later, once a burst of changes is over. */
  changed() {
    this.dirty = true;
    if (this.pending) return;
    this.pending = setTimeout(() => this.flush(), this.debounceMs);
    this.pending.unref();
  }

  /** Saves now if anything changed since the last save. */
  flush() {
    if (this.pending) clearTimeout(this.pending);
    this.pending = undefined;
    if (!this.dirty) return;
    this.dirty = false;
    const temporary = `${this.file}.${process.pid}.tmp`;
    try {
      fs.writeFileSync(temporary, JSON.stringify({ format: FORMAT, slices: this.slices }));
      fs.renameSync(temporary, this.file);
    } catch (error) {
      this.dirty = true;
      this.log.error("could not save the state file:", error);
      fs.rmSync(temporary, { force: true });
    }
  }
}

/**
 * Keeps a second server off a data folder in use, which would otherwise overwrite the first one's saves. A lock
 * left by a process that is gone is taken over.
 */
export class DataLock {
  /** @param {string} dir */
  constructor(dir) {
    this.file = path.join(dir, "server.lock");
    fs.mkdirSync(dir, { recursive: true });
    for (let attempt = 0; ; ++attempt) {
      try {
        fs.writeFileSync(this.file, String(process.pid), { flag: "wx" });
        return;
      } catch (error) {
        if (/** @type {NodeJS.ErrnoException} */ (error).code !== "EEXIST" || attempt > 0) throw error;
      }
      const holder = Number(fs.readFileSync(this.file, "utf8"));
      if (holder && holder !== process.pid && processAlive(holder)) {
        throw new Error(`the data folder ${dir} is in use by the server with process id ${holder}`);
      }
      fs.rmSync(this.file, { force: true });
    }
  }

  release() {
    fs.rmSync(this.file, { force: true });
  }
}

/** @param {number} pid */
function processAlive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch (error) {
    return /** @type {NodeJS.ErrnoException} */ (error).code === "EPERM";
  }
}
