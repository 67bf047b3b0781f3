// Turns a written piece (key, chords, a melody in scale degrees and the patterns of its accompaniment) into
// a seamless loop: every note is written into a buffer that wraps, so what rings past the end sounds again at
// the start, and the reverb and filters run round it twice.
import { RATE, highPass, lowPass, midiToHz, mixInto, normalize, reverb, seededRandom } from "./dsp.mjs";
import * as voices from "./voices.mjs";

export const SCALES = {
  major: [0, 2, 4, 5, 7, 9, 11],
  minor: [0, 2, 3, 5, 7, 8, 10],
  dorian: [0, 2, 3, 5, 7, 9, 10],
  mixolydian: [0, 2, 4, 5, 7, 9, 10],
};

// A degree of the scale (1 is the key's root; 8 the octave) as a MIDI note, with a chromatic shift.
function degreeNote(piece, degree, shift = 0) {
  const scale = SCALES[piece.scale];
  const d = degree - 1;
  const octave = Math.floor(d / 7);
  return piece.key + 12 * octave + scale[((d % 7) + 7) % 7] + shift;
}

// Melody tokens: "5" a degree, "5'" an octave up, "5," an octave down, "#4" raised, "-" holds, "." rests.
function parseMelody(bars) {
  const tokens = bars.join(" ").trim().split(/\s+/);
  const notes = [];
  tokens.forEach((token, index) => {
    if (token === "-") {
      if (notes.length && notes[notes.length - 1].end === index) notes[notes.length - 1].end = index + 1;
      return;
    }
    if (token === ".") return;
    const match = /^([#b]?)(\d)([',]*)$/.exec(token);
    if (!match) throw new Error(`melody: cannot read "${token}"`);
    const shift = match[1] === "#" ? 1 : match[1] === "b" ? -1 : 0;
    const octaves = [...match[3]].reduce((sum, c) => sum + (c === "'" ? 1 : -1), 0);
    notes.push({ start: index, end: index + 1, degree: Number(match[2]) + 7 * octaves, shift });
  });
  return { notes, length: tokens.length };
}

// The chord of a bar: "5" the triad on that degree, "5M" with a major third (a raised leading note).
function chordTones(piece, chord) {
  const text = String(chord);
  const root = Number.parseInt(text, 10);
  const notes = [degreeNote(piece, root), degreeNote(piece, root + 2), degreeNote(piece, root + 4)];
  if (text.endsWith("M")) {
    notes[1] = notes[0] + 4;
    notes[2] = notes[0] + 7;
  }
  return notes;
}

// The tone of a chord by index: 0 root, 1 third, 2 fifth, 3 root an octave up, and so on.
const toneOf = (tones, index) => tones[index % 3] + 12 * Math.floor(index / 3);

export function renderPiece(piece) {
  const random = seededRandom(piece.seed ?? 1);
  const eighth = 30 / piece.bpm;
  const perBar = 8;
  const total = piece.bars * perBar;
  const length = Math.round(total * eighth * RATE);
  const at = (e) => Math.round(e * eighth * RATE);
  const jitter = () => Math.round((random() - 0.5) * 0.008 * RATE);
  const lively = () => 0.85 + 0.15 * random();
  const tracks = {};
  const track = (name) => (tracks[name] ??= new Float32Array(length));
  const play = (name, sound, start, gain) => mixInto(track(name), sound, (at(start) + jitter() + length) % length, gain, true);

  piece.chords.forEach((chord, bar) => {
    const tones = chordTones(piece, chord);
    const barStart = bar * perBar;
    if (piece.pad) {
      const dur = perBar * eighth + 0.35;
      for (const note of tones) play("pad", voices.pad(midiToHz(note + 12 * piece.pad.octave), dur), barStart, piece.pad.gain);
    }
    if (piece.arp) {
      // One pattern for every bar, or a list of them taken in turn (one to each phrase of four bars).
      const patterns = piece.arp.patterns ?? [piece.arp.pattern];
      patterns[Math.floor(bar / 4) % patterns.length].forEach((index, step) => {
        if (index === null) return;
        const note = toneOf(tones, index) + 12 * piece.arp.octave;
        const sound = voices[piece.arp.voice ?? "harp"](midiToHz(note), eighth * (piece.arp.hold ?? 3), lively());
        play("arp", sound, barStart + step, piece.arp.gain);
      });
    }
    if (piece.bass) {
      for (const [step, index, eighths] of piece.bass.pattern) {
        const note = toneOf(tones, index) + 12 * piece.bass.octave;
        const sound = voices[piece.bass.voice ?? "bass"](midiToHz(note), eighths * eighth * 0.95, lively());
        play("bass", sound, barStart + step, piece.bass.gain);
      }
    }
    if (piece.drums) {
      const pattern = piece.drums.patterns[bar % piece.drums.patterns.length];
      [...pattern].forEach((kind, step) => {
        if (kind !== ".") play("drums", voices.drum(kind, bar * 16 + step), barStart + step, piece.drums.gain * lively());
      });
    }
  });

  const melody = parseMelody(piece.melody.bars);
  if (melody.length !== total) throw new Error(`${piece.name}: the melody has ${melody.length} of ${total} eighths`);
  for (const note of melody.notes) {
    const midi = degreeNote(piece, note.degree, note.shift) + 12 * piece.melody.octave;
    const dur = (note.end - note.start) * eighth * 0.97;
    const sound = voices[piece.melody.voice](midiToHz(midi), dur, lively(), note.start + 1);
    play("melody", sound, note.start, piece.melody.gain);
  }

  const dry = new Float32Array(length);
  const send = new Float32Array(length);
  for (const [name, samples] of Object.entries(tracks)) {
    const wet = piece.reverb.sends[name] ?? 0.3;
    for (let i = 0; i < length; i++) {
      dry[i] += samples[i];
      send[i] += samples[i] * wet;
    }
  }
  const room = reverb(send, { size: piece.reverb.size, damping: 0.45, feedback: 0.82, circular: true });
  for (let i = 0; i < length; i++) dry[i] += room[i];
  const warm = lowPass(highPass(dry, 35, true), piece.brightness ?? 4500, true);
  return normalize(warm, piece.peakDb ?? -12);
}
