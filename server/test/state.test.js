import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { Log } from "../src/log.js";
import { State } from "../src/state.js";
import { call, login, probeFeature, startTestServer, tempDir } from "./support.js";

const quiet = new Log({ quiet: true });

describe("the state file", () => {
  test("players, tokens, the clock and timers survive a restart", async () => {
    const first = await startTestServer({}, [probeFeature]);
    const { token, userId } = await login(first.url, "veteran@varnholt.test");
    await call(first.url, "control/advance", { json: { seconds: 5 } });
    const timer = first.context.timers.add({ kind: "probe", owner: userId, seconds: 60, payload: { label: "kept" } });
    const now = first.context.clock.now();
    await first.close();

    const second = await startTestServer({ data: first.data }, [probeFeature]);
    try {
      assert.equal((await call(second.url, "api/auth/whoami", { token })).json.user_id, userId);
      assert.equal(second.context.clock.now(), now);
      assert.deepEqual(second.context.timers.get(timer.id), timer);
      assert.equal(second.context.players.all().length, 4, "the seeded accounts are not made twice");
    } finally {
      await second.close();
    }
  });

  test("a save replaces the file by rename, so a reader of the old file never sees half of the new one", () => {
    const dir = tempDir();
    const state = new State(dir, quiet, { debounceMs: 10_000 });
    const slice = state.slice("probe", () => ({ value: "old" }));
    state.flush();
    const file = path.join(dir, "state.json");
    const oldInode = fs.statSync(file).ino;
    const reader = fs.openSync(file, "r");
    try {
      slice.value = "new".repeat(1000);
      state.changed();
      assert.match(fs.readFileSync(file, "utf8"), /"old"/, "nothing is written before the debounce ends");
      state.flush();
      assert.notEqual(fs.statSync(file).ino, oldInode);
      assert.match(fs.readFileSync(reader, "utf8"), /"old"/);
      assert.equal(JSON.parse(fs.readFileSync(file, "utf8")).slices.probe.value, slice.value);
      assert.deepEqual(fs.readdirSync(dir).sort(), ["state.json"], "no temporary file is left behind");
    } finally {
      fs.closeSync(reader);
    }
  });

  test("changes in a burst are saved once, after the debounce", async () => {
    const dir = tempDir();
    const state = new State(dir, quiet, { debounceMs: 30 });
    const slice = state.slice("probe", () => ({ count: 0 }));
    state.flush();
    const file = path.join(dir, "state.json");
    const inodes = new Set([fs.statSync(file).ino]);
    for (let i = 0; i < 20; ++i) {
      slice.count = i;
      state.changed();
      inodes.add(fs.statSync(file).ino);
    }
    assert.equal(inodes.size, 1);
    await new Promise((resolve) => setTimeout(resolve, 80));
    assert.equal(JSON.parse(fs.readFileSync(file, "utf8")).slices.probe.count, 19);
  });

  test("a state file that does not parse stops the start and is left as it was", async () => {
    for (const text of ['{"slices": {"players": ', "[1, 2]", "null"]) {
      const dir = tempDir();
      fs.writeFileSync(path.join(dir, "state.json"), text);
      await assert.rejects(startTestServer({ data: dir }), /state file .* (does not parse|is not a state file)/);
      assert.equal(fs.readFileSync(path.join(dir, "state.json"), "utf8"), text);
      assert.ok(!fs.existsSync(path.join(dir, "server.lock")), "the failed start leaves no lock");
    }
  });
});
