import { grantItems } from "../items.js";
import { stocksOf } from "../resources.js";
import { researchTable } from "../statics/research.js";

export const name = "fixtures";

/** The veteran's stocks: one in each band of the short notation, and food at 0, whose icon blinks. */
const VETERAN_STOCKS = {
  food: 0,
  wood: 1234567,
  stone: 999,
  ore: 45678,
  silver: 2500000000,
  gold: 12000,
  legend_coins: 350,
};

/** The lesson with the longest name, so that its timer's label is wider than its row and scrolls. */
const LONG_LESSON = "RESTORATIVE_CRAFTING_RESOURCE_COST_REDUCTION";

/**
 * The lived-in share of the seeded kingdom that the client's toolkit needs to show itself: stocks in every band,
 * a running research with a long label, and speed-up items to spend on it. These
 * are stand-ins: the feature that owns each answer replaces its path here when it comes.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ state, seed, timers }) {
  seed.add("fixtures", ({ new: newcomer, veteran, ally, rival }) => {
    Object.assign(stocksOf(state, veteran.id), VETERAN_STOCKS);
    state.changed();

    const chapter = researchTable().data.find((row) => row.lessondata.some((lesson) => lesson.title === LONG_LESSON));
    const lesson = chapter?.lessondata.find((row) => row.title === LONG_LESSON);
    if (chapter && lesson) {
      timers.add({
        kind: "UserResearch",
        owner: veteran.id,
        seconds: 2 * 3600,
        payload: {
          level: 1,
          level_id: lesson.level_specifics[0]._id,
          title: lesson.title,
          chapter_id: chapter._id,
          lesson_id: lesson._id,
          plot_id: "urban_3",
        },
      });
    }

    /** @type {Array<[import("../players.js").Player, Array<[string, number]>]>} */
    const items = [
      [newcomer, [["shop_1_minute_speed_up", 3]]],
      [
        veteran,
        [
          ["shop_1_minute_speed_up", 10],
          ["shop_5_minute_speed_up", 5],
          ["shop_1_hour_speed_up", 3],
          ["shop_swift_march", 2],
          ["shop_recall_horn", 1],
        ],
      ],
      [
        ally,
        [
          ["shop_5_minute_speed_up", 4],
          ["shop_swift_march", 1],
        ],
      ],
      [
        rival,
        [
          ["shop_1_hour_speed_up", 2],
          ["shop_recall_horn", 2],
        ],
      ],
    ];
    for (const [player, grants] of items) for (const [id, count] of grants) grantItems(state, player.id, id, count);
  });
}
