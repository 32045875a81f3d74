// Hairstyles and beards, as pieces of a portrait. Each takes the hair's colour.
import { dot, faint, line, shape, times } from '../../../lib/paint.js';
import { GOLD, RED, arc, at, ball, both, dark, ellipse, light } from './paint.js';

export const BLACK = '#2b2530';
export const BROWN = '#5d3826';
export const CHESTNUT = '#8f4f2a';
export const GINGER = '#dc5f22';
export const BLOND = '#efbb4c';
export const GREY = '#a4a7b3';
export const SNOW = '#f1f0f5';

const CROWN = 'C-18 20-11 13 0 13S18 20 15.5 36';
const strands = (d, colour) => line(d, light(colour, 0.2), 1.1);

// The four ways in which hair meets the forehead.
const parting = (colour) =>
  shape(`M-15.5 36${CROWN}h-2C12 29 4 27 0 21C-4 27-12 29-13.5 36z`, colour) +
  both(strands('M3.5 17.5Q10 19 12.5 26', colour));
const sweep = (colour) =>
  shape(`M-15.5 36${CROWN}h-2C13 30 10 27 7 22.5C2 28-11 27-13.5 36z`, colour) +
  strands('M4 17Q-7 17-12 26M3 21Q-2 24-7 25', colour);
const bangs = (colour) =>
  shape(`M-15.5 36${CROWN}h-2L12.5 29.5Q0 27.5-12.5 29.5L-13.5 36z`, colour) +
  strands('M-10 22Q-8 18-4 17M-4 24q0-3 1.5-5M9 19.5q2 2 2.5 5', colour);
const hairline = (colour) =>
  shape(`M-15.5 36${CROWN}h-2C13 28 9 23.5 0 23.5S-13 28-13.5 36z`, colour) +
  both(strands('M3 16.5q2 1.5 2.5 4M9 19q2 2 2 5', colour));

const curl = (x, y, r, colour) =>
  dot(x, y, r, colour) +
  line(`M${x - r / 2} ${y}a${r / 2} ${r / 2} 0 0 1 ${r * 0.7} ${-r / 2}`, light(colour, 0.17), 0.8);
const curlyFringe = (colour) => arc({ y: 33, rx: 14, ry: 12.5, from: -80, count: 8 }, (x, y) => curl(x, y, 4, colour));
const puff = (x, y, r, colour) =>
  dot(x, y, r, colour) + arc({ y, rx: r, from: 0, to: 336, count: 15 }, (dx, py) => curl(x + dx, py, r * 0.3, colour));
const knot = (x, y, r, colour) =>
  dot(x, y, r, dark(colour, 0.12)) + strands(`M${x - r * 0.6} ${y}q${r * 0.3} ${-r} ${r} ${-r * 0.5}`, colour);

const plait = (colour, tie) =>
  shape('M0 22l-3.5 8h7z', colour) +
  times(6, (i) =>
    both(at(1.6, 20 - i * 4, ellipse(0, 0, 2.5, 3.4, dark(colour)) + ellipse(0, -0.5, 2.1, 2.8, colour), { turn: 35 })),
  ) +
  ellipse(0, 24, 2.8, 1.4, tie);

export const cropped = (colour) => ({ fringe: hairline(colour) });

export const pixie = (colour) => ({
  fringe:
    shape('M-16 33l-4-6 3-1-2-6 4-.5V14l6 .5 3-4.5 6 2.5L8 11l1 4 7 2-1 3 3.5 6L16 33L0 20z', colour) + sweep(colour),
});

export const long = (colour) => ({
  behind: shape('M-17 28H17L21 68H-21z', dark(colour)),
  drape: both(
    shape('M12 22C21 26 19 45 22 62Q22 69 15 72C10 64 13 55 11 44z', colour) + strands('M17 42q1 12 0 22', colour),
  ),
  fringe: parting(colour),
  hidesEars: true,
});

export const wavy = (colour) => ({
  behind: shape('M-17 28H17L22 64H-22z', dark(colour)),
  drape: both(
    shape('M10 17C20 20 18 29 21.5 35S21 45 24.5 51S26 65 15 68C18 63 11 60 12.5 53S11 46 10 42z', colour) +
      strands('M17.5 35c3 6-1 9 2 15s2 9 0 12', colour),
  ),
  fringe: sweep(colour),
  hidesEars: true,
});

export const bob = (colour) => ({
  behind: shape('M-16 30H16V53H-16z', dark(colour)),
  drape: both(shape('M10 17C21 22 22 44 19 51Q15 55 9 53.5z', colour) + strands('M17 33q1.5 9-1 16', colour)),
  fringe: bangs(colour),
  hidesEars: true,
});

export const afro = (colour) => ({ behind: puff(0, 28, 18.5, colour), fringe: curlyFringe(colour) });

export const shortCurls = (colour) => ({
  behind: arc({ y: 31, rx: 15.5, ry: 15, from: -115, count: 11 }, (x, y) => curl(x, y, 5, colour)),
  fringe: curlyFringe(colour),
});

export const ringlets = (colour) => ({
  behind:
    ellipse(0, 40, 19, 22, dark(colour)) +
    arc({ y: 41, rx: 20, ry: 24, from: -140, count: 17 }, (x, y, i) => curl(x, y, 5.2 + (i % 2), colour)),
  drape: both(curl(15, 47, 4.5, colour) + curl(17, 54, 5, colour) + curl(16, 61, 4.5, colour)),
  fringe: curlyFringe(colour),
  hidesEars: true,
});

export const bun = (colour) => ({ behind: knot(0, 12, 7.5, colour), fringe: parting(colour) });

export const twinBuns = (colour) => ({ behind: both(knot(14, 15, 7.5, colour)), fringe: bangs(colour) });

export const puffs = (colour, tie) => ({
  behind: both(puff(17, 17, 8, colour)),
  fringe: hairline(colour) + both(line('M9.5 15q5 2 6.5 7', tie, 2.4)),
});

export const beehive = (colour) => ({
  behind: ellipse(0, 19, 15, 14, colour) + strands('M-10 13Q-2 6 8 9', colour),
  fringe: sweep(colour),
});

export const ponytail = (colour, tie) => ({
  behind:
    shape('M6 15C10 4 27 7 27 23C27 34 24 41 30 49C18 49 16 38 17 25z', colour) +
    strands('M17 12Q24 15 23 28T24 43', colour),
  fringe: sweep(colour) + line('M8.5 13.5q4 1 6 5', tie, 3),
});

export const pigtails = (colour, tie) => ({
  behind: both(
    shape('M14 23C26 14 31 30 28 40Q27 46 30 51C19 50 18 38 17 30z', colour) + strands('M23 25q3 6 1 16', colour),
  ),
  fringe: bangs(colour) + both(ball(16.5, 23.5, 2.6, tie)),
});

export const braids = (colour, tie = RED) => ({
  drape: both(at(14.5, 41, plait(colour, tie), { turn: -5 })),
  fringe: parting(colour),
});

export const sideBraid = (colour, tie = RED) => ({
  drape: at(12, 42, plait(colour, tie), { turn: -6, scale: 1.15 }),
  fringe: sweep(colour),
});

export function beadedBraids(colour, bead = GOLD) {
  const braid = (i) => {
    const [x, y] = [12.5 + i * 3.6, 65 - i * 4];
    const d = `M${2 + i} ${20 - i * 1.6}C${x + 1} ${19 - i * 1.5} ${x} 34 ${x} ${y}`;
    return line(d, colour, 3.6) + line(d, light(colour, 0.14), 1) + ball(x, y, 2, bead) + ball(x, y - 3.6, 2, bead);
  };
  return {
    behind: ellipse(0, 40, 17, 22, colour),
    drape: both(times(4, braid)),
    fringe: parting(colour),
    hidesEars: true,
  };
}

export const mohawk = (colour) => ({
  fringe:
    faint(0.4, shape('M-14 33C-14 22-8 17.5 0 17.5S14 22 14 33Q11 24 0 24T-14 33z', BLACK)) +
    shape('M-5.5 23L-11 11l5 2-1-8 5 4 2.5-6L3 9l5-4-1 8 5-2-6.5 12L0 27z', colour) +
    strands('M-2 21l-2-8M2 21l1.5-8', colour),
});

export const moustache = (colour) => ({
  front: both(shape('M0 42C4 40 6 44 10.5 41.5C9 46.5 3 46 0 43.8z', dark(colour, 0.15))),
});

export const goatee = (colour) => ({
  face: shape('M-5 49Q0 51 5 49Q4 56 0 59Q-4 56-5 49z', colour),
  ...moustache(colour),
});

export const beard = (colour) => ({
  fringe:
    shape(
      'M-14.5 36C-17 52-8 60 0 63C8 60 17 52 14.5 36C13 42 10 44 6 44Q5 49.5 0 49.5T-6 44C-10 44-13 42-14.5 36z',
      colour,
    ) + both(line('M9 48q0 4-2.5 7M2.5 53v5', dark(colour, 0.15), 0.8)),
  ...moustache(colour),
});
