import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

/**
 * @typedef {Object} ServerOptions
 * @property {number} port 0 picks a free port.
 * @property {string} host
 * @property {string} data The folder that holds the state file and the generated static files.
 * @property {"real" | "manual"} clock
 * @property {number | undefined} seed Undefined seeds the randomness from the system.
 * @property {boolean} control Whether /control/ is served.
 * @property {string} password The password of the seeded accounts.
 * @property {boolean} quiet
 */

/** @type {ServerOptions} */
export const defaultOptions = {
  port: 3000,
  host: "127.0.0.1",
  data: fileURLToPath(new URL("../state", import.meta.url)),
  clock: "real",
  seed: undefined,
  control: false,
  password: "varnholt",
  quiet: false,
};

export const usage = `usage: node main.js [--port N] [--host ADDRESS] [--data DIR] [--clock real|manual] [--seed N]
                    [--control] [--password TEXT] [--quiet]`;

/**
 * Reads the command line. Throws an Error with one clear line for a bad setting.
 * @param {string[]} args
 * @returns {ServerOptions & {help: boolean}}
 */
export function parseOptions(args) {
  const { values } = parseArgs({
    args,
    strict: true,
    allowPositionals: false,
    options: {
      port: { type: "string" },
      host: { type: "string" },
      data: { type: "string" },
      clock: { type: "string" },
      seed: { type: "string" },
      control: { type: "boolean" },
      password: { type: "string" },
      quiet: { type: "boolean" },
      help: { type: "boolean", short: "h" },
    },
  });
  const options = { ...defaultOptions, help: Boolean(values.help) };
  if (values.port !== undefined) options.port = wholeNumber("--port", values.port, 65535);
  if (values.host !== undefined) options.host = values.host;
  if (values.data !== undefined) options.data = path.resolve(values.data);
  if (values.clock !== undefined) {
    if (values.clock !== "real" && values.clock !== "manual")
      throw new Error(`--clock must be real or manual, not "${values.clock}"`);
    options.clock = values.clock;
  }
  if (values.seed !== undefined) options.seed = wholeNumber("--seed", values.seed, 2 ** 32 - 1);
  if (values.control !== undefined) options.control = values.control;
  if (values.password !== undefined) {
    if (values.password === "") throw new Error("--password must not be empty");
    options.password = values.password;
  }
  if (values.quiet !== undefined) options.quiet = values.quiet;
  return options;
}

/**
 * @param {string} name
 * @param {string} text
 * @param {number} max
 */
function wholeNumber(name, text, max) {
  const value = Number(text);
  if (!/^\d+$/.test(text) || value > max)
    throw new Error(`${name} must be a whole number from 0 to ${max}, not "${text}"`);
  return value;
}
