// The logo, the lettered name and the app's icon: a pair of elephants, who never forget.
import { dot, faint, line, shape } from '../../lib/paint.js';
import { picture } from '../../lib/svg.js';
import { CORAL, CREAM, INK, MINT, SKY, SUN, VIOLET, WHITE } from './style.js';
import { at, blend, box, sparkle } from './style.js';

const mirrored = (half) => `${half}<g transform="scale(-1 1)">${half}</g>`;

const TRUNK = 'M0 4V14C0 23 11 24 12.5 16.5';

const ELEPHANT =
  mirrored(
    shape('M8-12C14-22 27-19 27-6C27 5 21 14 15 13C10 12 8 6 8 0z', '#5f8fe0') +
      shape('M11-9C15-16 23.5-14 23.5-5.5C23.5 2 20 9 16 8.5C12 8 11 3 11 0z', '#ffb1c1'),
  ) +
  line('M0-17q-1-4-4-5M0-17q1-4 3.5-5.5', '#5f8fe0', 1.6) +
  mirrored(shape('M5 9Q6 16 10.5 15Q9 12 9.5 8z', WHITE)) +
  shape('M0-18C10-18 15.5-11 15.5-2C15.5 7 9 11.5 0 11.5S-15.5 7-15.5-2C-15.5-11-10-18 0-18z', '#8db8f7') +
  line(TRUNK, '#8db8f7', 8) +
  line('M-2.2 5q2.2 1.2 4.4 0M-2.2 8.5q2.2 1.2 4.4 0M-2 12q2 1.2 4 0', '#5f8fe0', 1) +
  line('M-10-10q2-4 6-5', '#bcd8ff', 1.8) +
  mirrored(dot(10.3, 2.5, 2.8, '#ffb1c1') + dot(6.5, -3.5, 2.5, INK)) +
  dot(-5.8, -4.4, 0.9, WHITE) +
  dot(7.2, -4.4, 0.9, WHITE);

const ELEPHANT_CARD =
  box(-31, -36, 62, 76, 11, INK) +
  box(-31, -38, 62, 76, 11, INK) +
  box(-29, -36, 58, 72, 9, CREAM) +
  box(-26, -33, 52, 66, 6.5, SUN.main) +
  dot(0, 0, 25, '#fff0b8') +
  at(0, -1, ELEPHANT, { scale: 0.95 });

// Centred on the origin, about 110 wide.
const PAIR =
  at(-20.5, -6, ELEPHANT_CARD, { turn: -13, scale: 0.92 }) + at(20, 8, ELEPHANT_CARD, { turn: 11, scale: 0.92 });

// Each letter is one pen stroke, with the baseline at 0.
const LETTERS = [
  ['M0-38V0H7C29 0 29-38 7-38z', 0, CORAL],
  ['M0-24V-9C0 3 16 3 16-9V-24V0', 35, SUN],
  ['M0-24V15V-12C0-28 18-28 18-12S0 4 0-12', 63.5, MINT],
  ['M0-39V-6Q0 0 4 0', 93.5, SKY],
  ['M18-24V0V-12C18-28 0-28 0-12S18 4 18-12', 107.5, VIOLET],
  ['M0-24L8.5 0L17-24', 137.5, CORAL],
  ['M0-12C0-28 19-28 19-12S0 4 0-12', 164, SUN],
];

function name() {
  const strokes = (y, width, colour) =>
    LETTERS.map(([d, x, tone]) => at(8.5 + x, y, line(d, colour(tone), width))).join('');
  return (
    strokes(52, 13.5, () => INK) +
    strokes(49, 13.5, () => INK) +
    strokes(49, 8.5, (tone) => tone.main) +
    at(
      -0.9,
      -1.1,
      strokes(49, 3.2, (tone) => tone.light),
    )
  );
}

const LOGO =
  at(56, 52, PAIR) + sparkle(91, 9, 8, CORAL.main) + sparkle(105, 18, 4, SKY.main) + sparkle(12, 95, 7, MINT.main);

const ICON =
  blend('field', VIOLET.light, VIOLET.dark) +
  box(0, 0, 86, 86, 19, 'url(#field)') +
  faint(0.15, dot(43, 43, 37, WHITE)) +
  at(43, 42, PAIR, { scale: 0.7 });

export default [
  { path: 'img/others/gameTitle.png', svg: picture(112, 104, LOGO) },
  { path: 'img/others/gameTitleName.png', svg: picture(200, 76, name()) },
  { path: 'img/others/icon.png', svg: picture(86, 86, ICON) },
  { path: 'duplavo.svg', bytes: () => picture(86, 86, ICON) }, // for the desktop's menu
];
