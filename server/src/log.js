/**
 * Developer log on stderr. `--quiet` silences the routine lines (requests, pushes, start-up); warnings and errors
 * always show. Nothing here may be handed a password or a token.
 */
export class Log {
  /** @param {{quiet?: boolean}} [options] */
  constructor(options = {}) {
    this.quiet = Boolean(options.quiet);
  }

  /** @param {...unknown} parts */
  info(...parts) {
    if (!this.quiet) this.write("", parts);
  }

  /** @param {...unknown} parts */
  warn(...parts) {
    this.write("warning: ", parts);
  }

  /** @param {...unknown} parts */
  error(...parts) {
    this.write("error: ", parts);
  }

  /**
   * @param {string} prefix
   * @param {unknown[]} parts
   */
  write(prefix, parts) {
    const text = parts.map((part) => (part instanceof Error ? part.stack ?? part.message : String(part))).join(" ");
    process.stderr.write(`${clockText()} ${prefix}${text}\n`);
  }
}

/** Wall-clock time of day for log lines, to the millisecond. */
function clockText() {
  return new Date().toISOString().slice(11, 23);
}
