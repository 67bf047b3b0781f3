import { ok, pageNumber, pageOf, requirePlayer } from "../answers.js";
import { grantItems } from "../items.js";
import { stocksOf } from "../resources.js";
import { rowId } from "../statics/common.js";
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

/** More mails than one page of the inbox shows, so that its list scrolls and has a second page. */
const VETERAN_INBOX = 14;

/** The lesson with the longest name, so that its timer's label is wider than its row and scrolls. */
const LONG_LESSON = "RESTORATIVE_CRAFTING_RESOURCE_COST_REDUCTION";

/**
 * The lived-in share of the seeded kingdom that the client's toolkit needs to show itself: stocks in every band,
 * an inbox longer than its page, a running research with a long label, and speed-up items to spend on it. These
 * are stand-ins: the feature that owns each answer replaces its path here when it comes.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, seed, timers, sockets, clock }) {
  /** @type {{inbox: Record<string, any[]>}} */
  const saved = state.slice("fixtures", () => ({ inbox: {} }));

  app.get("/api/auth/getallmessages", (req, res) => {
    const player = requirePlayer(req);
    const mails = req.query.type === "inbox" ? (saved.inbox[player.id] ?? []) : [];
    const size = Number(req.query.pagesize);
    const { items } = pageOf(mails, pageNumber(req), Number.isInteger(size) && size >= 1 && size <= 100 ? size : 10);
    ok(res, { data: items, totalmessage: mails.length });
  });

  seed.add("fixtures", ({ new: newcomer, veteran, ally, rival }) => {
    Object.assign(stocksOf(state, veteran.id), VETERAN_STOCKS);
    const senders = [ally, rival];
    saved.inbox[veteran.id] = Array.from({ length: VETERAN_INBOX }, (_, index) => {
      const sender = senders[index % 2];
      return {
        _id: rowId("mail", veteran.id, index + 1),
        saved_by_sender: "",
        saved_by_receiver: "",
        deleted_by_sender: "",
        deleted_by_receiver: "",
        status: index < 3 ? "0" : "1",
        Created_date: new Date(clock.now() - index * 3600 * 1000).toISOString(),
        sender_id: sender.id,
        receiver_id: veteran.id,
        subject:
          index === 0 ? "<b>Not bold</b> & <color=red>not red</color>" : `News from the border, part ${index + 1}`,
        message:
          index === 0
            ? "A player wrote this with markup in it; it shows as typed: <i>no italics</i>, <size=80>no size</size>."
            : `Scouts report movement near the river ford. Keep your gates watched, friend. (${index + 1})`,
        __v: 0,
        receiver_username: veteran.username,
        sender_username: sender.username,
      };
    });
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
