// Clothes, jewels and glasses, as pieces of a portrait.
import { dot, dots, faint, line, shape, times } from '../../../lib/paint.js';
import {
  CHARCOAL, GOLD, INK, LEATHER, ORANGE, PINK, RED, SILVER, WHITE, YELLOW, arc, ball, blossom, both, dark, ellipse,
  light, patterned, polkaDots, ring,
} from './paint.js';

const torso = (neckline) => `M-27 78C-27 64-21 60-8 57.5${neckline}C21 60 27 64 27 78z`;
const CREW = torso('Q0 65 8 57.5');
const SCOOP = torso('C-9 69 9 69 8 57.5');
const VEE = torso('L0 68L8 57.5');

const garment = (cut, colour, pattern = '') =>
  patterned(cut, colour, pattern + both(line('M18.5 68v9', dark(colour), 0.9)));

export const tee = (colour) => ({ dress: garment(CREW, colour, line('M-8 58Q0 65.5 8 58', dark(colour), 3)) });
export const blouse = (colour) => ({ dress: garment(SCOOP, colour) });
export const dotted = (colour) => ({ dress: garment(SCOOP, colour, polkaDots(WHITE)) });

export const stripes = (colour, ground = WHITE) => ({
  dress: garment(
    CREW,
    ground,
    times(4, (i) => line(`M-28 ${60 + i * 4.4}q28 2 56 0`, colour, 2.2)),
  ),
});

export const turtleneck = (colour) => ({
  dress: garment(CREW, colour) + shape('M-6.5 52H6.5l1 9Q0 64-7.5 61z', dark(colour, 0.14)),
});

export const shirt = (colour, collar = WHITE) => ({
  dress:
    garment(CREW, colour) +
    both(shape('M0 61.5L6 55.5l5 3.5-4.5 7z', collar)) +
    dot(0, 66, 0.9, collar) +
    dot(0, 70, 0.9, collar),
});

export const blazer = (colour, under = WHITE) => ({
  dress:
    shape(CREW, under) +
    garment(torso('L0 77L8 57.5'), colour) +
    both(shape('M7.5 57l5.5 2.5-1.5 5-2.5.5 1.5 2.5L0 77z', dark(colour))),
});

export const dungarees = (colour, under) => ({
  dress:
    garment(CREW, under) +
    shape('M-12 67H12v9H-12z', colour) +
    both(line('M12 60l-2 8', colour, 4) + dot(9.5, 69, 1.3, GOLD)),
});

export const kimono = (colour, trim) => ({
  dress: garment(VEE, colour, both(blossom(17, 66, 3.4, WHITE))) + line('M-7.5 57.5L0 68M7.5 57.5L-5 75', trim, 3.2),
});

export const safetyVest = (under) => ({
  dress: garment(CREW, under, both(shape('M8 56h11v22H3z', ORANGE) + line('M13 57l-1 20', YELLOW, 3))),
});

export const ermine = (colour) => ({
  dress:
    garment(SCOOP, colour) +
    both(
      shape('M7 56Q19 57 23 63Q12 66 9 78H1Q8 67 7 56z', WHITE) +
        ellipse(12, 61, 0.7, 1.4, INK) +
        ellipse(17.5, 62, 0.7, 1.3, INK) +
        ellipse(9, 68, 0.7, 1.4, INK),
    ),
});

export const scarf = (colour) => ({
  drape:
    line('M7 59l2.5 15', dark(colour, 0.15), 7) +
    line('M-8 55.5Q0 61 8 55.5', colour, 7.5) +
    line('M6 66.5l5.5-1M6.5 70l5.5-1', WHITE, 1.2),
});

export const neckerchief = (colour) => ({
  drape: shape('M-8 55Q0 59 8 55l2 3.5L0 70L-10 58.5z', colour) + line('M-5 60q5 3 10 0', dark(colour), 0.8),
});
export const bowTie = (colour) => ({ drape: both(shape('M0 61l7-3.5v7z', colour)) + ball(0, 61, 1.8, colour) });
export const RUFF = {
  drape: arc({ y: 52, rx: 12, ry: 6.5, from: 95, to: 265, count: 9 }, (x, y) => ball(x, y, 3.2, WHITE)),
};

export const STETHOSCOPE = {
  drape:
    line('M-7 57Q-13 62-11 69M7 57Q13 60 11 67', CHARCOAL, 1.5) +
    ball(11, 68, 2.8, SILVER) +
    line('M-14 73q0-4 3-4t3 4', SILVER, 1.2),
};

export const medal = (band) => ({ drape: line('M-7 57.5L0 66L7 57.5', band, 2.6) + ball(0, 67.5, 4, GOLD) });

const necklace = (radius, count, draw) => arc({ y: 56, rx: radius, from: 100, to: 260, count }, draw);
export const beads = (colour) => ({ drape: necklace(8.5, 9, (x, y) => ball(x, y, 1.6, colour)) });
export const beadCollar = (...colours) => ({
  drape: colours.map((colour, row) => necklace(7.5 + row * 3, 8 + row * 3, (x, y) => ball(x, y, 1.7, colour))).join(''),
});
export const LEI = { drape: necklace(12, 7, (x, y, i) => blossom(x, y, 3.8, [PINK, YELLOW, WHITE][i % 3])) };

export const hoops = (colour = GOLD) => ({ front: both(ring(15, 44.5, 3.8, colour, 1.3)) });
export const earrings = (colour) => ({ front: both(ball(14.7, 42.5, 1.9, colour)) });

export const glasses = (colour) => ({
  face: both(
    ellipse(6.4, 36, 5, 5, WHITE, 0.2) +
      ring(6.4, 36, 5, colour, 1.3) +
      line('M0 35l1.4.2M11.5 35l2.5-.8', colour, 1.2),
  ),
});

const LENS = 'M1.5 33.5Q8 31.5 14 31.5Q13.5 41 7 40.5Q2 40 1.5 33.5z';
export const catEyeGlasses = (colour) => ({ face: both(line(`M0 34.5h1.5${LENS}`, colour, 1.5)) });
export const sunglasses = (rim) => ({
  face: both(shape(LENS, INK) + line(`M0 34.5h1.5${LENS}`, rim, 1.4) + line('M8 37.5l2.5-3', light(INK, 0.45), 1)),
});
export const HEART_GLASSES = {
  front: both(
    shape('M6.8 42.5C-3.5 36 2 28 6.8 32.5C11.5 28 17 36 6.8 42.5z', RED) +
      line('M3.2 34.5q.3-1.5 1.6-1.3', WHITE, 0.9),
  ),
};

export const mask = (colour) => ({
  front: both(
    shape('M-.1 33Q8 27 19 28Q17 42 7 41.5Q3 41-.1 38.5zM2.8 36.3Q6 40.5 10 35.5Q6 31 2.8 36.3z', colour) +
      dot(14.5, 31.5, 1.1, GOLD) +
      dot(13, 35.5, 0.9, GOLD),
  ),
});

export const SNORKEL = {
  front:
    line('M3 47Q21 54 21 38V12', YELLOW, 3.2) +
    line('M21 11v4', ORANGE, 4.2) +
    faint(0.2, shape('M-13 30.5H13V41H4L0 38L-4 41H-13z', '#8fe0fa')) +
    line('M-10 30H10q3.5 0 3.5 4v4q0 3.5-4 3.5H4L0 38.5L-4 41.5H-9.5q-4 0-4-3.5V34q0-4 3.5-4z', ORANGE, 2),
};

export const EYEPATCH = { face: line('M-13 28L14 37', INK, 1) + ellipse(6.2, 36, 4.4, 4, INK) };

export const FRECKLES = { face: both(dots('6.5,41 8.6,40.3 10.3,41.5 8.2,42.4', 0.5, LEATHER)) };
