// A morning waltz in C for piano, which the strings join halfway.
import { track } from '../../lib/sound/score.js';

const OPENING = 'E5 - G5 | D5 - G5 | C5 - - D5 E5 - | B4 - G4';

export default track(1, {
  tempo: 108,
  beats: 3,
  band: {
    right: { program: 0, volume: 127, pan: 0.1 },
    left: { program: 0, volume: 84, pan: -0.15, rings: true },
    strings: { program: 49, volume: 46, pan: 0.3 },
  },
  sections: [
    {
      chords: 'C | G/B | Am | Em | F | C/E | Dm | G',
      right: `mp ${OPENING} | A4 C5 F5 | E5 - - D5 C5 - | D5 - - E5 F5 - | D5 - -`,
      left: 'p r x x',
    },
    {
      chords: 'C | G/B | Am | Em | F | C/G | G7 | C',
      right: `mp ${OPENING} | A4 C5 A5 | G5 - - F5 E5 - | F5 B4 D5 | C5 - -`,
      left: 'p r x x',
    },
    {
      chords: 'F | G | Em | Am | Dm | E7 | Am - D7 | G',
      right: `mf A5 - - G5 F5 - | B5 - - A5 G5 - | G5 - E5 - B5 - | A5 - E5 |
              F5 - - G5 A5 - | G#5 - E5 - D5 - | mp C5 E5 F#5 | G5 - F5`,
      left: 'p r 1 2 3 2 1',
      strings: 'p r+x',
    },
    {
      chords: 'C | G/B | Am | Em | F | Fm | C/G | G7',
      right: `mp ${OPENING} | A4 C5 A5 | Ab5 - - G5 F5 - | E5 G5 C5 | p D5 - B4`,
      left: 'p r 1 2 3 2 1',
      strings: 'pp r+x',
    },
    { chords: 'C | -', right: 'p C5 E5 G5 | C6', left: 'p r+x | -', strings: 'pp r+x | -' },
  ],
});
