// Space drawings: planets, stars and other sights of the sky.
import { at, circle, ellipse, turned } from '../../lib/centred.js';
import { around, dot, faint, line, shape } from '../../lib/paint.js';
import { belts, craters, emoji, globe, glow, sparkle } from './ep-parts.js';

export const SUN =
  around(12, shape('M-6-21Q-6-28 1-34Q1-27 7-21Z', '#ff8f1f')) + dot(0, 0, 24, '#ffb421') +
  dot(-1, -1, 20, '#ffd53e') + dot(-5, -6, 11, '#ffe97f');
export const MERCURY = globe(26, '#b5a596',
  craters([[-10, -8, 6.5], [11, -13, 4], [9, 7, 7.5], [-11, 13, 4.5], [-21, 3, 2.5], [0, -19, 2.5], [21, -3, 2.5],
    [1, 21, 2.5]], '#7a6b62', '#988879'));
export const VENUS = globe(29, '#f4bd55',
  line('M-30-8Q-12-24 6-16T26-18M-28 12Q-14 0 0 8T30 4', '#ffe4a0', 6) +
  line('M-24 1Q-10-12 4-5T30-8M-16 22Q-6 14 6 19T26 16', '#d98a30', 4));
export const MARS = globe(28, '#e5603a',
  shape('M-28-2Q-18-12-8-5T10-8Q19-9 15 0T0 7Q-6 14-14 8T-28 8Z M8 15Q16 9 24 12Q19 22 10 21Z', '#a93b28') +
  ellipse(3, -27, 14, 7, '#fff3ea') + craters([[-10, 18, 3.5], [20, -10, 3], [-12, -14, 2.5]], '#a93b28', '#c94e31'));
export const JUPITER = globe(31, '#f3dcb6',
  belts([[-27, 4, '#c99a6b'], [-16, 8, '#bd6f43'], [-3, 3, '#e3b27c'], [5, 8, '#c98252'], [20, 5, '#b58560']]) +
  ellipse(9, 12, 10.5, 7, '#fbead0') + ellipse(9, 12, 8, 5, '#d6402b'));

/** A planet inside a ring, whose near half passes in front of it. */
function ringed(planet, rx, ry, bands) {
  const half = (sweep) =>
    bands.map(([step, color, width]) =>
      line(`M${-rx * step} 0A${rx * step} ${ry * step} 0 0 ${sweep} ${rx * step} 0`, color, width)).join('');
  return half(1) + planet + half(0);
}
export const SATURN = turned(-22, ringed(
  globe(21, '#f5cf86', belts([[-16, 4, '#dea55a'], [-7, 4, '#fbe7b7'], [1, 4, '#d99a51'], [14, 3, '#dea55a']])),
  36, 11, [[1, '#f8ead0', 2.6], [0.85, '#c9925a', 3.4]]));
export const URANUS = ringed(globe(22, '#8fe6e2', belts([[-11, 5, '#b9f4ee'], [7, 4, '#6fd0d6']])), 32, 8,
  [[1, '#f0fdff', 2]]);
export const NEPTUNE = globe(28, '#3577f0',
  turned(-18, belts([[-22, 5, '#7db4ff'], [-11, 7, '#285bd0'], [1, 3, '#a8d2ff'], [15, 6, '#62a0ff']]) +
    ellipse(-10, 11, 8, 4.5, '#1c3fa6')));
export const PLUTO = globe(24, '#d9ad85',
  shape('M-26 0Q-14-3-8 6T-6 26H-26Z M17 6L26 2V18H14Z', '#7c3f2f') + ellipse(0, -22, 16, 7, '#b5987f') +
  shape('M4 20C-14 8-8-7 0-4Q3-3 4 0Q6-4 10-4C19-4 19 10 4 20Z', '#fff4e2'));
export const CRESCENT_MOON =
  shape('M6-29A29.5 29.5 0 1 0 29 12A25.5 25.5 0 0 1 6-29Z', '#fdf0bd') +
  craters([[-18, -4, 4.5], [-9, 15, 5.5], [8, 22, 3], [-14, -17, 2.5]], '#d5bc77', '#ecd89b') +
  sparkle(17, -10, 8, '#ffd95a');

export const ASTEROID =
  shape('M-29 2L-22-15L-6-20L6-28L22-21L29-4L23 13L8 19L-4 28L-22 21Z', '#6f5b55') +
  shape('M-29 2L-22-15L-6-20L6-28L22-21L24-6L17 8L3 13L-7 21L-22 18Z', '#a08a7b') +
  craters([[9, -12, 7], [-13, 1, 6], [2, 5, 3], [-9, -12, 2.5], [-11, 14, 2.2]], '#5a4845', '#7f6a60') +
  shape('M24 22L30 20L32 26L27 29Z M-31-24L-26-28L-22-24L-26-20Z', '#a08a7b');
export const METEOR =
  shape('M-24 1L6-27L2-16L31-32L19-10L32-15L1 24Z', '#ff5a2b') + dot(-12, 12, 17.5, '#ff5a2b') +
  shape('M-22 3L0-15L-1-9L20-21L10-4L17-5L-2 22Z', '#ffc23a') + dot(-12, 12, 14, '#ffc23a') +
  at(-13, 13, globe(11.5, '#7d5a4c', craters([[-3, -3, 3.2], [5, 2, 2.4], [-2, 6, 1.8]], '#46302c', '#5f433a')));
export const COMET =
  faint(0.45, shape('M11 26Q-22 14-36-16L-22-12L-30-33L-11-22L-12-35Q16-18 27 10Z', '#4cc3ff')) +
  shape('M12 25Q-10 13-24-10L-10-4L-19-24L0-9L-2-20Q17-6 26 12Z', '#8fe0ff') +
  shape('M13 23L-8-6L23 12Z', '#e6faff') + at(18, 17, glow(15, '#bdf0ff') + dot(0, 0, 9, '#fff'));
export const SHOOTING_STAR =
  line('M6-16Q-20-6-30 18', '#ff6f91', 5) + line('M6-9Q-15 0-22 23', '#ffb347', 5) +
  line('M6-2Q-10 6-13 28', '#62d9f5', 5) +
  at(11, -9, turned(14, emoji('noto:star', 46)));

export const GALAXY = turned(-20, `<g transform="scale(1 .8)">${
  faint(0.25, dot(0, 0, 32, '#8c6bff')) +
  around(2, shape('M-4-8C14-20 34-2 25 18Q18 32 0 35C24 22 24-8 0 4Z', '#62b8ff') +
    turned(90, shape('M-4-8C14-20 36-2 27 18Q22 29 8 35C26 18 22-8 0 4Z', '#e98af5')) +
    sparkle(21, 6, 3) + sparkle(-4, 23, 2.5)) +
  glow(17, '#fff0c4') + dot(0, 0, 8, '#fffbe8')}</g>`);
export const BLACK_HOLE = turned(-14,
  glow(31, '#ff6a2b') + ellipse(0, 0, 37, 8, '#f4621f') + dot(0, 0, 22, '#ff8f2b') + dot(0, 0, 18.5, '#ffe6a1') +
  dot(0, 0, 16, '#05030d') + shape('M-37 0A37 10 0 0 0 37 0Q0 7-37 0Z', '#ff8f2b') +
  shape('M-30 1Q0 13 30 1Q0 6-30 1Z', '#fff0bd'));
export const SOUTHERN_CROSS =
  faint(0.8, line('M4-23L-3 23M-23-3L23-7', '#8fc4ff', 1.6)) +
  [[4, -22, 11], [-3, 22, 12], [-23, -3, 11], [23, -7, 10], [13, 9, 6]]
    .map(([x, y, r]) => at(x, y, glow(0.8 * r, '#ffe98a')) + sparkle(x, y, r, '#fff3ad'))
    .join('');
export const ECLIPSE =
  glow(33, '#ffe9a8') + around(8, shape('M-5-20L0-34L5-20Z', '#fff3c9')) + dot(0, 0, 23.5, '#fffdf0') +
  dot(-0.6, 0.6, 21.5, '#0b0a1f') + sparkle(16, -16, 14);

const WISP =
  'M-35 22C-38 6-24 8-25-4S-10-12-6-22S10-22 18-29S38-24 31-12S34 4 22 10S14 26 0 22S-14 32-22 27S-33 31-35 22Z';
export const NEBULA =
  faint(0.45, turned(75, at(0, 0, shape(WISP, '#3f7bf0'), 0.85))) + faint(0.7, shape(WISP, '#a23fd6')) +
  faint(0.8, at(-8, 6, turned(170, shape(WISP, '#ff5fa8')), 0.66)) +
  faint(0.75, at(12, -9, turned(20, shape(WISP, '#4fe3ec')), 0.5)) +
  faint(0.85, at(-9, 8, shape(WISP, '#ffc98a'), 0.34)) +
  sparkle(12, -9, 8) + sparkle(-10, 8, 6) + sparkle(-14, -16, 4) + sparkle(17, 17, 4.5);
export const SOLAR_SYSTEM =
  [16, 23.5, 31].map((r) => circle(r, '#8496d8', 1)).join('') + glow(14, '#ffc23a') + dot(0, 0, 9.5, '#ffd53e') +
  [[-11, -11.5, 3.6, '#f08a4b'], [21, -10, 5, '#45b4ff'], [-8, 22, 4.2, '#ef5545'], [23, 21, 7, '#eec48c'],
    [-29, -10, 5.2, '#7fe3dd']].map(([x, y, r, color]) => at(x, y, globe(r, color))).join('');

const pine = (x, y, scale) => at(x, y, shape('M0-16L5-7H3L8 1H5L10 9H-10L-5 1H-8L-3-7H-5Z', '#0b2b35'), scale);
export const AURORA =
  [['#a45cf0', -17, 0.55], ['#2fd6c2', -8, 0.75], ['#8dff9d', 0, 1]]
    .map(([color, y, opacity]) =>
      faint(opacity, shape(`M-40 ${y}q14-24 34-10t46-16v10q-24 30-46 15t-34 11z`, color)))
    .join('') +
  shape('M-40 26L-18 10L-4 22L12 13L40 28V40H-40Z', '#d7ecfa') +
  shape('M-18 10L-4 22L-16 30Z M12 13L40 28L16 30Z', '#9dbfdd') +
  pine(-27, 26, 1) + pine(27, 25, 1.1) + pine(14, 30, 0.7);
export const EARTHRISE =
  at(3, -7, glow(29, '#5fb6ff') + emoji('noto:globe-showing-europe-africa', 46)) +
  shape('M-40 12Q0-1 40 12V40H-40Z', '#c4c7d4') +
  `<g transform="scale(1 .45)">${craters([[-19, 42, 10], [13, 58, 11], [21, 29, 6]], '#7d8299', '#a2a6b9')}</g>`;
