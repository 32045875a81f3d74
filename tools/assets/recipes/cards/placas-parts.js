// What road signs are drawn with. A sign is centred on the origin and reaches about 50 in each direction;
// its symbol is inked in `currentColor`.
import { CARD, CENTRE, card } from '../../lib/card.js';
import { icon } from '../../lib/icons.js';
import { at, mirrored, paired, turned } from '../../lib/centred.js';
import { around } from '../../lib/paint.js';

export const INK = '#17171b';

const SCALE = 0.67;

/** The card of the sign with the official code `code`, on its post by the roadside. */
export function signCard(code, sign, { sky, hills }) {
  const roadside = `
    <path d="M0 56Q16 49 40 60Q62 50 80 54V75H0Z" fill="${hills}"/>
    <rect x="${CENTRE.x - 2}" y="${CENTRE.y}" width="4" height="${CARD.height / 2}" fill="#7d8794"/>`;
  const plate = `<g transform="translate(${CENTRE.x} ${CENTRE.y}) scale(${SCALE})" color="${INK}">${sign}</g>`;
  return { path: `img/scenes/${code}.png`, svg: card(roadside + plate, sky) };
}

export const inked = (color, body) => `<g color="${color}">${body}</g>`;

export const solid = (d) => `<path d="${d}" fill="currentColor" fill-rule="evenodd"/>`;
export const dot = (x, y, r) => `<circle cx="${x}" cy="${y}" r="${r}" fill="currentColor"/>`;
export const line = (d, width, cap = 'butt') =>
  `<path d="${d}" fill="none" stroke="currentColor" stroke-width="${width}" stroke-linecap="${cap}" ` +
  `stroke-linejoin="round"/>`;
export const limb = (d, width) => line(d, width, 'round');
export const hoop = (x, y, r, width) =>
  `<circle cx="${x}" cy="${y}" r="${r}" fill="none" stroke="currentColor" stroke-width="${width}"/>`;
export const legend = (words, size, baseline) =>
  `<text y="${baseline}" font-size="${size}" font-weight="700" text-anchor="middle" fill="currentColor">` +
  `${words}</text>`;
export const pictogram = (name, size) => icon(name, { x: 0, y: 0, size, color: 'currentColor' });

/** An arrow along `d`, a path of absolute M, L, Q and C steps. Its head lies beyond the path's end. */
export function arrow(d, width = 11) {
  const [fromX, fromY, x, y] = d.match(/-?[\d.]+/g).slice(-4).map(Number);
  const heading = (Math.atan2(y - fromY, x - fromX) * 180) / Math.PI;
  return line(d, width) + at(x, y, turned(heading, solid('M-1-12L18 0L-1 12Z')), width / 10);
}

export const octagon = (radius) => at(0, 0, solid('M-41-100H41L100-41V41L41 100H-41L-100 41V-41Z'), radius / 100);

// Vehicles seen from the side face left, as on the real signs.
export const CAR_FRONT = solid(`M-21-22Q0-25 21-22L27-6Q32-4 32 2V15H28V25H17V15H-17V25H-28V15H-32V2Q-32-4-27-6Z
  M-17-18L-21-7H21L17-18Q0-20-17-18Z M-27 4a4.5 4.5 0 1 0 0-.1Z M18 4a4.5 4.5 0 1 0 0-.1Z M-12 3H12V8H-12Z`);
export const CAR_SIDE =
  solid(`M-30 7V1Q-30-2-25-3L-12-5L-3-15H21Q27-12 30-2V7Z M-7-5H6V-12H-1Z M9-5H25L20-12H9Z`) +
  dot(-17, 8, 6) + dot(17, 8, 6);
export const LORRY =
  solid('M-12-19H33V6H-12Z M-33 13V-1L-28-13H-15V8H33V13Z M-29-1H-19V-9.5H-25.5Z') +
  dot(-22, 14, 7) + dot(20, 14, 7);
export const LORRY_BACK = solid('M-20-26H20V10H-20Z M-20 13H20V18H19V27H8V18H-8V27H-19V18H-20Z');
export const BUS =
  solid(`M-36 11V-9Q-36-15-30-15H32Q36-15 36-11V11Z M-33-11V1H-25V-11Z
    ${[-22, -8, 6, 20].map((x) => `M${x}-11h11.5v9H${x}Z`).join('')}`) + dot(-20, 12, 6.5) + dot(20, 12, 6.5);
export const BICYCLE =
  hoop(-20, 8, 12, 3.8) + hoop(20, 8, 12, 3.8) +
  limb('M-20 8L-12-17H-5M-14-9H10L20 8H3ZM3 8L11-14M7-15H16', 3.4);
export const TRACTOR = mirrored(pictogram('mdi:tractor-variant', 68));
export const PEDESTRIAN =
  dot(-3, -27, 6) + limb('M-1-14L1 2', 11) + limb('M-2-16L-9-4L-17 0M2-16L11-9L13 1', 5) +
  limb('M0 3L-8 14L-12 29M2 4L6 17L15 28', 6.5);

/** Two wheels on an axle, under the weight that it may bear. */
export const AXLE_LOAD =
  legend('2t', 36, -2) + line('M-20 15H20', 4) + dot(0, 15, 5) + paired(limb('M-21 9V21', 9));
export const LENGTH_LIMIT =
  at(0, -12, LORRY, 0.76) + legend('10m', 18, 21) + paired(solid('M-30 14.5L-19 8V21Z'));
export const HEIGHT_LIMIT = legend('4,0m', 29, 10) + solid('M-13-33H13L0-16Z M-13 33H13L0 16Z');
export const WIDTH_LIMIT = legend('1,8', 33, 8) + legend('m', 22, 26) + paired(solid('M-38-12L-24 0L-38 12Z'));

/** Three arrows that chase each other anticlockwise. */
export const ROUNDABOUT = around(3, arrow('M21 14Q29 1 22-12', 9));
export const TWO_WAY = around(2, arrow('M14 27L14-11', 10));
