// What lies on every table: the back of the cards, the faces of the sound cards and the pointing hand.
import { CENTRE, card } from '../../lib/card.js';
import { dot, faint, line, shape, times } from '../../lib/paint.js';
import { picture } from '../../lib/svg.js';
import { CORAL, INK, MINT, SKY, SUN, VIOLET, WHITE } from './style.js';
import { at, box, ring, soft, sparkle } from './style.js';

// Text cards are written on the back, so its ornament keeps to the edge.
const BACK = card(
  faint(
    0.13,
    times(21, (i) => line(`M${i * 8 - 80} 0l80 80M${i * 8} 0l-80 80`, VIOLET.light, 0.7)),
  ) +
    `<rect x="6" y="6" width="68" height="63" rx="4" fill="none" stroke="${VIOLET.main}" stroke-width="1.2"/>` +
    times(4, (i) => sparkle(i % 2 ? 68 : 12, i < 2 ? 12 : 63, 3.6, VIOLET.light)),
  '#191447',
);

const WAVES = 'M23-9A25 25 0 0 1 23 9M28.5-14A32 32 0 0 1 28.5 14M-23-9A25 25 0 0 0-23 9M-28.5-14A32 32 0 0 0-28.5 14';

const NOTES =
  line('M-3.5 7V-8M9.5 4V-11', WHITE, 2.6) +
  soft('M-3.5-9L9.5-12V-8L-3.5-5z', WHITE, 2.6) +
  dot(-7, 7.5, 4.8, WHITE) +
  dot(6, 4.5, 4.8, WHITE);

// Right and wrong carry a mark as well as a colour, for players who cannot tell red from green.
const toneFace = (tone, verdict) =>
  card(
    at(CENTRE.x, CENTRE.y, dot(0, 0, 20, tone.dark) + line(WAVES, WHITE, 2.6) + at(-0.5, 0, NOTES)) +
      (verdict ? at(57, 57, dot(0, 0, 10.5, WHITE) + line(verdict, tone.dark, 3.2)) : ''),
    tone.main,
  );

const FINGERTIP = { x: 22, y: 21 };

// A white glove with a dark outline shows on any card. The origin is the tip of its finger.
const GLOVE =
  'M-4.5 2A4.5 4.5 0 0 1 4.5 2V14A4 4 0 0 1 12.5 15.5A3.8 3.8 0 0 1 20 17.5A3.6 3.6 0 0 1 27 20V29' +
  'Q27 35 23.5 39H1.5Q-3 36-7 31L-13.5 23.5C-16 19-11 15.5-7.5 19.5L-4.5 23z';

const HAND = at(
  FINGERTIP.x,
  FINGERTIP.y,
  soft(GLOVE, INK, 4.4) +
    shape(GLOVE, WHITE) +
    shape('M27 24V29Q27 35 23.5 39H1.5Q-3 36-7 31Q2 36 13 35T27 24z', '#dcd8f7') +
    line('M4.5 13V20M12.5 15.5V21M20 17.5V22', INK, 1.5) +
    box(-2.5, 37.5, 30, 11.5, 4.5, INK) +
    box(-0.5, 39.5, 26, 7.5, 2.8, CORAL.main),
  { turn: -16, scale: 0.98 },
);

const RINGS = [10, 17.5]
  .map(
    (radius) => ring(FINGERTIP.x, FINGERTIP.y, radius, INK, 5.4) + ring(FINGERTIP.x, FINGERTIP.y, radius, SUN.main, 3),
  )
  .join('');

export default [
  { path: 'img/scenes/fundo6B.png', svg: BACK },
  { path: 'img/scenes/fundoTomA.png', svg: toneFace(SKY) },
  { path: 'img/scenes/fundoTomB.png', svg: toneFace(MINT, 'M-5 0L-1.5 4L5-4') },
  { path: 'img/scenes/fundoTomC.png', svg: toneFace(CORAL, 'M-4-4L4 4M4-4L-4 4') },
  { path: 'img/others/maoMaquina.png', svg: picture(64, 72, HAND) },
  { path: 'img/others/maoMaquinaClique.png', svg: picture(64, 72, RINGS + HAND) },
];
