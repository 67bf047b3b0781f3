// The instruments of the music, built from sums of sine partials (additive synthesis) and, for the bells, a
// sine modulating a sine (FM). Each returns the note with its release, starting from silence.
import { RATE, seededRandom } from "./dsp.mjs";

const TABLE_SIZE = 4096;
const SINE = new Float32Array(TABLE_SIZE + 1).map((_, i) => Math.sin((2 * Math.PI * i) / TABLE_SIZE));

// Sums partials [ratio, amplitude, decayPerSecond] of `freq`, each under the shared envelope `env(t)`.
function partials(freq, length, list, env, vibrato = null) {
  const out = new Float32Array(length);
  const nyquist = RATE / 2 - 500;
  const live = list.filter(([ratio]) => freq * ratio < nyquist);
  const steps = live.map(([ratio]) => (freq * ratio * TABLE_SIZE) / RATE);
  const amps = live.map(([, amp]) => amp);
  const falls = live.map(([, , decay]) => Math.exp(-(decay || 0) / RATE));
  const phases = new Float64Array(live.length);
  const count = live.length;
  for (let i = 0; i < length; i++) {
    const bend = vibrato ? 1 + vibrato(i / RATE) : 1;
    let sum = 0;
    for (let p = 0; p < count; p++) {
      let phase = phases[p] + steps[p] * bend;
      if (phase >= TABLE_SIZE) phase -= TABLE_SIZE;
      phases[p] = phase;
      sum += SINE[phase | 0] * amps[p];
      amps[p] *= falls[p];
    }
    out[i] = sum * env(i / RATE);
  }
  return out;
}

// Attack, hold until `dur`, then an exponential-like release; smooth everywhere.
function envelope(attack, dur, release) {
  return (t) => {
    if (t < attack) return Math.sin((Math.PI / 2) * (t / attack)) ** 2;
    if (t < dur) return 1;
    const r = (t - dur) / release;
    return r >= 1 ? 0 : (1 - r) * (1 - r);
  };
}

// A harp or lute: bright at the pluck, mellowing as the upper partials die first.
export function harp(freq, dur, velocity = 1) {
  const release = 0.25;
  const length = Math.round((Math.max(dur, 1.2) + release) * RATE);
  const list = [];
  for (let k = 1; k <= 9; k++) list.push([k * (1 + 0.0004 * k * k), velocity / k ** 1.8, 1.6 + 0.9 * k]);
  const damp = envelope(0.006, Math.max(dur, 1.2), release);
  return partials(freq, length, list, damp);
}

// A soft wooden flute: few partials, a breath at the start and a vibrato that grows in.
export function flute(freq, dur, velocity = 1, seed = 1) {
  const release = 0.2;
  const length = Math.round((dur + release) * RATE);
  const env = envelope(0.09, dur, release);
  const list = [
    [1, velocity, 0],
    [2, velocity * 0.28, 0],
    [3, velocity * 0.09, 0],
    [4, velocity * 0.03, 0],
  ];
  const vibrato = (t) => 0.0045 * Math.min(1, Math.max(0, (t - 0.25) / 0.4)) * Math.sin(2 * Math.PI * 5.1 * t);
  const out = partials(freq, length, list, env, vibrato);
  const random = seededRandom(seed);
  let breath = 0;
  for (let i = 0; i < length; i++) {
    breath += 0.08 * (random() * 2 - 1 - breath);
    const t = i / RATE;
    out[i] += breath * velocity * 0.3 * env(t) * (0.08 + Math.exp(-t * 14));
  }
  return out;
}

// A warm pad of three slightly detuned voices that swells in and fades slowly.
export function pad(freq, dur, velocity = 1) {
  const release = 1.4;
  const length = Math.round((dur + release) * RATE);
  const env = envelope(Math.min(0.9, dur * 0.5), dur, release);
  const list = [];
  for (const detune of [0.9965, 1, 1.0035]) {
    for (let k = 1; k <= 6; k++) list.push([k * detune, velocity / (3 * k ** 1.7), 0]);
  }
  return partials(freq, length, list, (t) => env(t) * (1 + 0.08 * Math.sin(2 * Math.PI * 0.23 * t)));
}

// Bowed strings for the tense pieces: fuller partials, a quick but soft bow attack.
export function strings(freq, dur, velocity = 1) {
  const release = 0.12;
  const length = Math.round((dur + release) * RATE);
  const env = envelope(0.035, dur, release);
  const list = [];
  for (let k = 1; k <= 8; k++) list.push([k, velocity / k ** 1.25, 0]);
  const vibrato = (t) => 0.003 * Math.sin(2 * Math.PI * 5.6 * t);
  return partials(freq, length, list, env, vibrato);
}

// A soft horn: it brightens as it swells, as brass does.
export function horn(freq, dur, velocity = 1) {
  const release = 0.22;
  const length = Math.round((dur + release) * RATE);
  const env = envelope(0.07, dur, release);
  const dark = partials(freq, length, [[1, 1, 0], [2, 0.3, 0], [3, 0.08, 0]], env);
  const bright = partials(freq, length, [[1, 0.6, 0], [2, 0.55, 0], [3, 0.38, 0], [4, 0.22, 0], [5, 0.12, 0]], env);
  const out = new Float32Array(length);
  for (let i = 0; i < length; i++) {
    const t = i / RATE;
    const swell = Math.min(1, t / 0.25);
    out[i] = velocity * 0.7 * (dark[i] * (1 - 0.6 * swell) + bright[i] * 0.6 * swell);
  }
  return out;
}

// A plucked bass: round fundamental, short body.
export function bass(freq, dur, velocity = 1) {
  const release = 0.12;
  const length = Math.round((dur + release) * RATE);
  const env = envelope(0.008, dur, release);
  return partials(freq, length, [[1, velocity, 1.2], [2, velocity * 0.35, 2.5], [3, velocity * 0.1, 4]], env);
}

// A glass or temple bell: an FM pair with a falling modulation index, ringing for seconds.
export function bell(freq, dur, velocity = 1) {
  const length = Math.round(Math.max(dur, 2.8) * RATE);
  const out = new Float32Array(length);
  for (let i = 0; i < length; i++) {
    const t = i / RATE;
    const index = 1.6 * Math.exp(-t * 2.5);
    const modulator = Math.sin(2 * Math.PI * freq * 3.5 * t) * index;
    const attack = Math.min(1, t / 0.003);
    out[i] = velocity * attack * Math.exp(-t * 1.3) * Math.sin(2 * Math.PI * freq * t + modulator);
  }
  return out;
}

// Soft drums: "B" a low frame drum, "b" a lighter one, "t" a timpani roll stroke, "s" a brushed rattle.
export function drum(kind, seed = 7) {
  const random = seededRandom(seed);
  const length = Math.round((kind === "t" ? 0.9 : 0.45) * RATE);
  const out = new Float32Array(length);
  const [from, to, decay, noise] = {
    B: [105, 55, 8, 0.1],
    b: [150, 90, 11, 0.07],
    t: [92, 73, 3.8, 0.04],
    s: [0, 0, 28, 0.6],
  }[kind];
  let phase = 0;
  let grain = 0;
  for (let i = 0; i < length; i++) {
    const t = i / RATE;
    const f = to + (from - to) * Math.exp(-t * 30);
    phase += (2 * Math.PI * f) / RATE;
    grain += 0.18 * (random() * 2 - 1 - grain);
    const attack = Math.min(1, t / 0.002);
    const body = kind === "s" ? 0 : Math.sin(phase);
    out[i] = attack * Math.exp(-t * decay) * (body + grain * noise * (kind === "s" ? 0.5 : 1));
  }
  return out;
}
