// Small signal tools shared by the effects and the music: a seeded random source, filters, a room reverb,
// and buffers that wrap around (a loop's tail sounds again at its start, so the seam is seamless).

export const RATE = 22050;

// A fixed sequence of numbers in [0, 1), so every build makes the same files.
export function seededRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export const midiToHz = (note) => 440 * Math.pow(2, (note - 69) / 12);
export const seconds = (s) => Math.round(s * RATE);

// Adds `sound` into `into` at `at`, scaled; with `wrap` the part past the end lands at the start.
export function mixInto(into, sound, at, gain = 1, wrap = false) {
  const n = into.length;
  for (let i = 0; i < sound.length; i++) {
    let j = at + i;
    if (j >= n) {
      if (!wrap) break;
      j %= n;
    }
    if (j >= 0) into[j] += sound[i] * gain;
  }
}

// One-pole low-pass; `circular` runs it round the buffer twice so its state at the start matches the end.
export function lowPass(samples, cutoffHz, circular = false) {
  const k = 1 - Math.exp((-2 * Math.PI * cutoffHz) / RATE);
  const out = new Float32Array(samples.length);
  let y = 0;
  const passes = circular ? 2 : 1;
  for (let pass = 0; pass < passes; pass++) {
    for (let i = 0; i < samples.length; i++) {
      y += k * (samples[i] - y);
      out[i] = y;
    }
  }
  return out;
}

export function highPass(samples, cutoffHz, circular = false) {
  const low = lowPass(samples, cutoffHz, circular);
  return samples.map((s, i) => s - low[i]);
}

// A small bright hall: parallel damped combs into two all-passes. With `circular` the input is fed twice and
// the second turn kept, so the tail of the last bars rings on over the first.
export function reverb(dry, { size = 1, damping = 0.35, feedback = 0.8, circular = false } = {}) {
  const combDelays = [1116, 1188, 1277, 1356, 1422, 1491].map((d) => Math.round((d * size * RATE) / 44100));
  const allpassDelays = [556, 441].map((d) => Math.round((d * RATE) / 44100));
  const n = dry.length;
  const wet = new Float32Array(n);
  const combs = combDelays.map((d) => ({ buffer: new Float32Array(d), index: 0, store: 0 }));
  const allpasses = allpassDelays.map((d) => ({ buffer: new Float32Array(d), index: 0 }));
  const turns = circular ? 2 : 1;
  for (let turn = 0; turn < turns; turn++) {
    for (let i = 0; i < n; i++) {
      const input = dry[i] * 0.12;
      let sum = 0;
      for (const comb of combs) {
        const out = comb.buffer[comb.index];
        comb.store = out * (1 - damping) + comb.store * damping;
        comb.buffer[comb.index] = input + comb.store * feedback;
        comb.index = (comb.index + 1) % comb.buffer.length;
        sum += out;
      }
      for (const pass of allpasses) {
        const delayed = pass.buffer[pass.index];
        const out = -sum + delayed;
        pass.buffer[pass.index] = sum + delayed * 0.5;
        pass.index = (pass.index + 1) % pass.buffer.length;
        sum = out;
      }
      wet[i] = sum;
    }
  }
  return wet;
}

export function normalize(samples, peakDb) {
  let peak = 0;
  for (const s of samples) peak = Math.max(peak, Math.abs(s));
  const gain = peak > 0 ? Math.pow(10, peakDb / 20) / peak : 0;
  return samples.map((s) => s * gain);
}

// Fades the first and last milliseconds, so a one-shot neither clicks on nor off.
export function edgeFades(samples, inMs = 2, outMs = 15) {
  const a = Math.min(samples.length, seconds(inMs / 1000));
  const b = Math.min(samples.length, seconds(outMs / 1000));
  for (let i = 0; i < a; i++) samples[i] *= i / a;
  for (let i = 0; i < b; i++) samples[samples.length - 1 - i] *= i / b;
  return samples;
}

// Drops the silent end (below -60 dB of the peak), keeping a little air.
export function trimTail(samples) {
  let peak = 0;
  for (const s of samples) peak = Math.max(peak, Math.abs(s));
  let end = samples.length;
  while (end > 0 && Math.abs(samples[end - 1]) < peak * 0.001) end--;
  return samples.slice(0, Math.min(samples.length, end + seconds(0.02)));
}
