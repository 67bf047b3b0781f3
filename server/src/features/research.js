import { ok, refuse, requirePlayer } from "../answers.js";
import { changeStock, resourceRecord, stocksOf } from "../resources.js";
import { researchTable } from "../statics/research.js";
import { helpOf } from "./alliance/help.js";

export const name = "research";

export const NO_SUCH_LEVEL = "This research level does not exist.";
export const NOT_THE_NEXT_LEVEL = "Research the levels of a lesson in order.";
export const ALREADY_RESEARCHING = "Your academy is already researching.";
export const NOT_ENOUGH_RESOURCES = "You do not have enough resources.";
export const NOT_ENOUGH_GOLD = "You do not have enough gold.";

const COSTS = /** @type {const} */ (["food", "wood", "stone", "ore", "silver"]);

/**
 * Research: the player's level in each lesson, and one running research at a time. A usual research starts a timer
 * whose end raises the level and pushes "updateforuserresearch" once; an instant one costs gold, raises the level at
 * once and pushes nothing (the client raises it itself).
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, clock, timers, sockets }) {
  /** @type {Record<string, Record<string, number>>} levels by player, then by chapter#lesson */
  const levels = state.slice("research", () => ({}));
  const table = researchTable();
  /** @param {string} playerId */
  const levelsOf = (playerId) => (levels[playerId] ??= {});
  /** @param {string} chapterId @param {string} lessonId */
  const lessonOf = (chapterId, lessonId) =>
    table.data.find((chapter) => chapter._id === chapterId)?.lessondata.find((lesson) => lesson._id === lessonId);
  /** @param {string} playerId */
  const pushResources = (playerId) =>
    sockets.push(playerId, "getresources", resourceRecord(state, playerId, clock.now()));

  app.get("/api/auth/getuserresearch", (req, res) => {
    const player = requirePlayer(req);
    const totaldata = Object.entries(levelsOf(player.id)).map(([key, level]) => {
      const [chapter_id, lesson_id] = key.split("#");
      const lesson = lessonOf(chapter_id, lesson_id);
      return {
        level,
        total_time: 0,
        execution_time: 0,
        state: 1,
        _id: `research_${player.id}_${lesson_id}`,
        user_id: player.id,
        key: lesson?.title ?? "",
        chapter_id,
        lesson_id,
        level_id: lesson?.level_specifics[level - 1]?._id ?? "",
        __v: 0,
      };
    });
    ok(res, { totaldata });
  });

  app.post("/api/auth/updateresearch", (req, res) => {
    const player = requirePlayer(req);
    const body = req.body ?? {};
    const lesson = lessonOf(String(body.chapter_id ?? ""), String(body.lesson_id ?? ""));
    const entry = lesson?.level_specifics.find((row) => row._id === body.level_id);
    if (!lesson || !entry) return refuse(res, NO_SUCH_LEVEL);
    const key = `${lesson.chapter_id}#${lesson._id}`;
    const current = levelsOf(player.id)[key] ?? 0;
    const running = timers.list({ owner: player.id, kind: "UserResearch" });
    if (String(body.level) !== String(entry.level) || entry.level !== current + 1)
      return refuse(res, NOT_THE_NEXT_LEVEL);
    if (
      running.some((timer) => timer.payload.chapter_id === lesson.chapter_id && timer.payload.lesson_id === lesson._id)
    )
      return refuse(res, NOT_THE_NEXT_LEVEL);
    const instant = body.type === "instant";
    if (!instant && running.length > 0) return refuse(res, ALREADY_RESEARCHING);
    const stocks = stocksOf(state, player.id);
    if (COSTS.some((kind) => stocks[kind] < entry[kind])) return refuse(res, NOT_ENOUGH_RESOURCES);
    if (instant && stocks.gold < entry.gold) return refuse(res, NOT_ENOUGH_GOLD);
    for (const kind of COSTS) changeStock(state, player.id, kind, -entry[kind]);
    const payload = {
      level: entry.level,
      level_id: entry._id,
      title: lesson.title,
      chapter_id: lesson.chapter_id,
      lesson_id: lesson._id,
      plot_id: String(body.plot_id ?? ""),
    };
    /** @type {Record<string, any>} */
    let data;
    if (instant) {
      changeStock(state, player.id, "gold", -entry.gold);
      levelsOf(player.id)[key] = entry.level;
      state.changed();
      data = { ...payload, _id: `instant_${player.id}_${lesson._id}_${entry.level}`, total_time: 0, execution_time: 0 };
    } else {
      const timer = timers.add({ kind: "UserResearch", owner: player.id, seconds: entry.time, payload });
      data = { ...payload, _id: timer.id, total_time: timer.total, execution_time: 0 };
    }
    ok(res, { data: { ...data, state: 0, user_id: player.id, key: lesson.title, __v: 0 } });
    res.on("finish", () => pushResources(player.id));
  });

  app.get("/api/auth/getallrunnngresearches", (req, res) => {
    const player = requirePlayer(req);
    const data = timers.list({ owner: player.id, kind: "UserResearch" }).map((timer) => ({
      level: timer.payload.level,
      total_time: timer.total,
      execution_time: timers.executed(timer),
      is_helped: helpOf(timer).is_helped,
      state: 0,
      Created_date: new Date(timer.start).toISOString(),
      _id: timer.id,
      user_id: player.id,
      key: timer.payload.title,
      chapter_id: timer.payload.chapter_id,
      lesson_id: timer.payload.lesson_id,
      level_id: timer.payload.level_id,
      plot_id: timer.payload.plot_id,
      helped_count: helpOf(timer).helped_count,
      __v: 0,
    }));
    ok(res, { data });
  });

  timers.onComplete("UserResearch", (timer) => {
    const { level, level_id, plot_id, chapter_id, lesson_id } = timer.payload;
    const key = `${chapter_id}#${lesson_id}`;
    const own = levelsOf(timer.owner);
    own[key] = Math.max(own[key] ?? 0, level);
    state.changed();
    sockets.push(timer.owner, "updateforuserresearch", {
      timer_id: timer.id,
      level,
      level_id,
      message: "",
      plot_id,
      chapter_id,
      lesson_id,
    });
  });
}
