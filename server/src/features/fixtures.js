import { ok, pageNumber, pageOf, requirePlayer } from "../answers.js";
import { grantItems } from "../items.js";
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
const STARTING_STOCKS = {
  food: 50000,
  wood: 50000,
  stone: 20000,
  ore: 10000,
  silver: 5000,
  gold: 500,
  legend_coins: 0,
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
  /** @type {{stocks: Record<string, Record<string, number>>, inbox: Record<string, any[]>}} */
  const saved = state.slice("fixtures", () => ({ stocks: {}, inbox: {} }));

  app.get("/api/auth/getresources", (req, res) => {
    const player = requirePlayer(req);
    const stocks = saved.stocks[player.id] ?? STARTING_STOCKS;
    ok(res, {
      data: {
        stone: stocks.stone,
        wood: stocks.wood,
        ore: stocks.ore,
        food: stocks.food,
        silver: stocks.silver,
        gold: stocks.gold,
        xp: 0,
        power: 0,
        troop_power: 0,
        building_power: 0,
        quest_power: 0,
        research_power: 0,
        gear_power: 0,
        legend_coins: stocks.legend_coins,
        prison_keys: 0,
        bloody_skulls: 0,
        legendary_banners: 0,
        _id: rowId("resources", player.id),
        user_id: player.id,
        Created_date: new Date(clock.now()).toISOString(),
      },
    });
  });

  app.get("/api/auth/getallmessages", (req, res) => {
    const player = requirePlayer(req);
    const mails = req.query.type === "inbox" ? (saved.inbox[player.id] ?? []) : [];
    const size = Number(req.query.pagesize);
    const { items } = pageOf(mails, pageNumber(req), Number.isInteger(size) && size >= 1 && size <= 100 ? size : 10);
    ok(res, { data: items, totalmessage: mails.length });
  });

  app.get("/api/auth/getallrunnngresearches", (req, res) => {
    const player = requirePlayer(req);
    const data = timers.list({ owner: player.id, kind: "UserResearch" }).map((timer) => ({
      level: timer.payload.level,
      total_time: timer.total,
      execution_time: timers.executed(timer),
      is_helped: false,
      state: 0,
      Created_date: new Date(timer.start).toISOString(),
      _id: timer.id,
      user_id: player.id,
      key: timer.payload.title,
      chapter_id: timer.payload.chapter_id,
      lesson_id: timer.payload.lesson_id,
      level_id: timer.payload.level_id,
      plot_id: timer.payload.plot_id,
      helped_count: 0,
      __v: 0,
    }));
    ok(res, { data });
  });

  timers.onComplete("UserResearch", (timer) => {
    const { level, level_id, plot_id, chapter_id, lesson_id } = timer.payload;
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

  seed.add("fixtures", ({ new: newcomer, veteran, ally, rival }) => {
    saved.stocks[veteran.id] = { ...VETERAN_STOCKS };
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
