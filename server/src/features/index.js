import * as account from "./account.js";

/**
 * The feature modules, registered in this order. A feature that builds on another (its routes, timers or seed
 * share) comes after it.
 * @type {import("../context.js").Feature[]}
 */
export const features = [account];
