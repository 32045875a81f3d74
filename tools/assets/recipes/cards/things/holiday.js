// The holiday subjects that no icon set has.
import {
  C, ball, block, body, bothSides, box, dark, disc, emoji, gleam, line, oval, placed, ring, shape, solid, star, times,
  turned,
} from './kit.js';

export const parasol = [
  solid(star(78, 86, 13, C.orange, { waist: 0.42 })),
  turned(14,
    line('M50 4v92', C.brown, 4),
    body('M0 46C6-4 94-4 100 46q-10-8-20 0-10-8-20 0-10-8-20 0-10-8-20 0-10-8-20 0Z', C.red,
      bothSides(shape('M50 7Q24 16 20 47h20Q41 22 50 7Z', C.white)))),
];

export const sandcastle = [
  line('M50 26V3', C.brown, 2.5), shape('M51 2l20 7-20 7Z', C.red),
  body('M33 70l2-48h7v7h5v-7h6v7h5v-7h7l2 48Z', C.gold),
  body('M5 92l4-48h7v7h6v-7h7l2 18h38l2-18h7v7h6v-7h7l4 48Z', '#f5bb4e'),
  shape('M40 92V80a10 10 0 0 1 20 0v12Z', C.brown), box(46, 38, 8, 13, 4, C.brown),
  bothSides(box(15, 62, 7, 11, 3.5, C.brown)),
];

export const beachBall = [
  solid(disc(50, 52, 43, C.white), shape('M40 32Q14 34 2 64V20Z', C.green),
    shape('M40 32Q18 60 28 98h34Q42 70 40 32Z', C.red),
    shape('M40 32q34 14 48 52l10-36Q72 26 40 32Z', C.blue), shape('M40 32Q56 14 80 16L44 0Q36 16 40 32Z', C.yellow)),
  ball(40, 32, 7, C.white),
];

export const surfboard = [
  turned(28,
    body('M50-6C76 20 74 70 62 104H38C26 70 24 20 50-6Z', C.orange, box(45, -6, 10, 112, 0, C.white),
      box(48, -6, 4, 112, 0, C.red)),
    emoji('hibiscus', 50, 40, 28)),
];

export const deckchair = [
  line('M18 14l58 78M14 92l76-28M34 36L14 76', C.brown, 5),
  body('M14 10h32q10 48 50 50l-28 12Q24 70 14 10Z', C.white,
    line('M18 8q10 58 56 61M31 8q10 54 54 56M44 8q10 50 52 52', C.red, 6.5)),
  line('M12 10h36M66 73l31-13M92 63l3 24', C.wood, 5.5),
];

export const coconutWater = [
  solid(oval(48, 62, 36, 35, '#63b52f')), gleam('M21 58q1-10 8-16', 4),
  oval(48, 35, 22, 9, C.cream), oval(48, 35, 13, 5, C.brown), line('M50 36l8-26 20-5', C.red, 5),
  emoji('hibiscus', 76, 46, 34),
];

export const sunscreen = [
  turned(12,
    block(35, 78, 30, 20, 4, C.blue),
    body('M22 3h56L68 80H32Z', C.orange, box(20, 3, 60, 8, 0, dark(C.orange))),
    star(50, 42, 20, C.white, { points: 10, waist: 0.68 }), ball(50, 42, 11, C.yellow)),
];

export const hammock = [
  bothSides(line('M3 98Q8 50 4 16', C.brown, 8), emoji('herb', 8, 12, 34), line('M6 36l14 14', C.cream, 3)),
  body('M12 40q38 34 76 0C80 94 20 94 12 40Z', C.red, line('M12 46q38 42 76 0', C.yellow, 5),
    line('M14 58q36 36 72 0', C.white, 4)),
  times(7, (i) => line(`M${29 + 7 * i} ${81 - 0.9 * (i - 3) ** 2}v8`, C.yellow, 2.5)),
];

export const passport = [
  turned(-8,
    block(44, 0, 42, 60, 3, C.white), box(44, 0, 42, 9, 3, C.red), line('M76 18v26', C.steel, 3),
    block(14, 12, 60, 84, 6, C.navy), ring(44, 46, 18, C.yellow, 3),
    line('M26 46h36M44 28q-16 18 0 36 16-18 0-36M30 76h28M36 84h16', C.yellow, 3)),
];

export const hotAirBalloon = [
  line('M39 68l4 16M61 68l-4 16', C.brown, 2),
  body('M50 1C94 1 98 44 62 72H38C2 44 6 1 50 1Z', C.red, shape('M50 1C78 4 76 44 57 72H43C24 44 22 4 50 1Z', C.yellow),
    oval(50, 36, 8, 40, C.blue)),
  box(37, 69, 26, 5, 2, C.navy), block(40, 82, 20, 16, 4, C.wood),
];

export const campfire = [
  emoji('fire', 50, 40, 78),
  [-16, 16].map((angle) =>
    placed(0, 32, 1, turned(angle, block(8, 43, 84, 15, 7, C.brown), oval(86, 50.5, 5, 6.5, C.sand)))),
];

export const caravan = [
  line('M80 74h19v10', C.slate, 4),
  body('M2 46q0-26 26-26h28q32 2 32 40v18H2Z', C.white, box(0, 57, 90, 24, 0, C.teal)),
  block(12, 32, 34, 19, 6, C.blue), block(56, 33, 19, 44, 6, C.orange), disc(65, 44, 5, C.sky),
  disc(30, 79, 13, C.ink), ball(30, 79, 6, C.silver),
];

export const binoculars = [
  block(38, 30, 24, 26, 4, C.slate),
  bothSides(block(19, 10, 20, 16, 4, C.ink), body('M16 22h26l5 46H3Z', C.pine), disc(25, 69, 23, C.ink)),
  [25, 75].map((x) => [ball(x, 69, 16, C.sky), gleam(`M${x - 9} 67q1-7 8-8`)]),
];

export const carnivalMask = [
  [[-34, C.green], [34, C.blue], [-16, C.pink], [16, C.orange], [0, C.yellow]].map(([angle, fill]) =>
    placed(0, 14, 1, turned(angle, body('M50 50C34 24 38 0 50-14c12 14 16 38 0 64Z', fill)))),
  shape('M1 48q26-2 49 8 23-10 49-8c0 46-34 50-49 34C35 98 1 94 1 48Z', C.yellow),
  body('M6 52q22-1 44 8 22-9 44-8c-2 38-30 40-44 24C36 92 8 90 6 52Z', C.purple),
  bothSides(shape('M17 63q16-5 23 9-17 7-23-9Z', C.white)), ball(50, 57, 5.5, C.red),
];

export const easterEgg = [
  body('M50 3c22 0 37 34 37 57a37 37 0 0 1-74 0C13 37 28 3 50 3Z', C.pink, line('M10 52q40 12 80 0', C.yellow, 17),
    line('M14 30l12 6 12-6 12 7 12-7 12 6 12-6', C.white, 4.5), line('M10 76q40 14 80 0', C.blue, 7),
    times(5, (i) => disc(22 + 14 * i, 58 - 0.7 * (i - 2) ** 2, 3.8, C.purple))),
];

const FLAGS = [C.red, C.yellow, C.green, C.blue, C.pink, C.orange];
export const bunting = [0, 1].map((row) =>
  placed(0, 8 + 44 * row, 1,
    line('M-12-2Q50 14 112-2', C.white, 2),
    times(3, (i) => placed(3 + 33 * i, i === 1 ? 6 : 3, 1, body('M0 0h28v36L14 24 0 36Z', FLAGS[3 * row + i])))));

export const barbecue = [
  line('M36 70L24 97M64 70l12 27M30 86h40', C.slate, 4.5),
  line('M32 24q-6-6 0-11t0-10M50 22q-6-6 0-11t0-10M68 24q-6-6 0-11t0-10', C.white, 3.5),
  block(17, 30, 32, 12, 6, C.clay), block(52, 28, 31, 14, 6, C.brown),
  body('M11 44h78c0 44-78 44-78 0Z', C.red), block(6, 39, 88, 8, 4, C.ink), gleam('M21 53q4 11 14 15'),
];

export const bicycle = [
  bothSides(disc(22, 66, 19, C.white), ring(22, 66, 18.5, C.ink, 6.5)),
  line('M22 66l14-28h34L48 66ZM33 29l15 37M78 66L66 22', C.red, 6.5),
  line('M24 27h17', C.brown, 8), line('M59 20h15q9 2 4 11', C.ink, 5.5),
  bothSides(disc(22, 66, 4.5, C.slate)), ball(48, 66, 7.5, C.slate),
];

const coasterCar = (colour) => [
  disc(-5, -21, 5.5, C.sand), disc(6, -21, 5.5, C.brown), block(-14, -17, 28, 14, 4, colour),
  disc(-8, -3, 3.5, C.ink), disc(8, -3, 3.5, C.ink),
];

export const rollerCoaster = [
  line('M4 52v48M24 36v64M44 42v58M64 64v36M84 78v22M4 96l20-30 20 30 20-22M4 66l20 30 20-30 20 30', C.white, 3.5),
  line('M-12 72C4 54 10 34 28 34 58 34 58 80 88 80q14 0 24-12', C.red, 8),
  placed(28, 31, 1.15, coasterCar(C.blue)), turned(52, placed(60, 47, 1.15, coasterCar(C.purple))),
];
