// Times JSON.parse of one file, for the JSON bench to compare the client's reader with.
// Usage: node json_parse.mjs FILE [RUNS]. Prints {"medianMs":…,"bytes":…} on one line.
import { readFileSync } from "node:fs";

const [file, runsText = "30"] = process.argv.slice(2);
const text = readFileSync(file, "utf8");
const runs = Number(runsText);
let keep = 0;
for (let i = 0; i < 5; i++) keep += JSON.parse(text).data.length;  // warm the parser up
const times = [];
for (let i = 0; i < runs; i++) {
  const start = process.hrtime.bigint();
  keep += JSON.parse(text).data.length;
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
}
times.sort((a, b) => a - b);
console.log(JSON.stringify({ medianMs: times[Math.floor(times.length / 2)], bytes: Buffer.byteLength(text), keep }));
