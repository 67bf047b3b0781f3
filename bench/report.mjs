// Prints the budgets beside what the benchmarks measured (Google Benchmark's JSON results).
import { readFileSync } from "node:fs";

const results = JSON.parse(readFileSync(process.argv[2], "utf8")).benchmarks ?? [];
const find = (name) => results.find((entry) => (entry.run_name ?? entry.name).split("/")[0] === name);
const fixed = (value, digits = 2) => (value === undefined ? "" : Number(value).toFixed(digits));

/** Each row: the budget as design.md gives it, how it is measured here, and whether it holds. */
const rows = [
  {
    what: "A 2 MB table into records",
    budget: "at most 1.25 x Node's JSON.parse",
    measure() {
      const run = find("StaticTableAgainstNode");
      if (!run) return null;
      return { seen: `${fixed(run.ratio_to_node)} x (${fixed(run.ms, 1)} ms; Node ${fixed(run.node_ms, 1)} ms)`, holds: run.ratio_to_node <= 1.25 };
    },
  },
  {
    what: "CPU for one pushed event, into its record",
    budget: "at most half of the npm socket.io-client",
    measure() {
      const ours = find("BM_PushedEvent_IntoHandler");
      const npm = find("BM_PushedEvent_Npm");
      if (!ours || !npm || !npm.ns_per_op) return null;
      const ratio = ours.real_time / npm.ns_per_op;
      return { seen: `${fixed(ratio)} x (${fixed(ours.real_time, 0)} ns; npm ${fixed(npm.ns_per_op, 0)} ns)`, holds: ratio <= 0.5 };
    },
  },
  {
    what: "Warm start to the city, on loopback",
    budget: "at most 4 s, no frame over 50 ms",
    measure() {
      const run = find("WarmStartToTheCity");
      if (!run) return null;
      return {
        seen: `${fixed(run.seconds)} s, slowest frame ${fixed(run.slowest_frame_ms, 1)} ms`,
        holds: run.seconds <= 4 && run.slowest_frame_ms <= 50,
      };
    },
  },
  {
    what: "The full city with 50 timers: the client's own work per frame",
    budget: "99th percentile at most 1 ms",
    measure() {
      const run = find("FullCityWithFiftyTimers");
      if (!run) return null;
      return { seen: `p99 ${fixed(run.p99_ms, 3)} ms (median ${fixed(run.median_ms, 3)} ms)`, holds: run.p99_ms <= 1 };
    },
  },
  {
    what: "Heap in the city, every plot built and 50 timers",
    budget: "at most 64 MB",
    measure() {
      const run = find("FullCityWithFiftyTimers");
      if (!run) return null;
      return { seen: `${fixed(run.heap_mb, 1)} MB`, holds: run.heap_mb <= 64 };
    },
  },
  {
    what: "Heap in the city, back from a look at the map",
    budget: "at most 64 MB",
    measure() {
      const run = find("FullCityWithFiftyTimers");
      if (!run || run.heap_after_map_mb === undefined) return null;
      return { seen: `${fixed(run.heap_after_map_mb, 1)} MB`, holds: run.heap_after_map_mb <= 64 };
    },
  },
  {
    what: "A 200-row list scrolling: the client's own work per frame",
    budget: "99th percentile at most 2 ms",
    measure() {
      const run = find("ScrollingList200Rows");
      if (!run) return null;
      return { seen: `p99 ${fixed(run.p99_ms, 3)} ms (median ${fixed(run.median_ms, 3)} ms)`, holds: run.p99_ms <= 2 };
    },
  },
  {
    what: "The chat with 1,000 lines, scrolling, a new line every 20 frames: the client's own work per frame",
    budget: "99th percentile at most 2 ms",
    measure() {
      const run = find("ChatWithAThousandLines");
      if (!run) return null;
      return { seen: `p99 ${fixed(run.p99_ms, 3)} ms (median ${fixed(run.median_ms, 3)} ms)`, holds: run.p99_ms <= 2 };
    },
  },
  {
    what: "The map with 2,000 elements and 100 marches: the client's own work per frame",
    budget: "99th percentile at most 2 ms; at most 100 draw calls",
    measure() {
      const run = find("MapWithTwoThousandElements");
      if (!run) return null;
      return {
        seen: `p99 ${fixed(run.p99_ms, 3)} ms (median ${fixed(run.median_ms, 3)} ms), ${fixed(run.draw_calls, 0)} draw calls`,
        holds: run.p99_ms <= 2 && run.draw_calls <= 100,
      };
    },
  },
  {
    what: "Placing a fresh window of 2,000 elements on the map",
    budget: "no frame over 50 ms",
    measure() {
      const run = find("MapWithTwoThousandElements");
      if (!run) return null;
      return { seen: `slowest ${fixed(run.placing_ms, 1)} ms`, holds: run.placing_ms <= 50 };
    },
  },
];

let failed = 0;
const lines = [["Budget", "Limit", "Measured", ""]];
for (const row of rows) {
  const measured = row.measure();
  if (!measured) {
    lines.push([row.what, row.budget, "not measured in this run", ""]);
    continue;
  }
  if (!measured.holds) failed++;
  lines.push([row.what, row.budget, measured.seen, measured.holds ? "holds" : "BROKEN"]);
}
const widths = lines[0].map((_, column) => Math.max(...lines.map((line) => line[column].length)));
for (const line of lines) console.log(line.map((cell, column) => cell.padEnd(widths[column])).join("  ").trimEnd());
process.exit(failed ? 1 : 0);
