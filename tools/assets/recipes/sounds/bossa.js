// A bossa nova in F for flute, guitar and double bass.
import { track } from '../../lib/sound/score.js';

const OPENING = `A5 - - G5 - E5 - C5 | - - - - . C5 D5 E5 | F5 - - E5 - D5 - B4 | - - - - - - . .`;
const GROOVE = { guitar: 'p x - . x - . x - | . x - x - . x -', bass: 'r, - - r, v, - - v,' };

export default track(2, {
  tempo: 120,
  beats: 4,
  band: {
    flute: { program: 73, volume: 88, pan: 0.2 },
    guitar: { program: 24, pan: -0.3 },
    bass: { program: 32, volume: 72 },
  },
  sections: [
    { chords: 'Fmaj7 | Dm7 | Gm7 | C7', ...GROOVE },
    {
      chords: 'Fmaj7 | - | G7 | - | Gm7 | C7 | Am7 | D7',
      flute: `mp ${OPENING} | Bb4 - D5 F5 - - A5 - | G5 - - E5 - - D5 - | E5 - - C5 - - G5 - | F#5 - - - - - . .`,
      ...GROOVE,
    },
    {
      chords: 'Gm7 | Bbm6 | Am7 | Dm7 | Bbmaj7 | Am7 | Gm7 | C7',
      flute: `mf Bb5 - - A5 - G5 - F5 | - - Db5 - F5 - G5 - | A5 - - G5 - E5 - C5 | - - - - . D5 E5 F5 |
              A5 - - F5 - D5 - - | G5 - - E5 - C5 - - | mp D5 - F5 - Bb5 - A5 G5 | - - - - - - . .`,
      ...GROOVE,
    },
    {
      chords: 'Fmaj7 | - | G7 | - | Gm7 | C7',
      flute: `mp ${OPENING} | Bb4 - D5 F5 - - A5 - | G5 - - E5 - - G5 -`,
      ...GROOVE,
    },
    { chords: 'F6 | -', flute: 'p F5 | - .', guitar: 'p r - 1 2 3 - x - | -', bass: 'r, | -' },
  ],
});
