/**
 * Developer log on stderr. `--quiet` silences the routine lines (requests, pushes, start-up); warnings and errors
 * always show. Nothing here may be handed a password or a token.
 */
export class Log {
  /** @param {{quiet?: boolean, sink?: (line: string) => void}} [options] sink replaces stderr (tests read it) */
  constructor(options = {}) {
    this.quiet = Boolean(options.quiet);
    this.sink = options.sink ?? ((line) => process.stderr.write(`${line}\n`));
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
    const text = parts.map((part) => (part instanceof Error ? (part.stack ?? part.message) : String(part))).join(" ");
    this.sink(`${clockText()} ${prefix}${text}`);
  }
}

/** Wall-clock time of day for log lines, to the millisecond. */
function clockText() {
  return new Date().toISOString().slice(11, 23);
}
