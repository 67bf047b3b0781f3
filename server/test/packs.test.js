import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { PACK_PICTURE_FOLDER } from "../src/statics/pictures.js";
import { gearTable } from "../src/statics/heroes.js";
import { packTable, shopItemTable } from "../src/statics/shop.js";
import { vipTable } from "../src/statics/vip.js";
import { startTestServer } from "./support.js";

describe("packs: the pack table and its pictures", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  before(async () => {
    server = await startTestServer();
  });
  after(async () => {
    await server.close();
  });

  test("the packs give all four kinds of reward, each naming a row of its own table", () => {
    const rewards = packTable().data.flatMap((pack) => pack.rewards);
    assert.deepEqual([...new Set(rewards.map((r) => r.reward_type))].sort(), ["Alliance", "Gear", "Shop", "Vip"]);
    const known = {
      Shop: shopItemTable().data.map((row) => row._id),
      Gear: gearTable().data.map((row) => row._id),
      Vip: vipTable().vippointsubshop.map((row) => row._id),
    };
    for (const reward of rewards) {
      if (reward.reward_type === "Alliance") continue;
      assert.ok(known[/** @type {keyof typeof known} */ (reward.reward_type)].includes(reward.shop_id), reward.shop_id);
    }
  });

  test("every card's banner and background are served as PNG pictures", async () => {
    for (const pack of packTable().data) {
      for (const file of [pack.banner, pack.background_img]) {
        const answer = await fetch(`${server.url}${PACK_PICTURE_FOLDER}${file}`);
        assert.equal(answer.status, 200, file);
        const bytes = new Uint8Array(await answer.arrayBuffer());
        assert.deepEqual([...bytes.slice(1, 4)], [0x50, 0x4e, 0x47], file);
      }
    }
  });
});
