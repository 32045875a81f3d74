// A portrait: a face, and the pieces (hair, dress, hat, trinkets) that are laid over and under it.
//
// The face spans x = -14 to 14 and y = 18 to 52, with the eyes at y = 36. A piece is an object that gives SVG for
// any of these layers, from back to front: behind, dress, drape, face, fringe, front.
import { dot, faint, line, shape } from '../../../lib/paint.js';
import { INK, WHITE, both, dark, ellipse } from './paint.js';

export const SKIN = {
  fair: '#fde0cb',
  rosy: '#f7c9ab',
  golden: '#eeba85',
  tan: '#d69a68',
  brown: '#b4754a',
  deep: '#8c5637',
};

const FACE = 'M-14 33C-14 22-8 18 0 18S14 22 14 33C14 45 7.5 52 0 52S-14 45-14 33z';

const OPEN_EYE =
  shape('M3 36.6Q3.4 33.6 6 33.6T9.2 36.2Q8.4 38.3 6 38.3T3 36.6z', WHITE) +
  dot(5.9, 36, 2.1, INK) +
  line('M3 36.2Q3.6 33.6 6 33.6Q8.2 33.6 9.2 35.8', INK, 0.9);
const SHUT_EYE = line('M3.3 36.8Q6 33.6 8.9 36.4', INK, 1.2);
const LASHES = both(line('M8.8 35.6l1.7-.9', INK, 0.9));
const glint = (x) => dot(x, 35.3, 0.65, WHITE);

const EYES = {
  open: both(OPEN_EYE) + glint(6.6) + glint(-5.2),
  laughing: both(SHUT_EYE),
  wink: `${SHUT_EYE}<g transform="scale(-1 1)">${OPEN_EYE}</g>${glint(-5.2)}`,
};

const MOUTHS = {
  smile: (lips) =>
    shape('M-4.8 44.2Q-2 44 0 44.6Q2 44 4.8 44.2Q3 48 0 48T-4.8 44.2z', lips) +
    line('M-4.8 44.2Q0 47.2 4.8 44.2', dark(lips, 0.55), 0.6),
  grin: (lips) =>
    shape('M-5.6 43.5Q0 44 5.6 43.5Q4.4 49 0 49T-5.6 43.5z', lips) +
    shape('M-4.3 44.5H4.3Q3 47.2 0 47.2T-4.3 44.5z', WHITE),
  laugh: (lips) =>
    shape('M-5.2 43.4H5.2Q4.8 49.6 0 49.6T-5.2 43.4z', dark(lips, 0.6)) +
    shape('M-4.4 43.9H4.4L4 45.4H-4z', WHITE) +
    ellipse(0, 48.1, 2.6, 1.3, '#f2788a'),
};

/** The smile lines and crow's feet of age. */
export const WRINKLES = {
  face: faint(0.35, both(line('M5.5 41q2 1.2 2.3 3.8M10.5 37.3l1.6.7M4.5 39.3q1.6.7 3.3 0M0 27.4q3 0 5 .6', INK, 0.5))),
};

/** The part of an expression that makes a face a man's. */
export const MANLY = { lips: '#b5605a', lashes: false };

export function portrait(skin, pieces, { eyes = 'open', mouth = 'smile', lips = '#cf4257', lashes = true } = {}) {
  const layer = (name) => pieces.map((piece) => piece[name] ?? '').join('');
  const shadow = dark(skin, 0.17);
  const hasEars = !pieces.some((piece) => piece.hidesEars);
  return [
    layer('behind'),
    shape('M-5 48H5v6q0 4 7 5.5V72H-12V59.5Q-5 58-5 54z', skin),
    shape('M-5 48H5v5.5Q0 57.5-5 53.5z', shadow),
    layer('dress'),
    layer('drape'),
    hasEars ? both(ellipse(14, 37.5, 2.6, 3.5, skin) + ellipse(14.4, 37.5, 1.2, 2, shadow)) : '',
    shape(FACE, skin),
    faint(0.5, shape('M14 33C14 45 7.5 52 0 52C7 50 12.5 43 12 26z', shadow)),
    both(ellipse(8.8, 41.6, 2.9, 1.9, '#f2506a', 0.25) + line('M3.4 31.3Q6.4 29.7 9.4 31.4', dark(skin, 0.7), 1)),
    EYES[eyes],
    lashes ? LASHES : '',
    line('M-1.6 41Q0 42.3 1.6 41', dark(skin, 0.35), 0.8),
    MOUTHS[mouth](lips),
    layer('face'),
    layer('fringe'),
    layer('front'),
  ].join('');
}
