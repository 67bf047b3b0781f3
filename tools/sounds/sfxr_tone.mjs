// One jsfxr sound from settings in seconds and hertz (jsfxr itself takes numbers from 0 to 1). Its noise
// comes from a seeded source, so the same settings always make the same samples.
import { createRequire } from "node:module";
import { RATE, seededRandom } from "./dsp.mjs";

const require = createRequire(new URL("../assets/package.json", import.meta.url));
const { Params, SoundEffect } = require("jsfxr");

const WAVES = { square: 0, saw: 1, sine: 2, noise: 3 };
const SYNTH_RATE = 44100; // jsfxr counts its times at this rate, whatever it renders at

const frequency = (hz) => Math.sqrt(Math.max(0, hz / 3528 - 0.001));
const duration = (s) => Math.sqrt((s * SYNTH_RATE) / 100000);
// A slide of the pitch from `hz` by `ratio` over `over` seconds (jsfxr multiplies the period every sample).
function slide(ratio, over) {
  const m = Math.pow(1 / ratio, 1 / (over * SYNTH_RATE));
  const x = (1 - m) / 0.01;
  return Math.sign(x) * Math.cbrt(Math.abs(x));
}
// One jump of the pitch by `ratio` after `at` seconds.
function jump(ratio) {
  return ratio >= 1 ? Math.sqrt((1 - 1 / ratio) / 0.9) : -Math.sqrt((1 / ratio - 1) / 10);
}
const jumpTime = (at) => 1 - Math.sqrt(Math.max(0, (at * SYNTH_RATE - 32) / 20000));

export function tone(o, seed = 1) {
  const p = new Params();
  p.wave_type = WAVES[o.wave ?? "sine"];
  p.p_base_freq = frequency(o.hz);
  p.p_env_attack = duration(o.attack ?? 0);
  p.p_env_sustain = duration(o.sustain ?? 0.04);
  p.p_env_decay = duration(o.decay ?? 0.15);
  p.p_env_punch = o.punch ?? 0;
  p.p_freq_ramp = o.glide ? slide(o.glide.ratio, o.glide.over) : 0;
  p.p_freq_dramp = 0;
  p.p_freq_limit = 0;
  p.p_vib_strength = o.vibrato?.depth ?? 0;
  p.p_vib_speed = o.vibrato?.speed ?? 0;
  p.p_arp_mod = o.jump ? jump(o.jump.ratio) : 0;
  p.p_arp_speed = o.jump ? jumpTime(o.jump.at) : 0;
  p.p_duty = o.duty ?? 0;
  p.p_duty_ramp = 0;
  p.p_repeat_speed = o.repeat ?? 0;
  p.p_pha_offset = o.flanger ?? 0;
  p.p_pha_ramp = o.flangerSweep ?? 0;
  p.p_lpf_freq = o.lowPass ?? 1;
  p.p_lpf_ramp = o.lowPassSweep ?? 0;
  p.p_lpf_resonance = o.resonance ?? 0;
  p.p_hpf_freq = o.highPass ?? 0;
  p.p_hpf_ramp = 0;
  p.sound_vol = 0.5;
  p.sample_rate = RATE;
  p.sample_size = 16;

  const saved = Math.random;
  Math.random = seededRandom(seed);
  try {
    return Float32Array.from(new SoundEffect(p).getRawBuffer().normalized);
  } finally {
    Math.random = saved;
  }
}
