#!/usr/bin/env node
// Times the npm socket.io client's own decoding of one pushed event frame: the Engine.IO packet, then the
// socket.io packet with its JSON payload, into the object a listener gets. Prints {"ns_per_op":N}.
//
// Usage: node push_decode_bench.mjs FRAME [ITERATIONS]
import { decodePacket } from "engine.io-parser";
import { Decoder } from "socket.io-parser";

const frame = process.argv[2];
const iterations = Number(process.argv[3] ?? "200000");
const decoder = new Decoder();
let received = 0;
let sink = null;
decoder.on("decoded", (packet) => {
  sink = packet.data;
  received += 1;
});

function push() {
  const packet = decodePacket(frame);
  if (packet.type === "message") decoder.add(packet.data);
}

for (let i = 0; i < Math.min(50000, iterations); i += 1) push();
received = 0;
const start = process.hrtime.bigint();
for (let i = 0; i < iterations; i += 1) push();
const elapsed = Number(process.hrtime.bigint() - start);
if (received !== iterations || !Array.isArray(sink)) throw new Error("the frame did not decode");
process.stdout.write(JSON.stringify({ ns_per_op: elapsed / iterations }) + "\n");
