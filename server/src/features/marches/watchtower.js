import { standBuilding } from "../buildings.js";

export const name = "watchtower";

/**
 * A player's watchtower at a chosen level, for the journeys that read warnings as each level tells them. The
 * watchtower stands on its plot as if built there; the client reads it with the city at its next start.
 * @param {import("../../context.js").FeatureContext} context
 */
export function register(context) {
  const { state, control, players, clock } = context;
  if (!control) return;
  // {user, level}: the user's watchtower at that level; level 0 takes it down.
  control.post("/marches/watchtower", (req, res) => {
    const player = players.find(req.body?.user);
    const level = Number(req.body?.level);
    if (!player) return res.status(404).json({ success: false, message: "no such player" });
    if (!Number.isInteger(level) || level < 0) return res.status(400).json({ success: false, message: "no level" });
    let plotId = "";
    if (level === 0) {
      /** @type {Record<string, Array<Record<string, any>>>} */
      const cities = state.slice("buildings", () => ({}));
      const city = cities[player.id] ?? [];
      const standing = city.find((building) => building.building_id === "Watchtower");
      if (standing) {
        plotId = String(standing.plot_id);
        city.splice(city.indexOf(standing), 1);
        state.changed();
      }
    } else {
      plotId = standBuilding(state, clock, player.id, "Watchtower", level);
      if (!plotId) return res.status(409).json({ success: false, message: "no free plot" });
    }
    res.json({ success: true, message: "", plot_id: plotId });
  });
}
