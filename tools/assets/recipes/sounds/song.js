// A song without words in B flat for cello, with the piano rippling above it.
import { track } from '../../lib/sound/score.js';

const OPENING = 'F3 - Bb3 - D4 - - C4 | C4 - - - A3 - F3 - | G3 - Bb3 - D4 - - Eb4 | F4 - - - D4 - - .';
const RIPPLE = "p r 1' 2' 3' 2' 1' 3' 2'";

export default track(7, {
  tempo: 76,
  beats: 4,
  band: {
    cello: { program: 42, volume: 104, pan: -0.2 },
    piano: { program: 0, volume: 112, pan: 0.2, rings: true },
  },
  sections: [
    {
      chords: 'Bb | F/A | Gm | Dm/F | Eb | Bb/D | Cm | F',
      cello: `mp ${OPENING} | G4 - - F4 Eb4 - Bb3 - | F4 - - Eb4 D4 - Bb3 - | C4 - D4 - Eb4 - G3 - | C4 - - - - - - .`,
      piano: RIPPLE,
    },
    {
      chords: 'Gm | D/F# | Eb Cm | F',
      cello: 'mf D4 - G4 - Bb4 - - A4 | A4 - - - F#4 - D4 - | G4 - - F4 Eb4 - - D4 | mp C4 - - - A3 - - .',
      piano: "p r x' x' x'",
    },
    { chords: 'Bb | F/A | Gm | Dm/F', cello: `mp ${OPENING}`, piano: RIPPLE },
    {
      chords: 'Eb Ebm | Bb/F F7 | Bb',
      cello: 'mp G4 - - - Gb4 - Eb4 - | p D4 - F4 - C4 - A3 - | Bb3',
      piano: "p r 1' 2' 3' r 1' 2' 3' | r 1' 2' 3' r 1' 2' 3' | r+x+x'",
    },
  ],
});
