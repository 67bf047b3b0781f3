// The game's music, written out: each piece is 12 or 16 bars of 4/4 in eighths, looping back to its start.
// Melodies are in scale degrees (see compose.mjs); chords are the degree of their root, one to a bar.

const harpArp = [0, 1, 2, 3, 4, 3, 2, 1];

export const PIECES = {
  // The castle: calm and sunny. Harp arpeggios, a wooden flute, a warm pad.
  main_bg_theme_music: {
    bpm: 76, key: 62, scale: "major", bars: 16, seed: 11,
    chords: [1, 5, 6, 4, 1, 4, 5, 5, 6, 4, 1, 5, 4, 5, 1, 1],
    melody: {
      voice: "flute", octave: 1, gain: 0.4,
      bars: [
        "3 - - 2 1 - 2 3", "2 - - 1 7, - 5, -", "1 - 3 - 6 - 5 -", "4 - 3 2 1 - - -",
        "3 - - 4 5 - 3 -", "6 - 5 4 2 - 4 -", "5 - - - 2 - 3 4", "5 - - - . . . .",
        "6 - - 5 6 - 1' -", "6 - 5 - 4 - - -", "5 - 3 - 1 - 3 -", "2 - - - 5, - 7, -",
        "1 - 4 - 6 - 4 -", "5 - 3 - 2 - 7, -", "1 - - - - - - -", ". . . . 1 - 2 -",
      ],
    },
    arp: { voice: "harp", octave: 0, gain: 0.3, patterns: [harpArp, harpArp, [0, 2, 4, 2, 3, 2, 4, 5], harpArp] },
    pad: { octave: -1, gain: 0.22 },
    bass: { octave: -2, gain: 0.45, pattern: [[0, 0, 4], [4, 2, 4]] },
    reverb: { size: 1.1, sends: { melody: 0.45, arp: 0.35, pad: 0.5, bass: 0.1 } },
    brightness: 4200,
  },

  // The barracks: wider and on the move. A horn call over a walking drum.
  barrack_bg_music: {
    bpm: 96, key: 55, scale: "major", bars: 16, seed: 23,
    chords: [1, 1, 4, 5, 1, 6, 2, 5, 4, 5, 3, 6, 4, 5, 1, 1],
    melody: {
      voice: "horn", octave: 1, gain: 0.42,
      bars: [
        "1 - 1 2 3 - 1 -", "5 - - - 3 - - -", "4 - 4 5 6 - 4 -", "5 - - - 2 - - -",
        "3 - 3 4 5 - 3 -", "6 - 5 - 3 - 1 -", "2 - 4 - 6 - 4 -", "5 - - - . . 5 -",
        "6 - - 5 4 - 6 -", "5 - - 4 2 - 5 -", "3 - - 2 7, - 3 -", "6 - - 5 3 - 1 -",
        "4 - 6 - 1' - 6 -", "5 - 7 - 2' - 7 -", "1' - - - 5 - - -", "3 - - - 2 - - -",
      ],
    },
    arp: { voice: "harp", octave: 1, gain: 0.2, patterns: [[0, null, 2, 1, 3, null, 2, 1], [0, null, 2, 1, 3, null, 2, 1], [0, 1, 2, 3, 4, 3, 2, 1], [0, null, 2, 1, 3, null, 2, 1]] },
    pad: { octave: 0, gain: 0.16 },
    bass: { octave: -1, gain: 0.26, pattern: [[0, 0, 2], [2, 2, 2], [4, 0, 2], [6, 2, 2]] },
    drums: { gain: 0.32, patterns: ["B...b.b.", "B...b.bs", "B...b.b.", "B.b.b.bs"] },
    reverb: { size: 1.25, sends: { melody: 0.4, arp: 0.35, pad: 0.5, bass: 0.1, drums: 0.25 } },
    brightness: 4000,
  },

  // The study: slow and thoughtful. Bells and harp over a dorian pad.
  research_bg_music: {
    bpm: 66, key: 57, scale: "dorian", bars: 12, seed: 37,
    chords: [1, 4, 1, 4, 3, 7, 4, 4, 3, 7, 1, 1],
    melody: {
      voice: "bell", octave: 1, gain: 0.45,
      bars: [
        "5 - - - 3 - - -", "4 - - - 6 - - -", "5 - 7 - 1' - - -", "6 - - - 4 - - -",
        "3 - 5 - 7 - - -", "7 - - 6 5 - - -", "4 - 6 - 1' - - -", "2 - - - . . . .",
        "3 - - - 5 - - -", "7 - - - 2' - - -", "1' - - - 5 - - -", "1 - - - . . . .",
      ],
    },
    arp: { voice: "harp", octave: 0, gain: 0.24, pattern: [0, null, 2, null, 4, null, 2, null] },
    pad: { octave: 0, gain: 0.17 },
    bass: { octave: -1, gain: 0.35, pattern: [[0, 0, 8]] },
    reverb: { size: 1.4, sends: { melody: 0.6, arp: 0.45, pad: 0.55, bass: 0.15 } },
    brightness: 3800,
  },

  // An attack or a scout is coming: minor, driven by low strings and timpani, never shrill.
  incoming_attack_or_scount_music: {
    bpm: 104, key: 50, scale: "minor", bars: 16, seed: 41,
    chords: [1, 1, 6, 7, 1, 1, 4, "5M", 1, 6, 3, 7, 4, "5M", 1, 1],
    melody: {
      voice: "horn", octave: 1, gain: 0.38,
      bars: [
        "1 - - - 5, - - -", "1 - 5, - 3 - - -", "3 - - 1 6, - - -", "7, - - - 2 - - -",
        "5 - - - 4 3 - -", "5 - 3 - 1 - - -", "4 - - 3 1 - - -", "#7, - - - 2 - - -",
        "5 - - 6 5 - 3 -", "3 - - 1 6, - 1 -", "3 - 5 - 7 - 5 -", "7 - - - 4 - - -",
        "4 - - 6 1' - 6 -", "#7 - - - 5 - - -", "1' - - - 5 - - -", "1' - - - . . . .",
      ],
    },
    arp: { voice: "strings", octave: 0, gain: 0.2, hold: 0.9, pattern: [0, 0, 2, 0, 0, 0, 2, 3] },
    pad: { octave: 0, gain: 0.12 },
    bass: { octave: -1, gain: 0.25, pattern: [[0, 0, 3], [3, 0, 1], [4, 0, 4]] },
    drums: { gain: 0.4, patterns: ["t...b...", "t...b.b.", "t...b...", "t.b.t.bb"] },
    reverb: { size: 1.2, sends: { melody: 0.35, arp: 0.25, pad: 0.45, bass: 0.08, drums: 0.3 } },
    brightness: 3300,
  },

  // A rally gathers against the castle: faster and darker, horn calls answering the drums.
  incoming_rally_music: {
    bpm: 112, key: 52, scale: "minor", bars: 16, seed: 53,
    chords: [1, 7, 6, 7, 1, 7, 6, "5M", 4, 1, 4, "5M", 6, 7, 1, 1],
    melody: {
      voice: "horn", octave: 1, gain: 0.36,
      bars: [
        "1 - 1 1 5 - - -", "4 - 4 4 2 - - -", "3 - 1 - 6, - - -", "2 - - - 7, - - -",
        "1 - 1 1 5 - 5 -", "4 - 4 4 2' - - -", "1' - 6 - 3 - - -", "#7 - - - 2' - - -",
        "1' - - 6 4 - - -", "5 - 3 - 1 - - -", "4 - 6 - 1' - 6 -", "5 - #7 - 2' - - -",
        "3 - 1 - 6, - 1 -", "2 - 4 - 7 - 4 -", "1 - - - 5, - - -", "1 - - - . . . .",
      ],
    },
    arp: { voice: "strings", octave: 0, gain: 0.2, hold: 0.9, pattern: [0, 0, 0, 2, 0, 0, 3, 2] },
    pad: { octave: 0, gain: 0.12 },
    bass: { octave: -1, gain: 0.24, pattern: [[0, 0, 2], [2, 0, 2], [4, 0, 2], [6, 2, 2]] },
    drums: { gain: 0.38, patterns: ["t.b.t.b.", "t.b.t.bb", "t.b.t.b.", "t.bbt.bs"] },
    reverb: { size: 1.15, sends: { melody: 0.35, arp: 0.25, pad: 0.45, bass: 0.08, drums: 0.3 } },
    brightness: 3300,
  },

  // The credits: warm and inviting, a flute and harp song to sit back to.
  credit_screen_music: {
    bpm: 72, key: 65, scale: "major", bars: 16, seed: 67,
    chords: [1, 6, 4, 5, 1, 3, 4, 5, 6, 3, 4, 1, 2, 5, 1, 1],
    melody: {
      voice: "flute", octave: 0, gain: 0.42,
      bars: [
        "5 - - 6 5 - 3 -", "1' - - - 6 - 3 -", "6 - 5 - 4 - 1 -", "2 - - - 5, - - -",
        "3 - 1 - 5 - 1' -", "7 - - 6 5 - - -", "6 - 4 - 1 - 6 -", "5 - - - . . . .",
        "1' - 6 - 3 - 5 -", "3 - - 5 7 - - -", "6 - 5 - 4 - 2 -", "1 - - - 3 - 5 -",
        "6 - - 5 4 - 2 -", "2 - 3 - 4 - 7, -", "1 - - - - - - -", ". . . . 1 - 3 -",
      ],
    },
    arp: { voice: "harp", octave: -1, gain: 0.3, patterns: [[0, 2, 3, 2, 4, 2, 3, 2], [0, 2, 3, 2, 4, 2, 3, 2], [0, null, 3, 4, 5, 4, 3, 2], [0, 2, 3, 2, 4, 2, 3, 2]] },
    pad: { octave: -1, gain: 0.2 },
    bass: { octave: -2, gain: 0.42, pattern: [[0, 0, 6], [6, 2, 2]] },
    reverb: { size: 1.3, sends: { melody: 0.5, arp: 0.4, pad: 0.5, bass: 0.1 } },
    brightness: 4200,
  },
};
