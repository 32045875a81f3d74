// A stroll in D for marimba over plucked strings, with a glockenspiel that answers it.
import { track } from '../../lib/sound/score.js';

const OPENING = 'D5 . F#5 A5 . F#5 A5 . | B5 . A5 F#5 . D5 F#5 . | G5 . B4 D5 . G5 F#5 D5 | E5 - - . A4 . B4 C#5';
const STEPS = 'p r x v x';

export default track(4, {
  tempo: 104,
  beats: 4,
  band: {
    marimba: { program: 12, volume: 112, pan: -0.15 },
    plucked: { program: 45, volume: 88, pan: 0.25 },
    bells: { program: 9, volume: 127, pan: 0.45 },
  },
  sections: [
    {
      chords: 'D | Bm | G | A | D | Bm | Em A | D',
      marimba: `mp ${OPENING} |
                D5 . F#5 A5 . F#5 A5 . | B5 . D6 B5 . A5 F#5 . | G5 . E5 B4 C#5 . E5 . | D5 - - - . . . .`,
      plucked: STEPS,
    },
    {
      chords: 'G | D/F# | Em | D | G | F#m Bm | E7 | A',
      marimba: `mf B5 B5 . G5 D5 . G5 . | A5 - - . . . . . | G5 G5 . E5 B4 . E5 . | F#5 - - . . . . . |
                D5 G5 B5 D6 . B5 G5 . | A5 . F#5 C#5 D5 . F#5 . | mp G#5 . B5 G#5 . E5 D5 . | C#5 . E5 . A5 . . .`,
      bells: 'mf . | . . . D6 A5 . D6 . | . | . . . A5 F#5 . A5 . | . | . | . | . . . A5',
      plucked: 'p r . . x . . x .',
    },
    {
      chords: 'D | Bm | G | A | D D/F# | G | Em A',
      marimba: `mp ${OPENING} | D5 . F#5 A5 . F#5 A5 . | B5 . D6 B5 . A5 G5 . | G5 . E5 B4 C#5 . E5 .`,
      bells: 'mp A5 | B5 | D6 | C#6 | D6 | B5 | B5 A5',
      plucked: STEPS,
    },
    { chords: 'D', marimba: 'D5 A5 F#5+D6 -', bells: 'mf . D6', plucked: 'p r v r+x -' },
  ],
});
