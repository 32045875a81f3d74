// A minuet in F for clarinet and bassoon, with horns in its second half.
import { track } from '../../lib/sound/score.js';

const OPENING = 'F5 - C5 Bb4 A4 C5 | D5 - Bb4 C5 D5 F5 | E5 - G5 F5 E5 D5 | C5 - A4 - F4 .';
const FOOTING = 'F3 - A3 | Bb3 - Bb2 | C3 E3 G3 | A3 F3 A2';

export default track(10, {
  tempo: 100,
  beats: 3,
  band: {
    clarinet: { program: 71, pan: -0.25 },
    bassoon: { program: 70, volume: 72, pan: 0.25 },
    horns: { program: 60, volume: 56 },
  },
  sections: [
    {
      chords: 'F | Bb | C | F | Gm | Dm | G7 | C',
      clarinet: `mp ${OPENING} | Bb4 D5 G5 - F5 G5 | A5 - F5 E5 D5 - | B4 C5 D5 - F5 - | E5 - C5 - - .`,
      bassoon: `${FOOTING} | G2 Bb2 G3 | F3 D3 F3 | G3 - G2 | C3 G3 E3`,
    },
    {
      chords: 'F | Bb | C | F | Bb | F/C | C7 | F',
      clarinet: `mp ${OPENING} | D5 F5 Bb5 - A5 G5 | A5 - F5 - C5 - | Bb4 C5 G5 - E5 - | F5 - - - - .`,
      bassoon: `${FOOTING} | Bb2 D3 Bb2 | C3 - A2 | G2 C3 Bb2 | A2 C3 F3`,
      horns: 'pp . x x',
    },
    {
      chords: 'Dm | A | Dm | Gm | C | F | Gm | C',
      clarinet: `mf A5 - - G5 F5 - | E5 - C#5 - A4 - | D5 E5 F5 G5 A5 - | Bb5 - G5 - - . |
                 mp G5 - - F5 E5 - | F5 - C5 - A4 - | Bb4 C5 D5 E5 F5 G5 | E5 - C5 - - .`,
      bassoon: 'D3 - D3 | C#3 E3 A3 | F3 D3 F3 | G3 Bb3 G3 | E3 - C3 | A2 - F3 | G3 - Bb2 | C3 G3 E3',
      horns: 'p x',
    },
    {
      chords: 'F | Bb | C | F | Bb | F/C - C7 | F',
      clarinet: `mp ${OPENING} | D5 F5 Bb5 - A5 G5 | p A5 - F5 - E5 - | F5`,
      bassoon: `${FOOTING} | Bb2 D3 Bb2 | p C3 - C3 | F2`,
      horns: 'pp x',
    },
  ],
});
