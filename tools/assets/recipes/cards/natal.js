// Christmas, in falling snow.
import {
  C, ball, block, body, bothSides, box, disc, emoji, faint, family, gleam, line, oval, placed, ring, shape, solid,
  sparkle, star, times, turned,
} from './things/kit.js';

const bow = (x, y, scale, fill) =>
  placed(x, y, scale, body('M0 0l-14 22 8-1 4 6L0 8l2 19 4-6 8 1Z', fill),
    body('M0 0C-28-26-30 20 0 2 30 20 28-26 0 0Z', fill), ball(0, 1, 5, fill));

const bauble = [
  ring(50, 8, 6, C.gold, 3), block(40, 12, 20, 14, 3, C.yellow),
  solid(disc(50, 60, 38, C.red), line('M10 48q40 16 80 0M10 72q40 16 80 0', C.yellow, 4),
    times(5, (i) => star(20 + 15 * i, 68 - 1.2 * (i - 2) ** 2, 6, C.white))),
  gleam('M25 41q6-10 17-12', 4),
];

const candyCane = [
  turned(16,
    body('M52 94V32a11 11 0 0 0-22 0v5a9 9 0 0 1-18 0v-5a29 29 0 0 1 58 0v62a9 9 0 0 1-18 0Z', C.white,
      times(4, (i) => line(`M48 ${46 + 17 * i}l26-12`, C.red, 8)), line('M48 26L62 4M38 24L28 0M32 32L6 26', C.red, 8)),
    bow(61, 58, 0.9, C.green)),
];

const stocking = [
  turned(-8,
    line('M72 14c4-18 20-10 8 4', C.gold, 3),
    body('M38 24h40v46c0 10-6 14-14 18l-24 9C18 102 8 78 26 70l12-7Z', C.red,
      disc(20, 88, 18, C.green), disc(82, 78, 15, C.green), star(58, 48, 12, C.white, { points: 6, waist: 0.4 })),
    block(32, 8, 52, 22, 8, C.white)),
];

const gingerbread = [
  solid([
    disc(50, 22, 20, C.wood), box(8, 40, 84, 19, 9.5, C.wood),
    shape('M33 48h34v20l11 16c6 12-10 20-17 9L50 78 39 93c-7 11-23 3-17-9l11-16Z', C.wood),
  ]),
  bothSides(disc(43, 18, 2.8, C.ink), line('M19 43l-3 4 3 4-3 4M26 81l5 0 1 5 5 0', C.white, 2.5)),
  line('M41 27q9 8 18 0', C.white, 3), disc(50, 51, 4, C.red), disc(50, 63, 4, C.green),
];

const wreath = [
  times(14, (i) =>
    turned((360 / 14) * i, solid(star(50, 17, 17, i % 2 ? C.green : C.pine, { points: 8, waist: 0.68 })))),
  times(7, (i) => turned((360 / 7) * i, ball(50, 17, 4.8, i % 2 ? C.yellow : C.red))),
  bow(50, 78, 1, C.red),
];

const reindeer = [
  bothSides(line('M38 34Q22 24 20 4M27 24L8 18M31 27q6-10 4-20', C.sand, 6),
    shape('M30 42Q14 30 5 40q8 16 25 12Z', C.brown),
    shape('M27 45q-9-7-15-4 6 7 15 7Z', C.pink)),
  body('M50 28c22 0 26 18 26 34 0 22-10 35-26 35S24 84 24 62c0-16 4-34 26-34Z', '#b9743d',
    oval(50, 82, 23, 17, C.sand)),
  bothSides(oval(39, 55, 4, 5, C.ink), disc(39, 53, 1.4, C.white)),
  line('M42 87q8 5 16 0', C.brown, 2.5), ball(50, 73, 10, C.red), disc(46.5, 69.5, 2.6, C.white),
];

const bells = [
  placed(-19, 8, 1, turned(18, emoji('bell', 50, 50, 62))), placed(19, 8, 1, turned(-18, emoji('bell', 50, 50, 62))),
  bow(50, 22, 1.2, C.red),
];

const sleigh = [
  block(20, 16, 26, 34, 2, C.green), box(30, 16, 6, 30, 0, C.yellow),
  block(45, 28, 24, 26, 2, C.blue), box(54, 28, 6, 26, 0, C.white),
  line('M28 72v14M64 72v14M6 87h74q18 0 15-16', C.gold, 5),
  solid(shape('M3 30c20-2 20 22 42 22 24 0 24-16 42-18 6 22-4 42-24 42H28C12 76 10 54 3 30Z', C.red)),
  line('M4 30c19-2 19 22 41 22 24 0 24-16 42-18', C.yellow, 4), sparkle(45, 64, 7, C.yellow),
];

const FLAKES = [[-2, 8], [14, 0], [6, 34], [-4, 60], [4, 82], [84, 2], [101, 14], [94, 38], [104, 62], [97, 82]];
const snow = [
  faint(0.75, FLAKES.map(([x, y], i) => disc(x, y, 1.4 + (i % 3) * 0.6, C.white))),
  faint(0.85, shape('M-12 96q30-10 62-2t62-2v20H-12Z', C.white)),
];

export default family(
  (n) => `natal/natal${n}`,
  [
    ['santa-claus-light-skin-tone', '#5cbf8a'], ['christmas-tree', '#ffd9a8'], ['snowman-without-snow', '#5fa8e8'],
    ['wrapped-gift', '#bfe9d6'], [bauble, '#bfe0fa'], [candyCane, '#2f9c95'], [stocking, '#ffe48f'],
    [gingerbread, '#cdbcf5'], [wreath, '#ffd3d6'], [reindeer, '#3f5fae'], [bells, '#2c7a55'], [sleigh, '#8fd4ee'],
  ].map((entry) => [...entry, snow]),
);
