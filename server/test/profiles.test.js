import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  BAD_EMAIL,
  BAD_USERNAME,
  EMAIL_TAKEN,
  NAME_TAKEN,
  NO_SUCH_AVATAR,
  NOT_ENOUGH_GOLD,
  NO_SUCH_PLAYER,
  RANKING_SECONDS,
} from "../src/features/messaging/profiles.js";
import { itemsOf } from "../src/items.js";
import { rowId } from "../src/statics/common.js";
import { stocksOf } from "../src/resources.js";
import { call, login, startTestServer } from "./support.js";

describe("profiles: the king ranking", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  /** @type {{token: string, userId: string}} */
  let veteran;
  before(async () => {
    server = await startTestServer();
    veteran = await login(server.url, "veteran@varnholt.test");
  });
  after(async () => server.close());

  test("ranks at least 25 lords by power, the first of them king, with the seconds left to the next ranking", async () => {
    const first = (await call(server.url, "api/auth/getthetopplayer?page=1&pagesize=10", { token: veteran.token }))
      .json;
    assert.equal(first.success, true);
    assert.ok(first.total_user >= 25, `${first.total_user} ranked`);
    assert.equal(first.data.length, 10);
    const powers = first.data.map((/** @type {any} */ lord) => lord.power);
    assert.deepEqual(
      powers,
      [...powers].sort((a, b) => b - a),
    );
    assert.deepEqual(
      first.data.map((/** @type {any} */ lord) => lord.is_king),
      [true, ...Array(9).fill(false)],
    );
    assert.equal(first.total_time, RANKING_SECONDS);
    assert.ok(first.execution_time >= 1 && first.execution_time <= RANKING_SECONDS - 1);
    const third = (await call(server.url, "api/auth/getthetopplayer?page=3&pagesize=10", { token: veteran.token }))
      .json;
    assert.ok(third.data.length > 0 && !third.data.some((/** @type {any} */ lord) => lord.is_king));
    assert.equal(typeof third.data[0].avatar, "string");
  });

  test("a profile by id names the player, its alliance tag and its figures, and refuses an unknown id", async () => {
    const rival = await login(server.url, "rival@varnholt.test");
    const answer = (await call(server.url, `api/auth/getotheruserdata/${rival.userId}`, { token: veteran.token })).json;
    assert.equal(answer.success, true);
    assert.equal(answer.data.username, "rival");
    assert.equal(typeof answer.data.avatar, "string");
    assert.equal(answer.data.in_alliance, answer.data.alliance_tag !== "");
    assert.ok(answer.data.power > 0);
    const unknown = (await call(server.url, "api/auth/getotheruserdata/nobody", { token: veteran.token })).json;
    assert.deepEqual([unknown.success, unknown.message], [false, NO_SUCH_PLAYER]);
  });

  test("a tagline is kept for the profile; an e-mail change checks the address and is taken at once", async () => {
    const ally = await login(server.url, "ally@varnholt.test");
    const set = await call(server.url, "api/auth/updatetagline", {
      token: ally.token,
      form: { tagline: "<b>Oath</b>" },
    });
    assert.equal(set.json.success, true);
    const seen = (await call(server.url, `api/auth/getotheruserdata/${ally.userId}`, { token: veteran.token })).json;
    assert.equal(seen.data.tagline, "<b>Oath</b>");
    for (const [email, refusal] of [
      ["not an address", BAD_EMAIL],
      ["veteran@varnholt.test", EMAIL_TAKEN],
    ]) {
      const refused = await call(server.url, "api/auth/updateemailandpassword", { token: ally.token, form: { email } });
      assert.deepEqual([refused.json.success, refused.json.message], [false, refusal]);
    }
    const changed = await call(server.url, "api/auth/updateemailandpassword", {
      token: ally.token,
      form: { email: "Ally2@Varnholt.test" },
    });
    assert.equal(changed.json.success, true);
    await login(server.url, "ally2@varnholt.test");
  });

  test("a name or avatar change takes one owned item, else the offer's price, and the profile shows both", async () => {
    const rival = await login(server.url, "rival@varnholt.test");
    const quill = rowId("shop", "Herald's Quill");
    const change = (/** @type {Record<string, string>} */ form, token = veteran.token) =>
      call(server.url, form.avatar !== undefined ? "api/auth/changeavatar" : "api/auth/changeusername", {
        token,
        form,
      }).then((answer) => answer.json);
    for (const [form, refusal] of /** @type {Array<[Record<string, string>, string]>} */ ([
      [{ shop_id: quill, username: "Rival", type: "use" }, NAME_TAKEN],
      [{ shop_id: quill, username: "  ", type: "use" }, BAD_USERNAME],
      [{ avatar: "12", type: "local" }, NO_SUCH_AVATAR],
      [{ avatar: "two", type: "local" }, NO_SUCH_AVATAR],
    ])) {
      const refused = await change(form);
      assert.deepEqual([refused.success, refused.message], [false, refusal], JSON.stringify(form));
    }
    const items = itemsOf(server.context.state, veteran.userId);
    const owned = { ...items };
    assert.equal((await change({ shop_id: quill, username: "Varn the Bold", type: "use" })).success, true);
    assert.equal((await change({ avatar: "7", type: "local" })).success, true);
    assert.equal(
      Object.values(items).reduce((n, c) => n + c, 0),
      Object.values(owned).reduce((n, c) => n + c, 0) - 2,
    );
    const seen = (await call(server.url, `api/auth/getotheruserdata/${veteran.userId}`, { token: rival.token })).json;
    assert.deepEqual([seen.data.username, seen.data.avatar], ["Varn the Bold", "7"]);

    // Without an item the offer's gold pays, and without the gold nothing changes.
    const gold = stocksOf(server.context.state, veteran.userId).gold;
    assert.equal((await change({ avatar: "3", type: "local" })).success, true);
    assert.ok(stocksOf(server.context.state, veteran.userId).gold < gold);
    stocksOf(server.context.state, veteran.userId).gold = 0;
    const poor = await change({ shop_id: quill, username: "Varn the Poor", type: "use" });
    assert.deepEqual([poor.success, poor.message], [false, NOT_ENOUGH_GOLD]);
    const still = (await call(server.url, `api/auth/getotheruserdata/${veteran.userId}`, { token: rival.token })).json;
    assert.deepEqual([still.data.username, still.data.avatar], ["Varn the Bold", "3"]);
  });
});
