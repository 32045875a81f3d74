// A water garden on the five notes of A minor, for pan flute and kalimba over a soft pad.
import { track } from '../../lib/sound/score.js';

const OPENING = 'E5 - - - A5 - G5 E5 | C5 - - - - - . . | E5 - G5 - E5 D5 C5 - | D5 - - - - - . .';
const DROPS = "p r' 3 1' 2 2' 3 1' 2";

export default track(9, {
  tempo: 80,
  beats: 4,
  band: {
    flute: { program: 75, volume: 88, pan: -0.15 },
    kalimba: { program: 108, volume: 112, pan: 0.3, rings: true },
    pad: { program: 89, volume: 54, pan: -0.3 },
  },
  sections: [
    {
      chords: 'Am | F | C | G | Am | Dm | F Gsus | Am',
      flute: `mp ${OPENING} | E5 - - - A5 - C6 - | A5 - - G5 D5 - - . | C5 - A4 C5 D5 - G4 - | A4 - - .`,
      kalimba: DROPS,
      pad: 'pp r+x',
    },
    {
      chords: 'F | C | Dm | Gsus',
      flute: 'mf A5 - C6 - - D6 C6 A5 | G5 - - E5 G5 - - . | A5 - G5 A5 D5 - - C5 | mp D5 - - .',
      kalimba: "p r' . 1'+3' 2' . 3 1' .",
      pad: 'p r+x',
    },
    {
      chords: 'Am | F | C | G | F Gsus',
      flute: `mp ${OPENING} | p C5 - A4 C5 D5 - G5 -`,
      kalimba: DROPS,
      pad: 'pp r+x',
    },
    { chords: 'Am', flute: 'p A5', kalimba: "p r' 3 1' 2' 3' - - -", pad: 'pp r+x' },
  ],
});
