// A lullaby in G, in six-eight, for celesta and harp.
import { track } from '../../lib/sound/score.js';

const OPENING = 'B5 - D6 B5 - G5 | E5 - G5 B5 - - | C6 - B5 A5 - G5 | A5 - - D5 - -';
const ROCKING = 'p r 1 2 3 2 1';

export default track(3, {
  tempo: 54,
  beats: 2,
  band: {
    celesta: { program: 8, volume: 120, pan: 0.2 },
    harp: { program: 46, volume: 90, pan: -0.25, rings: true },
    pad: { program: 89, volume: 50 },
  },
  sections: [
    {
      chords: 'G | Em | C | D | G | Em | Am D7 | G',
      celesta: `mp ${OPENING} | B5 - D6 B5 - G5 | E5 - G5 B5 - E6 | C6 B5 A5 F#5 - A5 | G5 - - - - .`,
      harp: ROCKING,
    },
    {
      chords: 'C | G/B | Am | Em | C | Bm | A7 | D',
      celesta: `mf E6 - E6 E6 D6 C6 | D6 - B5 G5 - - | C6 - C6 C6 B5 A5 | B5 - G5 E5 - - |
                E5 G5 C6 E6 - C6 | D6 - B5 F#5 - - | mp G5 - A5 C#6 - E6 | D6 - - A5 - C6`,
      harp: ROCKING,
      pad: 'p x',
    },
    {
      chords: 'G | Em | C | D | G/B C | Am D7',
      celesta: `mp ${OPENING} | B5 - D6 E6 - G5 | p A5 B5 C6 F#5 - A5`,
      harp: ROCKING,
      pad: 'pp x',
    },
    { chords: 'G | -', celesta: 'p G5 - - B5 - D6 | G6', harp: "p r 1 2 3 1' 2' | r+x", pad: 'pp x | -' },
  ],
});
