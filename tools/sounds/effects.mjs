// The game's sound effects: short, distinct, never harsh. Each is one or more jsfxr tones laid out in time,
// then softened, given a little room, faded at its edges and set to its level.
import { RATE, edgeFades, lowPass, mixInto, normalize, reverb, trimTail } from "./dsp.mjs";
import { tone } from "./sfxr_tone.mjs";

// Tones at times: [[seconds, tone settings, gain], ...].
function layout(parts, seed) {
  const rendered = parts.map(([at, settings, gain = 1], index) => [at, tone(settings, seed + index), gain]);
  const length = Math.max(...rendered.map(([at, samples]) => Math.round(at * RATE) + samples.length));
  const out = new Float32Array(length + Math.round(0.6 * RATE));
  for (const [at, samples, gain] of rendered) mixInto(out, samples, Math.round(at * RATE), gain);
  return out;
}

function finish(samples, { soften = 6000, room = 0.15, peakDb = -6 } = {}) {
  let out = lowPass(samples, soften);
  if (room > 0) {
    const wet = reverb(out, { size: 0.7, damping: 0.5, feedback: 0.7 });
    out = out.map((s, i) => s + wet[i] * room);
  }
  return normalize(edgeFades(trimTail(out)), peakDb);
}

// Notes of a bright major scale, for chimes and fanfares.
const C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880, C6 = 1046.5, D6 = 1174.66, E6 = 1318.5;
const G4 = 392, C4 = 261.63, E4 = 329.63;

const chime = (hz, decay = 0.5) => ({ wave: "sine", hz, sustain: 0.02, decay, punch: 0.2 });
const brass = (hz, sustain = 0.12) => ({ wave: "saw", hz, attack: 0.015, sustain, decay: 0.25, lowPass: 0.35, punch: 0.1 });
const coin = (hz) => ({ wave: "square", hz, duty: 0.4, sustain: 0.03, decay: 0.22, punch: 0.3, jump: { ratio: 4 / 3, at: 0.06 }, lowPass: 0.55 });
const thud = { wave: "noise", hz: 180, sustain: 0.01, decay: 0.12, lowPass: 0.25, punch: 0.4 };

export const EFFECTS = {
  button_tap: () => finish(layout([[0, { wave: "sine", hz: 880, sustain: 0.008, decay: 0.05, glide: { ratio: 0.8, over: 0.06 } }]], 1), { room: 0.05, peakDb: -9 }),
  gold_button_click_sound: () => finish(layout([[0, { wave: "sine", hz: 700, sustain: 0.008, decay: 0.05 }], [0.03, coin(1600), 0.5]], 2), { peakDb: -8 }),
  popup_open: () => finish(layout([[0, { wave: "sine", hz: 420, attack: 0.01, sustain: 0.05, decay: 0.08, glide: { ratio: 1.8, over: 0.14 } }]], 3), { peakDb: -9 }),
  popup_close: () => finish(layout([[0, { wave: "sine", hz: 760, sustain: 0.04, decay: 0.07, glide: { ratio: 0.55, over: 0.12 } }]], 4), { peakDb: -9 }),
  kingdom_view_pop_up_open_sound: () => finish(layout([
    [0, { wave: "sine", hz: 330, attack: 0.01, sustain: 0.06, decay: 0.1, glide: { ratio: 1.5, over: 0.15 } }],
    [0.09, chime(E5, 0.3), 0.5], [0.15, chime(A5, 0.35), 0.4]], 5), { peakDb: -8 }),
  coin_collection: () => finish(layout([[0, coin(1050)]], 6), { peakDb: -7 }),
  collect_gold_from_treasury_sound: () => finish(layout([
    [0, coin(990)], [0.07, coin(1180), 0.8], [0.13, coin(1320), 0.7], [0.2, coin(1120), 0.6], [0.27, coin(1480), 0.55]], 7)),
  building_construction_begin_sound: () => {
    // A mallet on timber, three times: a thump, the wood's knock, a little ring of the nail.
    const hit = (at, hz, gain) => [
      [at, thud, gain],
      [at, { wave: "sine", hz, sustain: 0.005, decay: 0.07, punch: 0.5 }, gain * 0.7],
      [at, { wave: "square", hz: hz * 3.1, duty: 0.4, sustain: 0.003, decay: 0.05, lowPass: 0.45 }, gain * 0.15],
    ];
    return finish(layout([...hit(0, 520, 1), ...hit(0.3, 560, 0.9), ...hit(0.6, 500, 1)], 8), { soften: 4000, room: 0.25 });
  },
  building_complete: () => finish(layout([
    [0, brass(C5, 0.06)], [0.12, brass(E5, 0.06)], [0.24, brass(G5, 0.06)], [0.36, brass(C6, 0.3), 1.1],
    [0.36, brass(G5, 0.3), 0.6], [0.36, brass(E5, 0.3), 0.5]], 9), { soften: 4500, room: 0.3 }),
  event_completion_sound: () => finish(layout([[0, chime(G5, 0.4)], [0.1, chime(C6, 0.5)], [0.22, chime(E6, 0.7), 0.8]], 10), { room: 0.3 }),
  research_complete: () => finish(layout([
    [0, chime(C5, 0.3)], [0.08, chime(E5, 0.3)], [0.16, chime(G5, 0.3)], [0.24, chime(C6, 0.4)], [0.32, chime(E6, 0.8), 0.8]], 11), { room: 0.35 }),
  research_begin_sound: () => finish(layout([
    [0, { wave: "sine", hz: 300, attack: 0.08, sustain: 0.25, decay: 0.3, glide: { ratio: 2.5, over: 0.5 }, vibrato: { depth: 0.1, speed: 0.5 }, flanger: 0.15, flangerSweep: 0.05 }]], 12), { room: 0.35 }),
  troop_trained: () => finish(layout([[0, thud], [0.04, brass(G4, 0.1)], [0.2, brass(C5, 0.25), 1.1]], 13), { soften: 4000, room: 0.25 }),
  troop_training_begin_sound: () => finish(layout([
    [0, { wave: "square", hz: 1400, duty: 0.3, sustain: 0.01, decay: 0.25, highPass: 0.12, lowPass: 0.5 }],
    [0, { wave: "noise", hz: 2000, sustain: 0.005, decay: 0.08, lowPass: 0.5 }, 0.4],
    [0.16, { wave: "square", hz: 1750, duty: 0.3, sustain: 0.01, decay: 0.3, highPass: 0.12, lowPass: 0.5 }, 0.8]], 14), { soften: 5000, room: 0.2, peakDb: -8 }),
  march_horn: () => finish(layout([[0, { ...brass(196, 0.25), vibrato: { depth: 0.05, speed: 0.35 } }], [0.42, { ...brass(294, 0.45), vibrato: { depth: 0.05, speed: 0.35 } }]], 15), { soften: 3000, room: 0.35 }),
  scouting_begin_sound: () => finish(layout([[0, { wave: "sine", hz: 1100, attack: 0.02, sustain: 0.08, decay: 0.1, glide: { ratio: 1.3, over: 0.12 } }], [0.2, { wave: "sine", hz: 1450, sustain: 0.06, decay: 0.15, glide: { ratio: 0.85, over: 0.15 } }]], 16), { peakDb: -9, room: 0.25 }),
  march_speed_up_sound: () => finish(layout([[0, { wave: "noise", hz: 800, attack: 0.05, sustain: 0.1, decay: 0.2, lowPass: 0.2, lowPassSweep: 0.3 }], [0.02, { wave: "sine", hz: 400, attack: 0.05, sustain: 0.1, decay: 0.15, glide: { ratio: 2.2, over: 0.3 } }, 0.6]], 17), { peakDb: -8 }),
  teleport_castle_sound: () => finish(layout([[0, { wave: "sine", hz: 250, attack: 0.1, sustain: 0.35, decay: 0.35, glide: { ratio: 4, over: 0.8 }, vibrato: { depth: 0.25, speed: 0.7 }, flanger: 0.2, flangerSweep: 0.1 }], [0.5, chime(C6, 0.5), 0.5]], 18), { room: 0.4 }),
  error_buzz: () => finish(layout([[0, { wave: "square", hz: 150, duty: 0.3, sustain: 0.09, decay: 0.03, lowPass: 0.3 }], [0.16, { wave: "square", hz: 130, duty: 0.3, sustain: 0.12, decay: 0.05, lowPass: 0.3 }]], 19), { soften: 2500, room: 0.05, peakDb: -9 }),
  level_up: () => finish(layout([
    [0, { wave: "square", hz: C5, duty: 0.5, sustain: 0.05, decay: 0.08, lowPass: 0.4 }], [0.08, { wave: "square", hz: E5, duty: 0.5, sustain: 0.05, decay: 0.08, lowPass: 0.4 }],
    [0.16, { wave: "square", hz: G5, duty: 0.5, sustain: 0.05, decay: 0.08, lowPass: 0.4 }], [0.24, { wave: "square", hz: C6, duty: 0.5, sustain: 0.2, decay: 0.35, lowPass: 0.4 }],
    [0.24, chime(E6, 0.6), 0.4]], 20), { soften: 5000, room: 0.3 }),
  quest_claimed_sound: () => finish(layout([
    [0, brass(G4, 0.05)], [0.1, brass(C5, 0.05)], [0.2, brass(E5, 0.22), 1.1], [0.2, chime(G5, 0.6), 0.5], [0.32, chime(C6, 0.6), 0.45]], 21), { soften: 5000, room: 0.3 }),
  claim_gift_reward_sound: () => finish(layout([
    [0, chime(E6, 0.25)], [0.06, chime(C6, 0.25), 0.8], [0.12, chime(G5, 0.3), 0.8], [0.18, chime(D6, 0.3), 0.7], [0.24, chime(A5, 0.35), 0.7],
    [0.32, chime(E6, 0.6), 0.6]], 22), { room: 0.35 }),
  delete_mail_message_sound: () => finish(layout([[0, { wave: "noise", hz: 1000, attack: 0.02, sustain: 0.06, decay: 0.12, lowPass: 0.45, lowPassSweep: -0.3 }]], 23), { soften: 4000, room: 0.05, peakDb: -10 }),
  new_mail_message_receive_sound: () => finish(layout([[0, chime(C6, 0.4)], [0.16, chime(G5, 0.6)]], 24), { room: 0.3, peakDb: -7 }),
  in_game_notification_sound: () => finish(layout([[0, chime(E6, 0.6)], [0.004, chime(E5, 0.6), 0.35]], 25), { room: 0.3, peakDb: -8 }),
  tutorial_begin_sound: () => finish(layout([[0, chime(G5, 0.35)], [0.14, chime(A5, 0.35)], [0.28, chime(D6, 0.8)], [0.28, chime(D5, 0.8), 0.4]], 26), { room: 0.35 }),
  activate_piece_shield_sound: () => finish(layout([
    [0, { wave: "sine", hz: 180, attack: 0.05, sustain: 0.3, decay: 0.3, glide: { ratio: 2, over: 0.5 }, flanger: 0.25, flangerSweep: 0.1 }],
    [0.25, chime(G5, 0.5), 0.4], [0.35, chime(D6, 0.6), 0.35]], 27), { room: 0.35 }),
  attack_victory_sound: () => finish(layout([
    [0, thud], [0, brass(G4, 0.08)], [0.16, brass(C5, 0.08)], [0.32, brass(E5, 0.08)], [0.48, brass(G5, 0.45), 1.1],
    [0.48, brass(C5, 0.45), 0.6], [0.48, brass(E4, 0.45), 0.5], [0.48, thud], [0.48, { wave: "sine", hz: C4, sustain: 0.3, decay: 0.5 }, 0.4]], 28), { soften: 4500, room: 0.35 }),
};
