import { ok, requirePlayer } from "../../answers.js";
import { MEMBER_GOING, MEMBER_RETURNING, RALLY_WAITING } from "./rally_book.js";

/**
 * The rally lists the client fetches: the alliance's rallies still counting down, the rallies the player takes
 * part in (the player's own member record first, whose times the client restores), and those marching on the
 * player.
 * @param {import("../../context.js").FeatureContext} context
 * @param {import("./rally_book.js").RallyBook} book
 */
export function registerRallyLists({ app }, book) {
  const { engine, alliances, saved, membersOf, memberState, homeOf, countdownRun, marchTimes, tagOf } = book;
  /** @param {import("./rally_book.js").Rally} rally */
  const heroDetails = (rally) => {
    const hero = engine.get(rally.members[0] ?? "")?.hero;
    return {
      level: hero?.level ?? 0,
      hero_stat_id: "",
      herostatdata: {
        stats_key: hero?.stats_key ?? "",
        hero_name: hero?.hero_name ?? "",
        hero_level: hero?.level ?? 0,
      },
    };
  };
  /** @param {{x: number, y: number}} cell */
  const centre = (cell) => ({ center_x: cell.x, center_y: cell.y });
  /** One member as the lists tell it. @param {import("./rally_book.js").Rally} rally @param {import("./march.js").MarchRecord} march */
  const memberRecord = (rally, march) => {
    const going = memberState(march) === MEMBER_GOING;
    const returning = memberState(march) === MEMBER_RETURNING;
    const target = engine.targetOf(rally.target);
    return {
      _id: march.id,
      total_time: march.total_time,
      execution_time: going ? engine.executed(march) : march.total_time,
      total_return_time: march.total_return_time,
      return_time: returning ? engine.executed(march) : 0,
      member_type: march.result.role ?? "member",
      state: memberState(march),
      user_id: march.owner,
      rally_id: rally.id,
      defender_hero_stat_key: "",
      recall_xy: march.recall_xy,
      kingdom_view_id: `kv_castle_${march.owner}`,
      other_kingdom_view_id: `kv_castle_${rally.owner}`,
      defender_kingdom_view_id: `kv_castle_${rally.target}`,
      memberdetails: { _id: march.owner, username: engine.nameOf(march.owner) },
      memberkingdomdata: centre(homeOf(march)),
      ownerkingdomdata: centre(engine.cellOf(rally.owner)),
      targetkingdomdata: centre(target?.cell ?? { x: 0, y: 0 }),
    };
  };
  /** @param {import("./rally_book.js").Rally} rally */
  const rallyRecord = (rally) => ({
    _id: rally.id,
    rally_start_time: rally.rally_start_time,
    ...marchTimes(rally),
    execution_time: countdownRun(rally),
    state: rally.state,
    Created_date: rally.Created_date,
    user_id: rally.owner,
    other_user_id: rally.target,
    alliance_id: rally.alliance_id,
    __v: 0,
    ownerdetails: { _id: rally.owner, username: engine.nameOf(rally.owner) },
    targetuserdetails: { _id: rally.target, username: engine.nameOf(rally.target) },
    userherodetails: heroDetails(rally),
  });

  app.get("/api/auth/getallrally", (req, res) => {
    const player = requirePlayer(req);
    const wanted = typeof req.query.alliance_id === "string" ? req.query.alliance_id : "";
    const alliance = alliances.of(player.id);
    if (!alliance || alliance._id !== wanted) return ok(res, { data: [] });
    const data = saved.list
      .filter((rally) => rally.alliance_id === alliance._id && rally.state === RALLY_WAITING)
      .map((rally) => ({
        ...rallyRecord(rally),
        ownerkingdomdata: centre(engine.cellOf(rally.owner)),
        rallymembersdata: [],
      }));
    ok(res, { data });
  });

  // Each rally the player takes part in, with the player's own member record first.
  app.get("/api/auth/getallrallyinthatyouaremember", (req, res) => {
    const player = requirePlayer(req);
    const data = [];
    for (const rally of saved.list) {
      const members = membersOf(rally);
      const own = members.find((march) => march.owner === player.id);
      if (!own) continue;
      const ordered = [own, ...members.filter((march) => march !== own)];
      const record = memberRecord(rally, own);
      data.push({
        _id: own.id,
        total_time: record.total_time,
        execution_time: record.execution_time,
        total_return_time: record.total_return_time,
        return_time: record.return_time,
        member_type: record.member_type,
        state: record.state,
        Created_date: own.Created_date,
        user_id: player.id,
        rally_id: rally.id,
        rallydata: rallyRecord(rally),
        usertroopsrallydata: own.troops.map((troop) => ({
          ...troop,
          alive_troop_count: troop.troop_count,
          die_troop_count: 0,
          user_id: own.owner,
          rally_id: rally.id,
          rally_member_id: own.id,
        })),
        allrallymembers: ordered.map((march) => memberRecord(rally, march)),
      });
    }
    ok(res, { data });
  });

  app.get("/api/auth/getongoingrallyonme", (req, res) => {
    const player = requirePlayer(req);
    const data = saved.list
      .filter((rally) => rally.target === player.id && rally.state !== RALLY_WAITING)
      .map((rally) => {
        const members = membersOf(rally);
        return {
          ...rallyRecord(rally),
          user_hero_id: engine.get(rally.members[0] ?? "")?.hero?.hero_id ?? "",
          alliance_tag: tagOf(rally.owner),
          alliance_name: rally.alliance_name,
          rallyownerdetail: { username: engine.nameOf(rally.owner) },
          ownerkingdomdata: centre(engine.cellOf(rally.owner)),
          targetkingdomdata: centre(engine.cellOf(rally.target)),
          userrallytroopsdata: members.flatMap((march) => march.troops),
          allrallymembers: members.map((march) => memberRecord(rally, march)),
        };
      });
    ok(res, { data });
  });
}
