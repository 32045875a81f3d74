// An easy swing in E flat for vibraphone, electric piano and a walking bass.
import { track } from '../../lib/sound/score.js';

const OPENING = 'G5 - - Bb5 - G5 F5 Eb5 | G5 - - - . C5 Eb5 G5 | Ab5 - - C6 - Ab5 G5 F5 | D5 - - - . . . .';
const WALK = 'Eb2 G2 Bb2 B2 | C3 G2 Eb2 G2 | F2 Ab2 C3 A2 | Bb2 F2 D2 F2';
const COMPING = 'p x - . x - - . . | . . x - . x - -';

export default track(6, {
  tempo: 104,
  beats: 4,
  swing: 0.15,
  band: {
    vibes: { program: 11, volume: 127, pan: 0.25 },
    piano: { program: 4, volume: 68, pan: -0.3 },
    bass: { program: 32, volume: 72 },
  },
  sections: [
    {
      chords: 'Eb6 | Cm7 | Fm7 | Bb7 | Gm7 | C7 | Fm7 Bb7 | Eb6',
      vibes: `mp ${OPENING} |
              D5 F5 G5 Bb5 - - D6 - | C6 - Bb5 G5 - - E5 - | F5 - Ab5 C5 D5 - F5 - | Eb5 - - - . . . .`,
      piano: COMPING,
      bass: 'r, v,',
    },
    {
      chords: 'Abmaj7 | Abm6 | Gm7 | Cm7 | F7 | - | Fm7 | Bb7',
      vibes: `mf . C6 - Eb6 C6 - Ab5 - | B5 - - Ab5 - - F5 - | . Bb5 - D6 Bb5 - G5 - | G5 - - Eb5 - - . . |
              A5 - C6 A5 - F5 G5 A5 | C6 - - - . . . . | mp Ab5 - C6 Ab5 - F5 Eb5 C5 | D5 - F5 Bb5 - - . .`,
      piano: COMPING,
      bass: `Ab2 Eb2 C2 Eb2 | Ab2 B2 Ab2 F2 | G2 Bb2 D3 B2 | C3 G2 Eb2 E2 |
             F2 A2 C3 A2 | F2 C2 Eb2 E2 | F2 G2 Ab2 A2 | Bb2 Ab2 F2 D2`,
    },
    { chords: 'Eb6 | Cm7 | Fm7 | Bb7', vibes: `mp ${OPENING}`, piano: COMPING, bass: WALK },
    {
      chords: 'Gm7 C7 | Fm7 Bb7 | Eb6 | -',
      vibes: 'mp D5 F5 G5 Bb5 - - G5 E5 | F5 - Ab5 C6 D6 - Bb5 - | p Eb5 G5 Bb5 C6 - - G5+Eb6 - | -',
      piano: 'p x x | x x | x | -',
      bass: 'r, r, | r, r, | r, | -',
    },
  ],
});
