import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { call, login, MAIN, PASSWORD, spawnServer, tempDir } from "./support.js";

test("main.js prints its port first, logs requests without secrets and saves on SIGTERM", async (t) => {
  const data = tempDir();
  const server = await spawnServer(["--data", data, "--clock", "manual", "--control", "--seed", "3"]);
  assert.match(server.firstLine, /^\{"port":\d+\}$/);
  t.diagnostic(`from spawn to the port line: ${server.startMs.toFixed(0)} ms`);
  const { token } = await login(server.url, "new@varnholt.test");
  await call(server.url, "api/login", { form: { email: "new@varnholt.test", password: "not-it" } });
  await call(server.url, "control/advance", { json: { seconds: 42 } });
  const { now } = (await call(server.url, "control/time")).json;
  assert.deepEqual(await server.stop(), { code: 0, signal: null });

  const log = server.stderr();
  assert.match(log, /POST \/api\/login 200 \d+ms/);
  for (const secret of [token, `"${PASSWORD}"`, `=${PASSWORD}`, "not-it"])
    assert.ok(!log.includes(secret), `the log shows ${secret}`);
  assert.ok(!fs.existsSync(path.join(data, "server.lock")));

  const again = await spawnServer(["--data", data, "--clock", "manual", "--control", "--quiet"]);
  try {
    assert.equal((await call(again.url, "control/time")).json.now, now, "the clock moved before SIGTERM was saved");
    assert.equal(again.stderr(), "", "--quiet keeps routine lines off stderr");
  } finally {
    assert.equal((await again.stop("SIGINT")).code, 0);
  }
});

test("a second server on the same data folder is refused while the first runs", async () => {
  const data = tempDir();
  const first = await spawnServer(["--data", data, "--quiet"]);
  try {
    const second = spawnSync(process.execPath, [MAIN, "--port", "0", "--data", data], { encoding: "utf8" });
    assert.equal(second.status, 1);
    assert.match(second.stderr, /in use by the server with process id \d+/);
    assert.equal(
      (await call(first.url, "api/login", { form: { email: "new@varnholt.test", password: PASSWORD } })).json.success,
      true,
    );
  } finally {
    await first.stop();
  }
});

test("a bad setting gets one clear line and exit status 2", () => {
  for (const args of [["--clock", "fast"], ["--port", "70000"], ["--seed", "x"], ["--colour"], ["--password", ""]]) {
    const run = spawnSync(process.execPath, [MAIN, ...args], { encoding: "utf8" });
    assert.equal(run.status, 2, args.join(" "));
    assert.match(run.stderr.split("\n")[0], /^server: /);
    assert.equal(run.stdout, "");
  }
});
