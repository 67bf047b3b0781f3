#!/usr/bin/env node
// A developer's look at sound files: for each WAV, a PNG with its waveform over its spectrogram, and a line
// with length, peak and loudness, and for loops the jump at the seam beside the largest step inside.
// Usage: node tools/sounds/picture.mjs OUT_FOLDER FILE.wav...
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { basename, join } from "node:path";
import { deflateSync } from "node:zlib";
import { peakDb, rmsDb } from "./wav.mjs";

function readWav(path) {
  const data = readFileSync(path);
  const rate = data.readUInt32LE(24);
  const start = data.indexOf("data", 12) + 8;
  const samples = new Float32Array((data.length - start) / 2);
  for (let i = 0; i < samples.length; i++) samples[i] = data.readInt16LE(start + i * 2) / 32768;
  return { rate, samples };
}

function crc32(buffer) {
  let crc = -1;
  for (const byte of buffer) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ -1) >>> 0;
}

function png(width, height, rgb) {
  const chunk = (type, body) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(body.length);
    const typed = Buffer.concat([Buffer.from(type), body]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(typed));
    return Buffer.concat([length, typed, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.writeUInt8(8, 8);
  header.writeUInt8(2, 9);
  const rows = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y++) rgb.copy(rows, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows)), chunk("IEND", Buffer.alloc(0))]);
}

// Magnitudes of a real frame by a plain radix-2 FFT.
function spectrum(frame) {
  const n = frame.length;
  const re = Float64Array.from(frame);
  const im = new Float64Array(n);
  for (let i = 1, j = 0; i < n; i++) {
    let bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) [re[i], re[j], im[i], im[j]] = [re[j], re[i], im[j], im[i]];
  }
  for (let len = 2; len <= n; len <<= 1) {
    const angle = (-2 * Math.PI) / len;
    for (let i = 0; i < n; i += len) {
      for (let k = 0; k < len / 2; k++) {
        const wr = Math.cos(angle * k), wi = Math.sin(angle * k);
        const a = i + k, b = i + k + len / 2;
        const tr = re[b] * wr - im[b] * wi, ti = re[b] * wi + im[b] * wr;
        re[b] = re[a] - tr; im[b] = im[a] - ti; re[a] += tr; im[a] += ti;
      }
    }
  }
  return Array.from({ length: n / 2 }, (_, k) => Math.hypot(re[k], im[k]));
}

const [out, ...files] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
for (const file of files) {
  const { rate, samples } = readWav(file);
  const width = 1000, waveHeight = 120, specHeight = 256, height = waveHeight + specHeight;
  const rgb = Buffer.alloc(width * height * 3, 20);
  const per = samples.length / width;
  for (let x = 0; x < width; x++) {
    let lo = 0, hi = 0;
    for (let i = Math.floor(x * per); i < Math.floor((x + 1) * per); i++) { lo = Math.min(lo, samples[i]); hi = Math.max(hi, samples[i]); }
    for (let y = 0; y < waveHeight; y++) {
      const v = 1 - (2 * y) / waveHeight;
      const o = (y * width + x) * 3;
      const full = Math.abs(Math.abs(v) - 0.25) < 0.01; // the -12 dBFS lines
      if (v <= hi && v >= lo) rgb.set([240, 200, 120], o);
      else if (full) rgb.set([80, 40, 40], o);
    }
    const size = 1024;
    const center = Math.floor((x + 0.5) * per);
    const frame = new Float64Array(size);
    for (let i = 0; i < size; i++) {
      const s = samples[center - size / 2 + i] ?? 0;
      frame[i] = s * (0.5 - 0.5 * Math.cos((2 * Math.PI * i) / size));
    }
    const mags = spectrum(frame);
    for (let y = 0; y < specHeight; y++) {
      const bin = Math.floor(((specHeight - 1 - y) / specHeight) * (size / 2) * 0.5); // up to a quarter of the rate
      // A full-scale sine reads about 0 dB here; the picture spans -100 to -10 dBFS.
      const db = 20 * Math.log10(mags[bin] / (size / 4) + 1e-12);
      const level = Math.max(0, Math.min(1, (db + 100) / 90));
      rgb.set([255 * level, 255 * level ** 2, 90 * level ** 4 + 40 * (1 - level)], ((waveHeight + y) * width + x) * 3);
    }
  }
  writeFileSync(join(out, basename(file, ".wav") + ".png"), png(width, height, rgb));
  let step = 0;
  for (let i = 1; i < samples.length; i++) step = Math.max(step, Math.abs(samples[i] - samples[i - 1]));
  const seam = Math.abs(samples[0] - samples[samples.length - 1]);
  console.log(`${basename(file)}\t${(samples.length / rate).toFixed(2)} s\tpeak ${peakDb(samples).toFixed(1)} dBFS\t` +
    `rms ${rmsDb(samples).toFixed(1)} dB\tseam ${seam.toFixed(4)} (largest step ${step.toFixed(4)})`);
}
