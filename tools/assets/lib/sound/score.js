// The notation of the music, and how it is performed.
//
// A piece is `{tempo, beats, swing, band, sections}`: beats to the minute and to the bar, how late an off-beat falls
// (in beats), the instruments by name, and what they play. A section has its `chords` and a line for each instrument
// that joins in. Bars end at "|", and the signs in a bar share it equally. A line shorter than its section repeats.
//
//   C5  F#4  Bb3    a note; C4 is middle C        r  v        the chord's bass note; its fifth, in the bass
//   -               holds what came before        1  2  3     the chord's voices, from the lowest
//   .               a rest                        x           the three voices together
//   C5+E5  r+x      several at once               1'  r,      an octave higher; an octave lower
//   pp p mp mf f    how loud from here on; takes no time
//
// An instrument is `{program, volume, pan, rings}`: its General MIDI number (from 0), its place in the mix, and
// whether it is plucked or pedalled, so that the notes of a chord sound on until the next chord.
import { keyOf, voice } from './harmony.js';
import { master, mp3, synthesise } from './studio.js';

const DYNAMICS = { pp: 44, p: 54, mp: 66, mf: 78, f: 90 };
const OCTAVES = { '': 0, "'": 12, ',': -12 };
const PHRASE_BARS = 4;
const SLOWING_BARS = 3; // the last bars of a piece slow down,
const FINAL_DRAG = 0.4; // until a beat is longer by this share
const STRUM_SECONDS = 0.014;
const TAIL_SECONDS = 2;
const MUSIC_DECIBELS = -26; // well under the notes of the sound cards

const barsOf = (line) => line.split('|').map((bar) => bar.trim().split(/\s+/));

/** What a line says over `count` bars from bar `first`: `{sign, velocity, start, end}`, timed in bars. */
function read(line, first, count) {
  const bars = barsOf(line);
  if (count % bars.length !== 0) throw new Error(`a line of ${bars.length} bars does not fill ${count}: ${line}`);
  const events = [];
  let velocity = DYNAMICS.mp;
  for (let bar = 0; bar < count; bar++) {
    const signs = bars[bar % bars.length];
    const steps = signs.filter((sign) => !DYNAMICS[sign]).length;
    let step = 0;
    for (const sign of signs) {
      if (DYNAMICS[sign]) {
        velocity = DYNAMICS[sign];
        continue;
      }
      const [start, end] = [step, ++step].map((n) => first + bar + n / steps);
      if (sign === '-') events.at(-1).end = end;
      else events.push({ sign, velocity, start, end });
    }
  }
  return events.filter(({ sign }) => sign !== '.');
}

/** The notes of one event. Those taken from a chord end with that chord at the latest. */
function notesOf({ sign, velocity, start, end }, chords, { rings }) {
  const chord = chords.findLast((candidate) => candidate.start <= start);
  const [low, middle, high] = chord.voices;
  const tones = { r: [chord.bass], v: [chord.fifth], 1: [low], 2: [middle], 3: [high], x: chord.voices };
  return sign
    .split('+')
    .flatMap((name) => {
      const keys = tones[name[0]];
      if (!keys) return [{ key: keyOf(name), end }];
      const until = rings ? chord.end : Math.min(end, chord.end);
      return keys.map((key) => ({ key: key + OCTAVES[name.slice(1)], end: until }));
    })
    .map((note, place) => ({ ...note, velocity, start, place }));
}

/** The piece as written: its length in `bars` and the `notes` of each player, all timed in bars. */
function arrange({ band, sections }) {
  const players = new Map(Object.entries(band).map(([name, instrument]) => [name, { instrument, notes: [] }]));
  const chords = [];
  let bars = 0;
  for (const { chords: symbols, ...lines } of sections) {
    const count = barsOf(symbols).length;
    for (const { sign, start, end } of read(symbols, bars, count)) {
      chords.push({ ...voice(sign, chords.at(-1)), start, end });
    }
    for (const [name, line] of Object.entries(lines)) {
      const { instrument, notes } = players.get(name);
      notes.push(...read(line, bars, count).flatMap((event) => notesOf(event, chords, instrument)));
    }
    bars += count;
  }
  return { bars, players: [...players.values()] };
}

/** The piece as played, timed in seconds: phrases swell, first beats lean, chords are strummed, the end slows. */
function perform(piece) {
  const { tempo, beats, swing = 0 } = piece;
  const { bars, players } = arrange(piece);

  function secondsAt(bar) {
    const slowed = Math.max(0, bar - (bars - SLOWING_BARS));
    const beat = (bar + (FINAL_DRAG * slowed ** 2) / (2 * SLOWING_BARS)) * beats;
    const lateness = swing * (1 - Math.abs(2 * ((bar * beats) % 1) - 1));
    return ((beat + lateness) * 60) / tempo;
  }

  function play({ key, velocity, start, end, place }, { instrument, notes }) {
    const swell = 7 * Math.sin((Math.PI * (start % PHRASE_BARS)) / PHRASE_BARS);
    const lean = Number.isInteger(start) ? 4 : Number.isInteger(start * beats) ? 0 : -4;
    // A key cannot sound twice at once.
    const again = notes.find((note) => note.key === key && note.start > start)?.start ?? end;
    return {
      key,
      velocity: Math.round(velocity + swell + lean),
      start: secondsAt(start) + (instrument.rings ? place * STRUM_SECONDS : 0),
      end: secondsAt(Math.min(end, again)),
    };
  }

  return {
    seconds: secondsAt(bars) + TAIL_SECONDS,
    players: players.map((player) => ({ ...player, notes: player.notes.map((note) => play(note, player)) })),
  };
}

/** The recipe of background track `number`. */
export function track(number, piece) {
  function bytes() {
    const { players, seconds } = perform(piece);
    return mp3(master(synthesise(players, seconds), { decibels: MUSIC_DECIBELS, fade: TAIL_SECONDS }));
  }
  return [{ path: `sounds/sdBackground${number}.mp3`, bytes }];
}
