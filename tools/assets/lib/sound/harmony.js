// Names of notes and chords, and how a chord is spread over a bass and three voices. Keys are MIDI numbers.

const LETTERS = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const ACCIDENTALS = { '': 0, '#': 1, b: -1 };
const LOWEST_BASS = 40; // E2
const LOWEST_VOICE = 53; // F3
const HIGHEST_VOICE = 69; // A4: the tunes stay above it
const HOME = [57, 60, 64]; // where the voices start, and what they drift back to

// The three voices of each kind of chord, in semitones over its root. Four-note chords leave their root to the bass.
const KINDS = {
  '': [0, 4, 7],
  m: [0, 3, 7],
  sus: [0, 5, 7],
  6: [4, 7, 9],
  7: [4, 7, 10],
  maj7: [4, 7, 11],
  m6: [3, 7, 9],
  m7: [3, 7, 10],
};

const modulo = (key) => ((key % 12) + 12) % 12;
const firstFrom = (lowest, key) => lowest + modulo(key - lowest);

function pitchClass(name) {
  const pitch = LETTERS[name[0]] + ACCIDENTALS[name.slice(1)];
  if (Number.isNaN(pitch)) throw new Error(`unknown note "${name}"`);
  return pitch;
}

/** The key of a note with its octave: "C4" is middle C. */
export const keyOf = (name) => pitchClass(name.slice(0, -1)) + 12 * (Number(name.at(-1)) + 1);

/** Of the close positions of `pitches`, the one that the voices reach with the least movement. */
function lead(pitches, previous) {
  const movement = (from, to) => to.reduce((sum, key, i) => sum + Math.abs(key - from[i]), 0);
  const cost = (voices) => 2 * movement(previous, voices) + movement(HOME, voices);
  return pitches
    .map((bottom) => pitches.map((pitch) => firstFrom(firstFrom(LOWEST_VOICE, bottom), pitch)).sort((a, b) => a - b))
    .filter((voices) => voices[2] <= HIGHEST_VOICE)
    .sort((a, b) => cost(a) - cost(b))[0];
}

/** The keys of a chord ("Am7", "G/B") that follows the chord `previous`. */
export function voice(symbol, previous = { voices: HOME }) {
  const [, rootName, kind, bassName] = symbol.match(/^([A-G][#b]?)([^/]*)(?:\/(.+))?$/) ?? [];
  if (!KINDS[kind]) throw new Error(`unknown chord "${symbol}"`);
  const root = pitchClass(rootName);
  return {
    bass: firstFrom(LOWEST_BASS, pitchClass(bassName ?? rootName)),
    fifth: firstFrom(LOWEST_BASS, root + 7),
    voices: lead(KINDS[kind].map((interval) => root + interval), previous.voices),
  };
}
