import { ok, requirePlayer } from "../answers.js";
import { resourceRecord, stocksOf } from "../resources.js";
import { buildingTable } from "../statics/buildings.js";

export const name = "resources";

/** A city without a storehouse holds this much of each resource; the login answer says so too. */
export const DEFAULT_RESOURCE_CAPACITY = 100000;
/** How often the producing buildings deliver, in seconds. */
export const PRODUCTION_SECONDS = 60;

/** What each producing building makes. */
const PRODUCERS = /** @type {const} */ ({
  Farm: "food",
  LoggingCamp: "wood",
  Quarry: "stone",
  Mine: "ore",
  Villa: "silver",
});

/** @type {((playerId: string) => void) | undefined} */
let push;

/**
 * Pushes the player's whole resource record, as after every change: the client never does sums.
 * @param {string} playerId
 */
export function pushResources(playerId) {
  push?.(playerId);
}

/**
 * The resource fetch, and the producing buildings: each delivers its hourly amount on a production tick, up to
 * the city's capacity (a storehouse's, or the default without one), and every tick pushes the record.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, timers, sockets, clock }) {
  const table = buildingTable().data;
  /** @type {Record<string, number>} */
  const lastDelivery = state.slice("production", () => ({}));

  push = (playerId) => sockets.push(playerId, "getresources", resourceRecord(state, playerId, clock.now()));

  /** @param {string} name @param {number} level @param {number} index */
  const parameter = (name, level, index) =>
    table.find((kind) => kind.building_name === name)?.level_specifics[level - 1]?.modifying_params[index]?.value ?? 0;
  /** @param {string} playerId */
  const cityOf = (playerId) => {
    /** @type {Record<string, Array<{building_id: string, level: number}>>} */
    const cities = state.slice("buildings", () => ({}));
    return (cities[playerId] ?? []).filter((b) => b.level > 0);
  };

  /** @param {string} playerId */
  const deliver = (playerId) => {
    const now = clock.now();
    const since = lastDelivery[playerId] ?? now;
    lastDelivery[playerId] = now;
    const hours = Math.max(0, now - since) / 3600000;
    const city = cityOf(playerId);
    const storehouse = city.find((b) => b.building_id === "Storehouse");
    const capacity = storehouse ? parameter("Storehouse", storehouse.level, 0) : DEFAULT_RESOURCE_CAPACITY;
    const stocks = stocksOf(state, playerId);
    let changed = false;
    for (const building of city) {
      const resource = PRODUCERS[/** @type {keyof typeof PRODUCERS} */ (building.building_id)];
      if (!resource || stocks[resource] >= capacity) continue;
      const made = Math.floor(parameter(building.building_id, building.level, 0) * hours);
      if (made <= 0) continue;
      stocks[resource] = Math.min(capacity, stocks[resource] + made);
      changed = true;
    }
    state.changed();
    if (changed) pushResources(playerId);
  };

  /** @param {string} playerId */
  const startProduction = (playerId) => {
    if (timers.list({ owner: playerId, kind: "Production" }).length > 0) return;
    lastDelivery[playerId] ??= clock.now();
    timers.add({ kind: "Production", owner: playerId, seconds: PRODUCTION_SECONDS });
  };

  timers.onComplete("Production", (timer) => {
    deliver(timer.owner);
    timers.add({ kind: "Production", owner: timer.owner, seconds: PRODUCTION_SECONDS });
  });

  app.get("/api/auth/getresources", (req, res) => {
    const player = requirePlayer(req);
    startProduction(player.id);
    ok(res, { data: resourceRecord(state, player.id, clock.now()) });
  });
}
