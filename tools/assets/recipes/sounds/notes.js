// The twelve notes of the sound cards: one piano octave from middle C, dry and equally loud.
import { effect, excerpt, master, mp3, synthesise } from '../../lib/sound/studio.js';

const NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'];
const MIDDLE_C = 60;
const SECONDS = 1.1;
const SPACING = 4; // all are played in one take, each after the one before has died away

function playScale() {
  const notes = NAMES.map((_, i) => ({ key: MIDDLE_C + i, velocity: 92, start: i * SPACING, end: i * SPACING + 1.5 }));
  return synthesise([{ instrument: { program: 0 }, notes }], NAMES.length * SPACING, { dry: true });
}

let scale;

export default NAMES.map((name, i) => ({
  path: `sounds/${name}.mp3`,
  bytes() {
    scale ??= playScale();
    const note = excerpt(effect(excerpt(scale, i * SPACING, SPACING - 1)), 0, SECONDS);
    return mp3(master(note, { decibels: -20, fade: 0.35 }));
  },
}));
