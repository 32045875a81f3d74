// A gentle baião in A Mixolydian for accordion, steel guitar and bass.
import { track } from '../../lib/sound/score.js';

const CALL = 'A4 C#5 E5 G5 - - F#5 E5 | G5 - - F#5 E5 - - . | F#5 A5 - F#5 D5 - E5 F#5 | E5 - - C#5 - - . .';
const GROOVE = { guitar: 'p . . x . . x . x', bass: 'r, - - v, - - r, -' };

export default track(8, {
  tempo: 112,
  beats: 4,
  band: {
    accordion: { program: 21, volume: 110, pan: 0.15 },
    guitar: { program: 25, pan: -0.3, rings: true },
    bass: { program: 32, volume: 72 },
  },
  sections: [
    {
      chords: 'A7 | - | D | A | Bm | A | G | A',
      accordion: `mp ${CALL} | D5 F#5 - D5 B4 - C#5 D5 | C#5 E5 - C#5 A4 - - . | B4 - D5 B4 G4 - B4 - | A4 - - .`,
      ...GROOVE,
    },
    {
      chords: 'D | - | A | - | G | D | E7 | -',
      accordion: `F#5+A5 - - F#5+A5 - - G5+B5 - | F#5+A5 - - D5+F#5 - - . . |
                  C#5+E5 - - C#5+E5 - - D5+F#5 - | C#5+E5 - - A4+C#5 - - . . |
                  B4+D5 - - D5+G5 - - G5+B5 - | F#5+A5 - - D5+F#5 - - A4+D5 - | B4+E5 - - B4+D5 - - G#4+B4 - | - .`,
      guitar: 'p r 1 2 3 1 2 3 2',
      bass: GROOVE.bass,
    },
    {
      chords: 'A7 | - | D | A | Bm | F#m | D | G',
      accordion: `mf ${CALL} |
                  D5 F#5 - B5 - - A5 F#5 | A5 - - F#5 C#5 - - . | mp D5 F#5 - D5 A4 - - . | B4 - D5 B4 G4 - B4 -`,
      ...GROOVE,
    },
    {
      chords: 'A | -',
      accordion: 'p A4 C#5 E5 C#5+A5 - - - - | - .',
      guitar: 'p r 1 2 r+x - - - - | -',
      bass: 'r, | -',
    },
  ],
});
