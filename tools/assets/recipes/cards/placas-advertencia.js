// Brazil's warning road signs, by their official numbers: black on a yellow diamond.
import { at, mirrored, paired, turned } from '../../lib/centred.js';
import {
  AXLE_LOAD, BICYCLE, CAR_FRONT, CAR_SIDE, HEIGHT_LIMIT, LENGTH_LIMIT, PEDESTRIAN, ROUNDABOUT, TRACTOR, TWO_WAY,
  WIDTH_LIMIT, arrow, dot, inked, legend, limb, line, octagon, pictogram, signCard, solid,
} from './placas-parts.js';

const YELLOW = '#ffcf1a';
const ORANGE = '#ff8a1e';
const ROADSIDE = { sky: '#7db9e8', hills: '#62ab7c' };

function plate(width, height, color = YELLOW) {
  const inset = (by) =>
    `x="${by - width / 2}" y="${by - height / 2}" width="${width - 2 * by}" height="${height - 2 * by}" rx="${9 - by}"`;
  return `<rect ${inset(0)} fill="${color}"/><rect ${inset(2.6)} fill="none" stroke="currentColor" stroke-width="2"/>`;
}
const diamond = (symbol, color) => turned(45, plate(78.5, 78.5, color)) + symbol;
const oblong = (symbol) => plate(104, 56) + symbol;
const cutOut = (shape) => inked(YELLOW, shape);

/** Signs `a` and `b` of a number: its symbol for the left, and the same for the right. */
const leftAndRight = (number, symbol) => ({
  [`${number}a`]: diamond(symbol),
  [`${number}b`]: diamond(mirrored(symbol)),
});

const road = (d) => line(d, 12);
const STRAIGHT_EDGE = line('M13-28V28', 8);
const NARROWING_EDGE = line('M-17 25V8L-6-7V-31', 8);
const WIDENING_EDGE = line('M-6 31V7L-17-8V-25', 8);

const TRAFFIC_LIGHTS =
  '<rect x="-12.5" y="-33" width="25" height="66" rx="6" fill="currentColor"/>' +
  ['#e5262d', YELLOW, '#17b352'].map((color, i) => inked(color, dot(0, 20 * (i - 1), 8.5))).join('');
const TRAM =
  solid(`M-29 11V-7L-25-12H25L29-7V11Z ${[-24, -11.5, 1, 13.5].map((x) => `M${x}-7h10v9H${x}Z`).join('')}`) +
  line('M6-12L-4-27M-14-28H14M-22 21H22', 3) + dot(-14, 14, 5) + dot(14, 14, 5);
const onSlope = (car) => solid('M-29 17L29-9V17Z') + at(-4, -7, turned(-24, car), 0.8);
const OPENING_BRIDGE =
  solid('M-35 0H-17V15H-30L-35 10Z M35 0H17V15H30L35 10Z') + line('M-19 3L9-23', 8) +
  limb('M-14 15q3.5-4 7 0t7 0t7 0t7 0M-14 23q3.5-4 7 0t7 0t7 0t7 0', 3);
const ROAD_WORKER =
  dot(3, -25, 5.5) + limb('M-3-16L-12-3', 10) + limb('M-12-1L-4 8L-5 20M-13-1L-16 10L-21 19', 6) +
  limb('M-1-15L2-1M-5-18L-17-17L-19-11', 4) + line('M-23-12L15 7', 2.5) + solid('M2 22Q12 0 19 3Q25 5 29 13L22 22Z');
const FALLING_ROCKS =
  solid('M-25 20V-20L-13-31L-14-17L-8-9L-11 2L-5 20Z M-5-24L2-28L6-21L-1-17Z M1-12L9-16L15-10L11-3L3-4Z') +
  at(13, 10, CAR_FRONT, 0.42);
const SKIDDING_CAR =
  at(1, -15, turned(-10, CAR_FRONT), 0.6) + limb('M-10 6C-28 14 4 17-11 28M13 3C-6 12 24 14 8 28', 4);
const LOOSE_GRAVEL =
  at(-11, 1, CAR_FRONT, 0.62) + line('M-26 19H26', 4) +
  [[14, 12, 2.2], [22, 9, 2.8], [31, 4, 3.2], [15, 2, 2.2], [22, -4, 3], [14, -9, 2.4], [17, -18, 3]]
    .map((stone) => dot(...stone))
    .join('');

const CROSSING = solid([-2, -1, 0, 1].map((i) => `M${i * 11 + 2} 16h7l${i + 1} 10h-8Z`).join(''));
const SCHOOLCHILDREN =
  at(8, -3, PEDESTRIAN, 0.82) + at(-15, 3, PEDESTRIAN, 0.6) + solid('M15-1H27V8H15Z M-31 3H-22V10H-31Z');
const CHILD_AT_PLAY = at(5, -3, mirrored(pictogram('mdi:run', 60))) + dot(-22, 12, 6.5);
const COW = solid(`M-35-9L-30-14L-33-22L-26-17L-21-22L-21-15L-13-12H21Q28-12 29-5L31 9H28L26-2L24 8V21H19V11L15 6
  Q13 12 8 8L-7 7V21H-12L-14 6Q-20 3-23-4L-31-1Q-37-3-35-9Z`);
const LEAPING_DEER =
  solid(`M-29-10L-20-17L-15-16L-10-7Q4-5 15-2L21-6L20 1L19 9L28 14L26 17L14 12L11 9L13 17L19 24L16 26L8 18L4 9
    Q-4 10-11 6L-21 6L-22 16H-25V2L-16-1L-20-9L-27-7Z`) +
  limb('M-17-16L-12-24L-2-31M-12-24L-12-31M-7-27L1-25M-15-20L-6-19', 2.4);
const LOCOMOTIVE =
  solid(`M-32 14L-26 5V-6H-22L-25-19H-13L-16-6H-8Q-8-13-4-13T0-6H6V-15H3V-19H27V-15H25V9H-20V14Z M11-14H20V-5H11Z`) +
  dot(-13, 15, 5) + dot(-1, 15, 5) + dot(15, 13, 7.5);
const FENCE =
  line('M-33-5H33M-33 9H33', 4) +
  solid([-24, -12, 0, 12, 24].map((x) => `M${x - 3.5} 18V-14l3.5-5l3.5 5V18Z`).join(''));
const ARM = `<rect x="-57" y="-9" width="114" height="18" rx="2" fill="${YELLOW}"/>`;
const ST_ANDREWS_CROSS =
  `<g stroke="currentColor" stroke-width="6">${paired(turned(38, ARM))}</g>` + paired(turned(38, ARM));

const ISLAND = solid('M-6-29Q0-35 6-29V-14Q6-7 0-2Q-6-7-6-14Z');
const PASSING_ISLAND = arrow('M7 30L7 17C7 6 17 6 17-5L17-11', 7.5);
const LEAVING_ISLAND = arrow('M-17-22L-17-5C-17 6-8 4-8 14L-8 19', 7.5);
const DUAL_CARRIAGEWAY = ISLAND + PASSING_ISLAND + LEAVING_ISLAND;
const BENT_PALM =
  limb('M-13 25Q-15 0-3-13', 5.5) + line('M-20 26H14', 4) +
  solid(`M-4-13Q-3-32 14-30Q3-25-4-13Q10-27 26-17Q9-19-4-13Q18-17 30-1Q12-10-4-13Q14-7 17 9Q5-4-4-13
    Q-17-20-8-32Q-8-21-4-13Z`) + limb('M-35 0H-20M-29-8H-18M-31 8H-22', 2.5);

const SIGNS = {
  ...leftAndRight(1, arrow('M12 27L12-8L-12-8')),
  ...leftAndRight(2, arrow('M9 30L9 9Q9-4-4-13')),
  ...leftAndRight(3, arrow('M3 35L3 29C3 20-10 22-10 13C-10 3 9 7 9-3C9-11-1-9-1-20', 9)),
  ...leftAndRight(4, arrow('M11 29L11 7L-9 7L-9-15', 10)),
  ...leftAndRight(5, arrow('M9 31L9 20C9 4-8 6-8-10L-8-16', 10)),
  '6': diamond(road('M0-33V33M-33 0H33')),
  ...leftAndRight(7, road('M4-32V32M4 0H-32')),
  '8': diamond(road('M0-10V33M-27-10H27')),
  '9': diamond(road('M0 34V5M-20-19L0 5L20-19')),
  ...leftAndRight(10, road('M6-31V31M6 10L-21-17')),
  ...leftAndRight(11, road('M0-34V34M0 11H-27M0-11H27')),
  '12': diamond(ROUNDABOUT),
  ...leftAndRight(13, arrow('M4 33L4-16') + line('M-22 19Q-2 8 3-8', 9)),
  '14': diamond(TRAFFIC_LIGHTS),
  '15': diamond(octagon(29) + cutOut(legend('PARE', 21, 7.5))),
  '16': diamond(TRAM),
  '17': diamond(solid('M-33 12V3H-29C-23 3-23-10-15-10S-7 3 0 3S7-10 15-10S23 3 29 3H33V12Z')),
  '18': diamond(solid('M-33 12V3H-25C-15 3-15-17 0-17S15 3 25 3H33V12Z')),
  '19': diamond(solid('M-31 15V-9H-24C-14-9-14 7 0 7S14-9 24-9H31V15Z')),
  '20a': diamond(onSlope(CAR_SIDE)),
  '20b': diamond(mirrored(onSlope(mirrored(CAR_SIDE)))),
  '21a': diamond(paired(at(-1, 0, NARROWING_EDGE))),
  '21b': diamond(NARROWING_EDGE + STRAIGHT_EDGE),
  '21c': diamond(mirrored(NARROWING_EDGE + STRAIGHT_EDGE)),
  '21d': diamond(WIDENING_EDGE + STRAIGHT_EDGE),
  '21e': diamond(mirrored(WIDENING_EDGE + STRAIGHT_EDGE)),
  '22': diamond(paired(line('M-17-26V-18L-8-9V9L-17 18V26', 7))),
  '23': diamond(OPENING_BRIDGE),
  '24': diamond(ROAD_WORKER, ORANGE),
  '25': diamond(TWO_WAY),
  '26a': oblong(arrow('M-41 0L14 0', 16)),
  '26b': oblong(paired(arrow('M-1 0L17 0', 15))),
  '27': diamond(FALLING_ROCKS),
  '28': diamond(SKIDDING_CAR),
  '29': diamond(LOOSE_GRAVEL),
  '30a': diamond(at(0, -3, BICYCLE, 0.98)),
  '30b': diamond(at(0, -7, BICYCLE, 0.9) + CROSSING),
  '30c': diamond(at(0, -18, PEDESTRIAN, 0.58) + at(0, 15, BICYCLE, 0.66)),
  '31': diamond(at(0, -3, TRACTOR, 0.88)),
  '32a': diamond(PEDESTRIAN),
  '32b': diamond(at(0, -12, PEDESTRIAN, 0.8) + CROSSING),
  '33b': diamond(at(0, -8, SCHOOLCHILDREN, 0.92) + CROSSING),
  '34': diamond(CHILD_AT_PLAY),
  '35': diamond(at(1, 0, COW, 0.92)),
  '36': diamond(at(0, 2, LEAPING_DEER)),
  '37': diamond(HEIGHT_LIMIT),
  '38': diamond(at(0, 0, WIDTH_LIMIT, 0.92)),
  '39': diamond(LOCOMOTIVE),
  '40': diamond(FENCE),
  '41': ST_ANDREWS_CROSS,
  '42a': diamond(DUAL_CARRIAGEWAY),
  '42b': diamond(turned(180, DUAL_CARRIAGEWAY)),
  '42c': diamond(ISLAND + paired(arrow('M0 35L0 23C0 9 20 13 20 0L20-7', 8))),
  '43': diamond(turned(-45, pictogram('mdi:airplane', 76))),
  '44': diamond(BENT_PALM),
  '45': diamond(road('M0 34V-7') + line('M-19-18H19', 16)),
  '46': diamond(legend('10t', 42, 15)),
  '47': diamond(at(0, -2, AXLE_LOAD, 0.95)),
  '48': diamond(LENGTH_LIMIT),
};

export default Object.entries(SIGNS).map(([number, sign]) => signCard(`A_${number}`, sign, ROADSIDE));
