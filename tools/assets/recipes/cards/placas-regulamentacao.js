// Brazil's regulatory road signs, by their official numbers: black on white in a red ring, barred for a ban.
import { at, mirrored, paired, turned } from '../../lib/centred.js';
import { around } from '../../lib/paint.js';
import {
  AXLE_LOAD, BICYCLE, BUS, CAR_FRONT, HEIGHT_LIMIT, LENGTH_LIMIT, LORRY, LORRY_BACK, PEDESTRIAN, ROUNDABOUT, TRACTOR,
  TWO_WAY, WIDTH_LIMIT, arrow, dot, hoop, inked, legend, limb, line, octagon, pictogram, signCard, solid,
} from './placas-parts.js';

const RED = '#d81e26';
const WHITE = '#fff';
const ROADSIDE = { sky: '#bfe2f7', hills: '#9fd3a0' };

const BAR = inked(RED, line('M-31-31L31 31', 6.5));
const ring = (symbol) => inked(WHITE, dot(0, 0, 50)) + symbol + inked(RED, hoop(0, 0, 46.5, 9));
const ban = (symbol) => ring(symbol + BAR);

const STOP =
  inked(RED, octagon(50)) + inked(WHITE, octagon(47.5)) + inked(RED, octagon(44.5)) +
  inked(WHITE, `<g transform="scale(1 1.3)">${legend('PARE', 33, 11.7)}</g>`);
const GIVE_WAY =
  `<path d="M-47-40H47L0 42Z" fill="${WHITE}" stroke="${RED}" stroke-width="12" stroke-linejoin="round"/>`;

const AHEAD = arrow('M0 35L0-11', 14);
const TURN_LEFT = arrow('M16 31L16 10Q16-4 2-4L-15-4', 12);
const U_TURN_LEFT = arrow('M17 29L17-8C17-32-15-32-15-8L-15 6');
const AHEAD_OR_LEFT = arrow('M9 34L9-17', 10) + arrow('M9 26Q9 7-8 7L-17 7', 10);
const PARKING = legend('E', 80, 28.5);
const CHANGE_TO_RIGHT =
  line('M0-39V-28M0-16V-5M0 18V26M0 31V39', 4) + arrow('M-15 32L-15 24C-15 8 13 10 13-6L13-21', 9);

const CART =
  at(-15, 0, mirrored(pictogram('mdi:horse', 46))) + solid('M9-12H35L33-1H9Z') + line('M-8-2H12', 2.5) +
  hoop(22, 8, 9, 3) + line('M13 8H31M22-1V17M16 2L28 14M28 2L16 14', 1.5);
const HANDCART =
  at(19, -1, PEDESTRIAN, 0.78) + solid('M-35-9H-2V8H-35Z') + line('M-3 2L8-1', 3) + hoop(-18, 15, 6.5, 4);
const MOTORCYCLE =
  hoop(-22, 14, 8.5, 5) + hoop(22, 14, 8.5, 5) + limb('M-22 14L-12-10H-7', 4) +
  solid('M-14-4L-3-5L6 0H29V4L14 6L10 17H-6Z') + dot(0, -26, 6) + limb('M3-16L10-4', 10) + limb('M2-16L-8-10', 4.5);
const HORN = solid('M-34-17Q-26-4-8-3H20V4H-8Q-26 5-34 18Z') + limb('M-4 3Q-10 17 2 17H8Q19 17 14 3', 4.5) +
  `<ellipse cx="27" cy=".5" rx="10" ry="8" fill="currentColor"/>`;
const CHAINED_WHEEL =
  hoop(0, 0, 23, 16) + dot(0, 0, 7) +
  around(8, limb('M0-32V-15', 6.5) + inked(WHITE, limb('M0-31V-27M0-22V-18', 3)));

const POINTING_LEFT = arrow('M24 0L-9 0', 10);
const PEDESTRIANS_LEFT = at(-5, -13, PEDESTRIAN, 0.72) + at(0, 23, POINTING_LEFT);
const CYCLISTS_LEFT = at(0, -13, BICYCLE, 0.85) + at(0, 21, POINTING_LEFT);
const SPLIT_PATH = line('M0-42V42', 3) + at(-21, 0, BICYCLE, 0.52) + at(20, 0, PEDESTRIAN, 0.85);
const keepRight = (vehicle) => ring(at(0, -13, vehicle, 0.75) + at(0, 22, mirrored(POINTING_LEFT)));

const SIGNS = {
  '1': STOP,
  '2': GIVE_WAY,
  '3': ban(AHEAD),
  '4a': ban(TURN_LEFT),
  '4b': ban(mirrored(TURN_LEFT)),
  '5a': ban(U_TURN_LEFT),
  '5b': ban(mirrored(U_TURN_LEFT)),
  '6a': ban(PARKING),
  '6b': ring(PARKING),
  '6c': ring(PARKING + paired(BAR)),
  '7': ban(paired(at(20, 0, CAR_FRONT, 0.54))),
  '8a': ban(CHANGE_TO_RIGHT),
  '8b': ban(mirrored(CHANGE_TO_RIGHT)),
  '9': ban(LORRY),
  '10': ban(CAR_FRONT),
  '11': ban(CART),
  '12': ban(at(0, -1, BICYCLE, 1.08)),
  '13': ban(TRACTOR),
  '14': ring(legend('10t', 47, 16.5)),
  '15': ring(at(0, 0, HEIGHT_LIMIT, 1.1)),
  '16': ring(WIDTH_LIMIT),
  '17': ring(at(0, -1, AXLE_LOAD, 1.1)),
  '18': ring(at(0, 1, LENGTH_LIMIT, 1.15)),
  '19': ring(legend('80', 53, 12) + legend('km/h', 18, 30)),
  '20': ban(HORN),
  '21': ring(line('M-33 0H33', 20)),
  '22': ring(CHAINED_WHEEL),
  '23': keepRight(CAR_FRONT),
  '24a': ring(turned(90, AHEAD)),
  '24b': ring(turned(135, AHEAD)),
  '25a': ring(TURN_LEFT),
  '25b': ring(mirrored(TURN_LEFT)),
  '25c': ring(AHEAD_OR_LEFT),
  '25d': ring(mirrored(AHEAD_OR_LEFT)),
  '26': ring(AHEAD),
  '27': keepRight(LORRY_BACK),
  '28': ring(at(0, 0, TWO_WAY, 1.1)),
  '29': ban(at(0, 0, PEDESTRIAN, 1.08)),
  '30': ring(PEDESTRIANS_LEFT),
  '31': ring(mirrored(PEDESTRIANS_LEFT)),
  '32': ring(BUS),
  '33': ring(at(0, 0, ROUNDABOUT, 1.08)),
  '34': ring(at(0, -1, BICYCLE, 1.08)),
  '35a': ring(CYCLISTS_LEFT),
  '35b': ring(mirrored(CYCLISTS_LEFT)),
  '36a': ring(SPLIT_PATH),
  '36b': ring(mirrored(SPLIT_PATH)),
  '37': ban(MOTORCYCLE),
  '38': ban(BUS),
  '39': ring(LORRY),
  '40': ban(HANDCART),
};

export default Object.entries(SIGNS).map(([number, sign]) => signCard(`R_${number}`, sign, ROADSIDE));
