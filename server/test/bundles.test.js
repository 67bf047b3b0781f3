import assert from "node:assert/strict";
import zlib from "node:zlib";
import { after, before, describe, test } from "node:test";
import { BUNDLE_FOLDER, sampleBundles } from "../src/features/bundles.js";
import { startTestServer } from "./support.js";

describe("bundles: the sample asset bundles", () => {
  /** @type {Awaited<ReturnType<typeof startTestServer>>} */
  let server;
  before(async () => {
    server = await startTestServer();
  });
  after(async () => {
    await server.close();
  });

  test("each is served without a token as a whole bundle of version 1, its entries as listed", async () => {
    for (const [name, assets] of Object.entries(sampleBundles())) {
      const answer = await fetch(`${server.url}${BUNDLE_FOLDER}${name}.vessa3d`);
      assert.equal(answer.status, 200, name);
      const bytes = Buffer.from(await answer.arrayBuffer());
      assert.equal(bytes.subarray(0, 4).toString("latin1"), "VHAB", name);
      assert.equal(bytes.readUInt16LE(4), 1, name);
      assert.equal(bytes.readUInt16LE(6), assets.length, name);
      assert.equal(bytes.readUInt32LE(bytes.length - 4), zlib.crc32(bytes.subarray(0, bytes.length - 4)), name);
      // The first entry: its kind, then its name.
      const nameLength = bytes.readUInt8(9);
      assert.equal(bytes.subarray(10, 10 + nameLength).toString("utf8"), assets[0].name, name);
    }
    assert.ok(sampleBundles().kingdomsmoke.some((asset) => asset.name === "smokelight"));
    assert.ok(sampleBundles().citywall.some((asset) => asset.kind === "material" && asset.name === "citywall"));
  });

  test("a download is in the request log, so a test can count them", async () => {
    await fetch(`${server.url}${BUNDLE_FOLDER}citywall.vessa3d`);
    const log = await (await fetch(`${server.url}control/requests?since=0`)).json();
    const paths = JSON.stringify(log);
    assert.ok(paths.includes('"/bundles/citywall.vessa3d"'));
  });
});
