import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { call, login, startTestServer } from "./support.js";

/** The start-up fetches as the client sends them, in its task order; "alliance" rows only inside an alliance. */
const STARTUP = [
  ["togetrunningscheduleforpeacesheild"],
  ["getuserresearch"],
  ["getresources"],
  ["gethero"],
  ["getallmessages?page=1&pagesize=10&type=sent"],
  ["getallmessages?page=1&pagesize=10&type=inbox"],
  ["getsavedmessages?page=1&pagesize=10"],
  ["getallsystemmessage?page=1&pagesize=10&type=inbox"],
  ["getbookmarkedlocation?page=1&pagesize=100&kingdom_id=k1"],
  ["getscoutingdetail?page=1&pagesize=10&state=2"],
  ["getgatheringreports?page=1&pagesize=10"],
  ["getallattackreports?page=1&pagesize=10&alliance_id="],
  ["getownalliance"],
  ["getallmembersofanyalliance?page=1&pagesize=100&alliance_id=a1", "alliance"],
  ["getallrequestofmemberforjointhealliance?page=1&pagesize=100&alliance_id=a1", "alliance"],
  ["getallcomments?page=1&pagesize=200&alliance_id=a1", "alliance"],
  ["getallalliance?page=1&pagesize=10", "outside"],
  ["getblockeduserlist"],
  ["getallmessagesofkingdom?page=1&pagesize=10&kingdom_id=k1"],
  ["getuserquests"],
  ["list_purchased_shop_items"],
  ["userbuildings"],
  ["getallrunnngresearches"],
  ["getrunninggifttimer"],
  ["getrunningvipdetails"],
  ["getgraveyardheros?user_id=USER"],
  ["getallcapturedheros?type=Prison"],
  ["getallcapturedheros?type=Altar"],
  ["getallcapturedheros?type=Pardoning"],
  ["getuserforgedgears"],
  ["getallrunningforgingequipments"],
  ["getallrally?alliance_id=a1", "alliance"],
  ["getallalliancehelprequests?alliance_id=a1", "alliance"],
  ["getalliancegift?alliance_id=a1", "alliance"],
  ["getallrallyinthatyouaremember"],
  ["getongoingrallyonme"],
  ["getrunningresourcedonations"],
  ["getrunningtroopdonations"],
  ["gettroopstrainingtimmer"],
  ["gettreasurydata"],
  ["getmonsterattackrunningschedule"],
  ["getallencampmentsofuser"],
  ["getresourcerunningschedule"],
  ["getattackeddata"],
  ["getrunningscoutingdetail"],
  ["getactivehealingdata"],
  ["allactiveshopboost"],
];

const MAP = [
  "gettheallelementsfromkingdomview?min_x=100&min_y=120&max_x=140&max_y=160",
  "getthetreesfrombigareas?min_x=100&min_y=120&max_x=140&max_y=160",
  "getthekingdomviewbigareas",
];

describe("the start-up fetches", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  before(async () => (server = await startTestServer()));
  after(() => server.close());

  test("the table counts 41 fetches outside an alliance and 46 inside", () => {
    assert.equal(STARTUP.filter(([, when]) => when !== "alliance").length, 41);
    assert.equal(STARTUP.filter(([, when]) => when !== "outside").length, 46);
  });

  test("every start-up fetch and map request answers success for each seeded player and a new one", async () => {
    await call(server.url, "api/signup", {
      form: { device_id: "d", email: "blank@varnholt.test", username: "blank", password: "varnholt" },
    });
    for (const email of ["new@varnholt.test", "veteran@varnholt.test", "blank@varnholt.test"]) {
      const { token, userId } = await login(server.url, email);
      for (const path of [...STARTUP.map(([path]) => path.replace("USER", userId)), ...MAP]) {
        const { status, json } = await call(server.url, `api/auth/${path}`, { token });
        assert.equal(status, 200, `${email} ${path}`);
        assert.equal(json?.success, true, `${email} ${path}`);
        assert.equal(json.message, "", `${email} ${path}: a message would become a popup`);
      }
    }
  });

  test("without a token each of them is the token refusal", async () => {
    for (const [path] of STARTUP) {
      const { json } = await call(server.url, `api/auth/${path}`);
      assert.deepEqual(json, { success: false, message: "Failed to authenticate token." }, path);
    }
  });

  test("the big areas start the map at 0 and hold the own castle; a running gift is not ready at once", async () => {
    const veteran = await call(server.url, "api/login", {
      form: { email: "veteran@varnholt.test", password: "varnholt" },
    });
    const token = veteran.json.token;
    const areas = (await call(server.url, "api/auth/getthekingdomviewbigareas", { token })).json.data;
    const kingdom = areas.find((/** @type {any} */ area) => area.element_id === "kingdom");
    assert.deepEqual([kingdom.min_x, kingdom.min_y], [0, 0]);
    assert.ok(veteran.json.x_axis <= kingdom.max_x && veteran.json.y_axis <= kingdom.max_y);
    for (const area of areas) assert.ok(area.min_x >= 0 && area.max_x <= kingdom.max_x, area.element_id);
    const gift = (await call(server.url, "api/auth/getrunninggifttimer", { token })).json.data;
    assert.ok(gift.execution_time < gift.total_time);
  });

  test("the veteran's answers hold what the toolkit shows: stocks in every band, a long inbox, a long timer label", async () => {
    const { token } = await login(server.url, "veteran@varnholt.test");
    const stocks = (await call(server.url, "api/auth/getresources", { token })).json.data;
    assert.deepEqual(
      [stocks.food, stocks.stone, stocks.ore, stocks.wood, stocks.silver],
      [0, 999, 45678, 1234567, 2500000000],
    );
    const page = (/** @type {number} */ n) =>
      call(server.url, `api/auth/getallmessages?page=${n}&pagesize=10&type=inbox`, { token });
    const [first, second] = [(await page(1)).json, (await page(2)).json];
    assert.deepEqual([first.data.length, second.data.length, first.totalmessage], [10, 4, 14]);
    assert.match(first.data[0].subject, /<b>/, "a player's markup arrives as typed");
    const sent = (await call(server.url, "api/auth/getallmessages?page=1&pagesize=10&type=sent", { token })).json;
    assert.deepEqual([sent.data.length, sent.totalmessage], [10, 14]);
    const [research] = (await call(server.url, "api/auth/getallrunnngresearches", { token })).json.data;
    assert.ok(research.key.length > 40 && research.execution_time < research.total_time);
  });
});
