// The regalia and the court that no icon set has, centred on x = 0 like the portraits.
import { dot, faint, line, shape, times } from '../../lib/paint.js';
import {
  BLUE, CHARCOAL, GOLD, GREEN, PURPLE, RED, SILVER, WHITE, WINE, arc, at, ball, both, dark, ellipse, light, patterned,
  plume, ring,
} from './portrait/paint.js';

const OLD_GOLD = dark(GOLD, 0.25);
const GLEAM = light(GOLD, 0.6);

/** A shape lit from the left: its right half lies in shade. */
const solid = (d, colour, pattern = '') =>
  patterned(d, colour, pattern + faint(0.2, shape('M3-40h40V80H3z', dark(colour, 0.6))));

const CROSS = solid('M-3-7H3L1.5-1.5L7-3V3L1.5 1.5L3 7H-3L-1.5 1.5L-7 3V-3L-1.5-1.5z', GOLD);

export const THRONE =
  both(line('M15 58v10', OLD_GOLD, 5) + line('M15 15V48', OLD_GOLD, 4) + ball(15, 13, 3.4, GOLD)) +
  solid('M-14 50V19Q-8 17 0 6Q8 17 14 19V50z', GOLD) +
  solid(
    'M-10 50V23Q-5 21 0 15Q5 21 10 23V50z',
    RED,
    times(3, (i) => both(dot(4, 28 + i * 7, 0.9, GOLD))),
  ) +
  ball(0, 12, 1.7, BLUE) +
  line('M-14 51H14', light(RED, 0.15), 8) +
  solid('M-20 54H20v7Q10 59 0 63Q-10 59-20 61z', GOLD) +
  both(line('M20 42V57', GOLD, 4.5) + ball(20, 41, 4, GOLD) + ball(16, 68, 3, GOLD));

export const SCEPTRE = at(
  -1,
  39,
  line('M0-14V34', OLD_GOLD, 5.5) +
    line('M-.7-14V34', GOLD, 3.6) +
    line('M0 14V28', WINE, 6.5) +
    times(3, (i) => line(`M-3.5 ${-4 + i * 16.5}h7`, GOLD, 3)) +
    ball(0, 35, 4.5, GOLD) +
    at(0, -34, CROSS, { scale: 0.8 }) +
    ball(0, -21, 9.5, RED) +
    solid('M-11-21l4 3 3-3 4 4 4-4 3 3 4-3Q10-11 3-9H-3Q-10-11-11-21z', GOLD),
  { turn: 42 },
);

export const ORB =
  at(0, 16, CROSS, { scale: 1.4 }) +
  ball(0, 46, 22, BLUE) +
  line('M0 25V47', GOLD, 6) +
  line('M-20.5 45Q0 53 20.5 45', GOLD, 6) +
  ball(0, 49, 3.4, RED) +
  ball(0, 35, 2, WHITE) +
  both(ball(9, 48.3, 1.8, WHITE) + ball(17, 46.3, 1.8, GREEN));

export const GOBLET =
  line('M0 42V62', OLD_GOLD, 6) +
  solid('M-16 68Q-14 62-3 59H3Q14 62 16 68z', GOLD) +
  ball(0, 52, 5, GOLD) +
  solid('M-20 12H20C21 34 12 45 0 46C-12 45-21 34-20 12z', GOLD, line('M-22 24Q0 31 22 24', OLD_GOLD, 10)) +
  ellipse(0, 12, 20, 5, GLEAM) +
  ellipse(0, 12.5, 17, 3.3, WINE) +
  ball(0, 27.5, 4.2, RED) +
  both(ball(12, 26.5, 2.8, GREEN)) +
  line('M-12 35q2 4 6 6', GLEAM, 1.6);

export const KNIGHT =
  plume(-1, 21, 75, 1.4, dark(RED)) +
  plume(-1, 21, 42, 1.15, RED) +
  plume(-1, 21, 5, 0.85, RED) +
  solid('M-29 76Q-28 61-10 57H10Q28 61 29 76z', '#8d99ab') +
  line('M-13 60Q0 68 13 60', GOLD, 2.4) +
  solid('M-17 36C-18 12 18 12 17 36L15 54Q0 65-15 54z', SILVER) +
  line('M0 18.5V30', GOLD, 3) +
  solid('M-19 31Q0 27 19 31L17 47L0 56L-17 47z', '#e1e7ee') +
  both(
    line('M3 36l11-.8', CHARCOAL, 3) +
      times(3, (i) => line(`M${3.5 + i * 4} 43v${6.5 - i * 2}`, CHARCOAL, 1.5)) +
      ball(18, 33, 2.4, GOLD),
  );

const wheel = (x, y, r) =>
  times(4, (i) => at(x, y, line(`M${-r} 0H${r}`, OLD_GOLD, 1.1), { turn: i * 45 })) +
  ring(x, y, r, WINE, 2.4) +
  ball(x, y, 2.4, GOLD);

export const CARRIAGE =
  line('M-31 42q-2 9 8 10H22q9-1 9-10', OLD_GOLD, 2.2) +
  shape('M-6 17l-2-9 5 4 3-6 3 6 5-4-2 9z', GOLD) +
  solid('M-23 23Q0 11 23 23C26 44 16 54 0 54S-26 44-23 23z', PURPLE) +
  line('M-25 23Q0 10 25 23', GOLD, 3.4) +
  solid('M-7.5 51V29a7.5 6 0 0 1 15 0V51z', GOLD) +
  shape('M-5 38V29a5 4 0 0 1 10 0v9z', '#d9f1fc') +
  ball(0, 44, 2, RED) +
  both(shape('M11.5 27l8 1.5q0 6-1.5 9.5h-6.5z', '#d9f1fc') + wheel(20, 57, 10));

const SHIELD = 'M-24 11Q-10 13 0 7Q10 13 24 11C26 44 17 60 0 69C-17 60-26 44-24 11z';
export const COAT_OF_ARMS = solid(SHIELD, RED, shape('M0 0h30v36H-30V75H0z', BLUE)) + line(SHIELD, GOLD, 3.2);

export const JESTER_CAP = {
  front:
    shape('M-8 24Q-9 10 4 6Q3 14 9 24z', GOLD) +
    ball(5, 6.5, 2.4, RED) +
    shape('M1 25C-3 6-26 5-28 27Q-21 18-15 29z', PURPLE) +
    shape('M-1 25C3 6 26 5 28 27Q21 18 15 29z', GREEN) +
    both(ball(28, 28, 3, GOLD)) +
    line('M-14.5 28Q0 21 14.5 28', RED, 4),
  drape: arc({ y: 54, rx: 4, from: 110, to: 250, count: 5 }, (x, y, i, turn) =>
    plume(x, y, turn, 0.75, i % 2 ? GREEN : GOLD),
  ),
};

export const FANFARE =
  patterned('M-18 30H10V66L-4 58L-18 66z', RED, line('M-18 61L-4 53L10 61', GOLD, 2)) +
  shape('M-11 47l-2-10 5.5 4L-4 35l3.5 6L5 37L3 47z', GOLD) +
  line('M-31 26H14', OLD_GOLD, 4.5) +
  line('M-31 25.4H14', GOLD, 3) +
  line('M-31 22.5v7M-15 23v8M7 23v8', OLD_GOLD, 2.6) +
  solid('M11 23.7Q24 23 29 13V39Q24 29 11 28.3z', GOLD) +
  ellipse(29, 26, 3.4, 13, GLEAM) +
  ellipse(29.4, 26, 2, 10, OLD_GOLD);

export const SEAL =
  shape('M10 56L5 70l5-2 3 3 2-13 2 13 3-3 5 2-5-14z', dark(RED)) +
  ball(15, 53, 8.5, RED) +
  ring(15, 53, 5, dark(RED), 1);
