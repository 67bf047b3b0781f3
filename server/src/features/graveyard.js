import { ok, refuse, requirePlayer } from "../answers.js";
import { heroTable } from "../statics/heroes.js";

export const name = "graveyard";

export const NOT_YOURS = "You can only visit your own graveyard.";

/** The battle kinds a death is filed under, as the client's graveyard reads them. */
export const ATTACK_TYPES = /** @type {const} */ ([
  "OnResourceTileAttack",
  "MonsterAttack",
  "EncampmentAttack",
  "SoloAttack",
  "RallyAttack",
]);

/**
 * @typedef {Object} Death
 * @property {string} _id
 * @property {(typeof ATTACK_TYPES)[number]} attack_type
 * @property {string} killer A player's id, or "" for a monster.
 * @property {string} owner The dead hero's owner.
 * @property {string} hero_name
 * @property {string} stats_key
 * @property {number} hero_level
 * @property {number} at Clock ms.
 */

/**
 * Files a hero's death for good in the graveyards of its killer and its owner.
 * @param {import("../state.js").State} state
 * @param {Omit<Death, "_id">} death
 */
export function addDeath(state, death) {
  /** @type {{list: Death[]}} */
  const graves = state.slice("graveyard", () => ({ list: [] }));
  graves.list.push({ _id: state.nextId("grave"), ...death });
  state.changed();
}

/**
 * The graveyard: every hero that died for good, listed to the two players it concerns, the newest first. A
 * player sees only their own graveyard.
 * @param {import("../context.js").FeatureContext} context
 */
export function register({ app, state, players, seed, clock }) {
  /** @type {{list: Death[]}} */
  const graves = state.slice("graveyard", () => ({ list: [] }));
  /** @param {string} playerId */
  const who = (playerId) => ({ avatar: "", username: players.byId(playerId)?.username ?? "", usernameText: "" });

  app.get("/api/auth/getgraveyardheros", (req, res) => {
    const player = requirePlayer(req);
    if (req.query.user_id !== player.id) return refuse(res, NOT_YOURS);
    const data = graves.list
      .filter((death) => death.killer === player.id || death.owner === player.id)
      .sort((a, b) => b.at - a.at)
      .map((death) => ({
        _id: death._id,
        hero_level: death.hero_level,
        attack_type: death.attack_type,
        Created_date: new Date(death.at).toISOString(),
        userinfo: death.killer === "" ? { avatar: "", username: "Monster", usernameText: "" } : who(death.killer),
        otheruserinfo: who(death.owner),
        heroinfo: { hero_name: death.hero_name, stats_key: death.stats_key },
      }));
    ok(res, { data });
  });

  seed.add("graveyard", ({ veteran, rival }) => {
    const [first, second, third] = heroTable().data;
    const day = 86400 * 1000;
    const now = clock.now();
    /** @type {Array<[Death["attack_type"], string, string, any, number]>} */
    const past = [
      ["SoloAttack", rival.id, veteran.id, first, 9],
      ["RallyAttack", rival.id, veteran.id, second, 6],
      ["MonsterAttack", "", veteran.id, third, 4],
      ["SoloAttack", veteran.id, rival.id, second, 3],
    ];
    for (const [attack, killer, owner, hero, daysAgo] of past) {
      addDeath(state, {
        attack_type: attack,
        killer,
        owner,
        hero_name: hero.hero_name,
        stats_key: hero.stats_key,
        hero_level: 5,
        at: now - daysAgo * day,
      });
    }
  });
}
