import fs from "node:fs";

/**
 * @typedef {object} CityPlot
 * @property {string} id the plot's id, the same as the client's plot object
 * @property {"Urban" | "Rural" | "Special"} kind what may be built there
 * @property {number} x metres on the ground plane
 * @property {number} z
 * @property {number} yaw degrees
 * @property {string} [preplaced] the building a Special plot holds from the first day
 */

/** The city plan, shared with the client, which builds its plots from the same file. */
const PLAN_FILE = new URL("../../src/art/city/city_plots.json", import.meta.url);

/** @type {CityPlot[]} */
export const cityPlots = JSON.parse(fs.readFileSync(PLAN_FILE, "utf8")).plots;

/** @type {Map<string, CityPlot>} */
export const cityPlotsById = new Map(cityPlots.map((plot) => [plot.id, plot]));
