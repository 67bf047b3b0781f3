import { cityPlots } from "../buildings.js";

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
    /** @type {Record<string, Array<Record<string, any>>>} */
    const cities = state.slice("buildings", () => ({}));
    const city = (cities[player.id] ??= []);
    const standing = city.find((building) => building.building_id === "Watchtower");
    let plotId = standing?.plot_id ?? "";
    if (level === 0) {
      if (standing) city.splice(city.indexOf(standing), 1);
    } else if (standing) {
      standing.level = level;
    } else {
      const plot = cityPlots().find((each) => each.kind === "Urban" && !city.some((b) => b.plot_id === each.id));
      if (!plot) return res.status(409).json({ success: false, message: "no free plot" });
      plotId = plot.id;
      city.push({
        _id: state.nextId("ub"),
        user_id: player.id,
        building_id: "Watchtower",
        plot_id: plot.id,
        level,
        state: 0,
        total_time: 0,
        is_helped: false,
        helped_count: 0,
        troop_exist: false,
        Created_date: new Date(clock.now()).toISOString(),
        __v: 0,
      });
    }
    state.changed();
    res.json({ success: true, message: "", plot_id: plotId });
  });
}
