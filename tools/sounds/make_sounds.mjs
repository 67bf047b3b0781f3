#!/usr/bin/env node
// Makes every clip of the game's sound table as a 16-bit mono WAV: the effects from jsfxr settings, the
// music from the pieces written in pieces.mjs. Usage: node tools/sounds/make_sounds.mjs OUT_FOLDER
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { Worker } from "node:worker_threads";
import { RATE } from "./dsp.mjs";
import { EFFECTS } from "./effects.mjs";
import { PIECES } from "./pieces.mjs";
import { peakDb, writeWav } from "./wav.mjs";

// The files that the game's table names: the last quoted word of each row.
function tableFiles() {
  const table = readFileSync(new URL("../../src/art/sounds/sound_table.cpp", import.meta.url), "utf8");
  return [...table.matchAll(/"([a-z0-9_]+)"\},\s*$/gm)].map((match) => match[1]);
}

const out = process.argv[2];
if (!out) {
  console.error("usage: make_sounds.mjs OUT_FOLDER");
  process.exit(2);
}
const wanted = tableFiles();
const made = { ...EFFECTS, ...PIECES };
const missing = wanted.filter((name) => !(name in made));
const unused = Object.keys(made).filter((name) => !wanted.includes(name));
if (missing.length || unused.length) {
  if (missing.length) console.error(`sounds: the table names clips with no recipe: ${missing.join(", ")}`);
  if (unused.length) console.error(`sounds: recipes that the table does not name: ${unused.join(", ")}`);
  process.exit(1);
}
mkdirSync(out, { recursive: true });

const report = (name, samples) => {
  writeWav(join(out, `${name}.wav`), samples, RATE);
  console.log(`sounds: ${name}.wav ${(samples.length / RATE).toFixed(2)} s, peak ${peakDb(samples).toFixed(1)} dBFS`);
};

// The pieces take seconds each, so they render side by side.
const music = Object.keys(PIECES).map(
  (name) =>
    new Promise((resolve, reject) => {
      const worker = new Worker(new URL("./render_piece.mjs", import.meta.url), { workerData: name });
      worker.once("message", (samples) => resolve([name, samples]));
      worker.once("error", reject);
    }),
);
for (const [name, make] of Object.entries(EFFECTS)) report(name, make());
for (const [name, samples] of await Promise.all(music)) report(name, samples);
