// A slow air in E Dorian for oboe and harp, over a held cello.
import { track } from '../../lib/sound/score.js';

const OPENING = 'B4 - E5 - - F#5 | G5 - F#5 E5 D5 - | F#5 - - E5 D5 - | A4 - -';
const RIPPLE = "p r 1 3 1' 3 2";

export default track(5, {
  tempo: 84,
  beats: 3,
  band: {
    oboe: { program: 68, volume: 84, pan: 0.15 },
    harp: { program: 46, pan: -0.3, rings: true },
    cello: { program: 42, volume: 70, pan: 0.35 },
  },
  sections: [
    {
      chords: 'Em | G | D | - | Em | A | Bm | Em',
      oboe: `mp ${OPENING} | B4 - E5 - - G5 | A5 - E5 - C#5 - | D5 - - E5 F#5 - | E5 - - - - .`,
      harp: RIPPLE,
    },
    {
      chords: 'G | D | Em | Bm | C | G | A | Bm',
      oboe: `mf G5 - B5 - - A5 | A5 - F#5 - D5 - | E5 - G5 - - F#5 | F#5 - D5 - B4 . |
             C5 - E5 - G5 - | B5 - - A5 G5 - | mp E5 - - D5 C#5 - | B4 - - - - .`,
      harp: RIPPLE,
      cello: 'p r',
    },
    {
      chords: 'Em | G | D | - | C | G | Am | Bm',
      oboe: `mp ${OPENING} | C5 - E5 - - G5 | B5 - G5 - D5 - | p E5 - - D5 C5 - | B4 D5 F#5`,
      harp: RIPPLE,
      cello: 'p G3 | B3 | A3 | F#3 | E3 | D3 | C3 | B2',
    },
    { chords: 'E | -', oboe: 'p E5 | - .', harp: "p r 1 2 3 1' 2' | r+x'", cello: 'pp r | - .' },
  ],
});
