// Space drawings: craft, instruments and those who travel.
import { at, box, circle, ellipse, paired, turned } from '../../lib/centred.js';
import { dot, faint, line, shape } from '../../lib/paint.js';
import { MARS_GROUND, MOON_GROUND, emoji, globe, sparkle } from './ep-parts.js';

const HULL = '#f5f7fc';
const SHADE = '#c3cbdd';
const STEEL = '#8793ad';
const DARK = '#2c3350';
const GOLD = '#f6b92f';
const RED = '#ee4a41';
const GLASS = '#56c4f5';

/** An exhaust flame that hangs from the origin. */
const FLAME = shape('M-4 0Q-6 7 0 15Q6 7 4 0Z', '#ff7a2b') + shape('M-2.5 0Q-3 5 0 9Q3 5 2.5 0Z', '#ffe36b');

const porthole = (x, y, r) => dot(x, y, r, STEEL) + dot(x, y, 0.72 * r, GLASS);
const wheel = (x, y, r) => dot(x, y, r, DARK) + dot(x, y, 0.55 * r, SHADE) + dot(x, y, 0.2 * r, DARK);

function solarPanel(x, y, width, height, color = '#3d7fe8') {
  const rows = [1, 2, 3].map((i) => `M${x} ${y + (i * height) / 4}h${width}`).join('');
  const cells = line(`${rows}M${x + width / 2} ${y}v${height}`, '#fff', 0.6);
  return box(x, y, width, height, color, 1) + faint(0.55, cells);
}

const HELMET = dot(0, 0, 10.5, HULL) + box(-8, -5.5, 16, 12, DARK, 6) + line('M-5-1Q-4-3-1-3', GLASS, 1.6);

/** A figure in a space suit, whose arms and legs follow the path `limbs`. */
const spacesuit = (limbs) =>
  box(-12, -11, 24, 19, STEEL, 3) + line(limbs, SHADE, 8) + at(-0.6, -0.6, line(limbs, HULL, 6.2)) +
  box(-8.5, -9, 17, 20, HULL, 5) + box(-5, -3, 10, 7, SHADE, 1.5) + dot(-2.2, 0.5, 1.5, RED) +
  dot(2.2, 0.5, 1.5, '#3d7fe8') + at(0, -17, HELMET);

export const SPACEWALK =
  line('M0 4C-20 20-22-14-40 2', GOLD, 1.8) +
  at(4, 0, turned(22, spacesuit('M-8-5L-17-8L-20-17M8-5L17-1L23-6M-4 10L-9 18L-8 27M4 10L10 17L16 23')), 1.05);

export const SHUTTLE = turned(35, at(0, -5,
  paired(at(4, 23, FLAME) + shape('M6-10L11 6L24 17V22H6Z', SHADE) + line('M7-8L11 6L24 17', DARK, 1.4) +
    box(1, 20, 6, 5, STEEL, 1) + box(13, 16, 6, 2.5, RED)) +
  shape('M0-32Q8-26 8-10V22H-8V-10Q-8-26 0-32Z', HULL) + shape('M0-32Q3.5-29.5 5-26H-5Q-3.5-29.5 0-32Z', DARK) +
  shape('M-5-18Q0-24 5-18V-15Q0-19-5-15Z', '#2b6fd6') + box(-4.5, -10, 9, 20, '#dfe4f0', 2) +
  line('M0-10V10', SHADE, 0.8) + line('M0 13V24', DARK, 2)));

export const ROVER =
  MARS_GROUND + line('M10 0V-19M-17-2L-22-14', SHADE, 3) + at(-23, -16, turned(-25, ellipse(0, 0, 8, 3, HULL))) +
  box(2, -29, 20, 11, HULL, 3) + porthole(16, -23.5, 4) + dot(7, -23.5, 1.8, DARK) +
  line('M20 3L29-5L33 3', SHADE, 2.4) + box(-24, -4, 46, 14, HULL, 3) + box(-24, 5, 46, 5, SHADE, 2) +
  box(-19, -1, 14, 6, GOLD, 1) + box(-14, -7, 18, 3, '#3d7fe8') +
  line('M-22 22L-11 10L0 22M-11 10H13L22 22', DARK, 2.6) +
  [-22, 0, 22].map((x) => wheel(x, 23, 7.5)).join('');

export const LUNAR_LANDER =
  MOON_GROUND + paired(line('M14 2L23 9L28 25M15 13L25 16', GOLD, 2.2) + ellipse(28, 26, 5, 1.8, '#b97e17')) +
  shape('M-4 14H4L7 22H-7Z', DARK) + line('M9-22L15-29', SHADE, 1.4) + dot(16, -29, 3, HULL) +
  shape('M-16-2V-15L-8-25H8L16-15V-2Z', HULL) + shape('M8-25L16-15V-2H8Z', SHADE) +
  paired(shape('M3-19L10-13H3Z', DARK) + box(16, -14, 4, 6, STEEL, 1)) + box(-3.5, -10, 7, 8, STEEL, 1) +
  box(-18, -2, 36, 17, GOLD, 2) + shape('M8-2H18V15H8Z M-18 15L-8 3V15Z', '#d8921b') +
  line('M-3 0V27M3 0V27M-3 6H3M-3 12H3M-3 18H3M-3 24H3', HULL, 1.1);

export const SPACE_STATION = turned(-14,
  line('M-32 0H32', SHADE, 3) +
  paired([12, 23].map((x) => solarPanel(x, -25, 9, 22, '#f0952b') + solarPanel(x, 3, 9, 22, '#f0952b')).join('')) +
  box(-3, -24, 6, 50, STEEL, 2) + box(-5.5, -19, 11, 14, HULL, 3) + box(-5.5, 7, 11, 14, HULL, 3) +
  box(-9, -5, 18, 11, SHADE, 4) + porthole(0, 0.5, 4) + box(-5.5, 12, 11, 2.5, RED));

export const CAPSULE =
  shape('M-40 29q7-4 13 0t14 0t13 0t14 0t13 0t14 0V40H-40Z', '#2f9be0') +
  line('M-28-10L0 9L28-10M-10-10L0 9L10-10', HULL, 0.8) +
  shape('M-29-9C-27-40 27-40 29-9Q19-15 10-10Q0-16-10-10Q-19-15-29-9Z', '#ff6a36') +
  shape('M0-32Q-19-28-20-12Q-15-13-10-10Q-9-26 0-32Q9-26 10-10Q15-13 20-12Q19-28 0-32Z', HULL) +
  shape('M-4 7H4L15 25H-15Z', HULL) + shape('M2 7H4L15 25H8Z', SHADE) + shape('M-15 25H15Q0 34-15 25Z', '#a8622f') +
  porthole(-1, 18, 4);

export const FIRST_SATELLITE =
  line('M-14-24L33-14M-24-12L-13 32', HULL, 1.8) +
  at(-11, -10, globe(19, '#d5dcea', line('M-15 15Q7 9 15-15', STEEL, 1.5))) +
  line('M1-11L33 12M-11 2L13 32', HULL, 1.8) + line('M1-11L6-7.5M-11 2L-7 7', STEEL, 3.6);

export const SPACE_TELESCOPE = turned(-32,
  line('M-5-20V20', SHADE, 2) + solarPanel(-18, -28, 26, 12) + solarPanel(-18, 16, 26, 12) +
  box(-29, -12, 21, 24, GOLD, 3) + box(-29, 5, 21, 7, '#d8921b', 3) + box(-9, -10, 34, 20, HULL) +
  box(-9, 4, 34, 6, SHADE) + line('M2-9.5V9.5M13-9.5V9.5', STEEL, 1) + ellipse(25, 0, 4.5, 10, STEEL) +
  ellipse(25.5, 0, 3, 8, DARK) + shape('M24-10L34-14L36-10L27-7Z', SHADE));

export const OBSERVATORY =
  shape('M-40 32Q0 18 40 32V40H-40Z', '#2f7d63') + shape('M-25 5A25 27 0 0 1 25 5Z', HULL) +
  shape('M2-22Q19-16 19 5H7Q8-12-5-21.5Z', DARK) +
  at(10, -8, turned(-45, box(0, -4, 22, 8, GOLD) + box(19, -5.5, 6, 11, RED, 1.5))) +
  box(-23, 7, 46, 22, SHADE) + box(12, 7, 11, 22, '#a3adc6') + box(-27, 3, 54, 5, STEEL, 2) +
  shape('M-5 29V18a5 5 0 0 1 10 0V29Z', DARK) + paired(box(11, 14, 6, 7, '#ffe36b', 1)) +
  sparkle(-26, -23, 6, '#ffe36b');

export const FLAG_ON_THE_MOON =
  MOON_GROUND + ellipse(-17, 25, 7, 2, STEEL) + shape('M-17-27Q-6-31 5-27T28-27V3Q16 7 5 3T-17 3Z', '#1fa650') +
  shape('M-12-13L5.5-24L24-11L5.5 0Z', '#ffdc2e') + dot(5.5, -12, 6.5, '#2450b8') +
  line('M0-13.5Q6-14 11-10', HULL, 1.2) + line('M-17-29V25', HULL, 2.6);

export const SPACE_BOOT =
  MOON_GROUND + shape('M-22-22H6V-2Q27 0 28 18H-23Z', HULL) + shape('M-22-22H-15V12H27L28 18H-23Z', SHADE) +
  box(-25, -30, 34, 11, GOLD, 4) + line('M-21-11H5M-21-3H5', RED, 4) + line('M14 1Q10 8 11 15', STEEL, 2) +
  box(-25, 15, 56, 11, DARK, 4) + line('M-21 17.5H27', GLASS, 2.5);

export const MOON_BASE =
  MOON_GROUND + line('M27 10V-16', SHADE, 1.6) + dot(27, -18, 2.8, RED) +
  shape('M-32 20V10A25 27 0 0 1 18 10V20Z', '#8fdcf7') + line('M-14 20V6M1 20V10', '#8a5a34', 2.5) +
  dot(-14, 3, 8, '#2fa85a') + dot(1, 8, 6, '#55c46a') +
  line('M-32 20V10A25 27 0 0 1 18 10V20M-7-17Q-23-8-22 20M-7-17Q9-8 8 20M-7-17V20M-28-4H14M-32 9H18', HULL, 1.1) +
  box(-34, 18, 54, 7, HULL, 2) + shape('M14 25V16A10.5 10.5 0 0 1 35 16V25Z', HULL) +
  box(20.5, 13, 8, 12, '#ff8a2b', 3);

export const LIFT_OFF =
  line('M-26 30V-24H-17V30M-26-24L-17-15L-26-6L-17 3L-26 12L-17 21M-17-15H-3M-17 3H-8', RED, 1.8) +
  at(7, 0, at(0, 13, FLAME, 1.4) +
    paired(shape('M6 15V-3L10-10L14-3V15Z', SHADE) + at(10, 15, FLAME, 0.8)) +
    shape('M-6 14V-20Q-5-28 0-33Q5-28 6-20V14Z', HULL) + shape('M-5.5-22Q-4-29 0-33Q4-29 5.5-22Z', RED) +
    box(-6, -8, 12, 4, DARK) + box(-6, 6, 12, 3, DARK) + porthole(0, -15, 3.2)) +
  [[-31, 33, 8], [-18, 31, 8], [-6, 34, 7], [19, 34, 7], [30, 29, 9]].map((puff) => dot(...puff, '#e6e9f4')).join('');

export const RAY_GUN = turned(-18,
  shape('M-20 4H-7L-12 27Q-19 30-26 25Z', '#f2a82b') + line('M-8 15Q2 16 0 6', SHADE, 2.2) +
  shape('M-22-10L-28-24Q-14-24-5-13Z', GOLD) + line('M5-3H27', SHADE, 4) + ellipse(-11, -3, 20, 12, RED) +
  line('M-23-7Q-14-13-3-10', '#ff9d8e', 2) + porthole(-11, -1, 5) +
  [10, 8, 6].map((r, i) => ellipse(11 + 6 * i, -3, 2, r, '#62e3f0')).join('') + dot(30, -3, 4.5, '#a6ff6b'));

export const SPACE_DOG =
  box(-22, 22, 44, 20, '#ff7a36', 9) + dot(0, -4, 28, '#5d9fd6') + at(0, -3, emoji('noto:dog-face', 46)) +
  at(0, -4, circle(28, HULL, 2.5)) +
  faint(0.7, line('M-22-14Q-18-24-8-27', '#fff', 2)) + box(-18, 19, 36, 7, SHADE, 3.5);

export const JETPACK =
  paired(at(15, 15, FLAME, 1.3) + shape('M10 10H20L22 17H8Z', STEEL) + shape('M24-6L32 10H24Z', RED) +
    box(6, -29, 18, 41, HULL, 9) + shape('M6-19V-20a9 9 0 0 1 18 0V-19Z', RED) + box(19, -19, 5, 23, SHADE) +
    box(6, -3, 18, 4, GOLD)) +
  box(-8, -17, 16, 25, STEEL, 3) + porthole(0, -9, 5) + dot(0, 2, 2.2, '#a6ff6b');

export const STARSHIP =
  paired(at(7, 19, shape('M-3 0Q-4 7 0 15Q4 7 3 0Z', '#62e3f0')) + line('M29-13V16', SHADE, 2.6) +
    shape('M5-8L30 9V20L5 15Z', '#8a63f0') + shape('M19 1.5L24 5V19L19 18Z', GOLD) + box(3, 9, 9, 12, STEEL, 2)) +
  shape('M0-33Q9-12 8 14L0 19L-8 14Q-9-12 0-33Z', HULL) + shape('M0-33Q9-12 8 14L0 19Z', '#dfe4f0') +
  ellipse(0, -5, 4, 9, '#2b8fe6') + line('M-1.5-9V-4', '#bdeaff', 1.2);
