// The chime of a reminder: a rising arpeggio on bells.
import { keyOf } from '../../lib/sound/harmony.js';
import { effect, master, mp3, synthesise } from '../../lib/sound/studio.js';

const CELESTA = 8;
const SECONDS = 1.8;

const notes = ['G5', 'C6', 'E6', 'G6'].map((name, i) => ({
  key: keyOf(name),
  velocity: 80 + 5 * i,
  start: 0.12 * i,
  end: SECONDS,
}));

const chime = () => effect(synthesise([{ instrument: { program: CELESTA }, notes }], SECONDS));

export default [{ path: 'sounds/notificacao.mp3', bytes: () => mp3(master(chime(), { decibels: -19, fade: 0.7 })) }];
