// Furniture. It stands on the floor, which is at 96.
import {
  C, ball, block, body, bothSides, box, dark, disc, emoji, gleam, light, line, oval, placed, ring, shape, solid,
  times,
} from './kit.js';

const legs = (x, y, colour = C.brown) => bothSides(line(`M${x} ${y}L${x - 3} 94`, colour, 5));
const drawer = (x, y, width, height, fill) =>
  [block(x, y, width, height, 2, fill), disc(x + width / 2, y + height / 2, 2.8, C.brown)];

const SPINES = [C.red, C.blue, C.yellow, C.green, C.pink, C.white, C.orange];
const books = (x, shelf, count, first) =>
  times(count, (i) => {
    const height = 21 - ((i + first) % 3) * 3;
    return box(x + 8.5 * i, shelf - height, 7.5, height, 1, SPINES[(i + first) % SPINES.length]);
  });

export const sofa = [
  legs(14, 82), block(9, 28, 42, 40, 10, C.red), block(49, 28, 42, 40, 10, C.red), block(8, 70, 84, 16, 4, C.wine),
  block(14, 60, 36, 15, 5, light(C.red)), block(50, 60, 36, 15, 5, light(C.red)),
  block(-2, 48, 18, 38, 8, C.red), block(84, 48, 18, 38, 8, C.red), block(21, 41, 21, 20, 5, C.yellow),
];

export const armchair = [
  legs(26, 82), block(21, 8, 58, 62, 20, C.teal), bothSides(disc(40, 28, 2.2, C.pine), disc(40, 44, 2.2, C.pine)),
  block(18, 68, 64, 17, 4, dark(C.teal)), block(24, 57, 52, 16, 6, light(C.teal)),
  block(8, 44, 19, 41, 9, C.teal), block(73, 44, 19, 41, 9, C.teal),
];

export const bed = [
  bothSides(box(6, 80, 8, 16, 2, C.brown)), body('M12 60V26q38-26 76 0v34Z', C.brown),
  block(18, 33, 30, 18, 7, C.white), block(52, 33, 30, 18, 7, C.white),
  body('M12 48h76l10 24v14H2V72Z', C.blue, shape('M0 48h100v10H0Z', C.sky), line('M2 73h96', dark(C.blue), 2),
    times(5, (i) => disc(20 + 15 * i, 65, 2.4, C.white))),
];

export const wardrobe = [
  legs(24, 88), block(16, 8, 68, 82, 2, C.brown), block(12, 2, 76, 9, 3, C.wood),
  block(21, 15, 28, 56, 2, C.wood), block(51, 15, 28, 56, 2, C.wood), box(58, 20, 16, 45, 7, C.sky),
  gleam('M62 38l8-8', 2), bothSides(disc(45.5, 45, 2.2, C.yellow)), drawer(21, 74, 58, 12, C.wood),
];

export const chestOfDrawers = [
  legs(20, 84), block(10, 20, 80, 67, 3, C.white), block(6, 14, 88, 8, 3, C.wood),
  [C.pink, C.yellow, C.teal].map((fill, i) => drawer(16, 26 + 19.5 * i, 68, 17, fill)),
];

export const bookcase = [
  block(12, 2, 76, 94, 3, C.wood), times(3, (i) => box(18, 8 + 29 * i, 64, 24, 0, dark(C.brown))),
  books(20, 32, 7, 0), books(20, 61, 4, 3), ball(69, 53, 8, C.teal), books(37, 90, 5, 5),
];

export const diningTable = [
  bothSides(box(13, 60, 8, 36, 2, C.brown)), emoji('teapot', 36, 24, 46),
  ring(80, 33, 4, C.blue, 2.5), body('M62 27h18c0 20-18 20-18 0Z', C.blue),
  body('M8 41h84l6 28H2Z', C.white, times(6, (i) => line(`M${13 + 15 * i} 41L${8 + 17 * i} 70`, C.red, 6)),
    line('M0 49h100M0 61h100', light(C.red), 5)),
];

export const desk = [
  box(6, 56, 7, 40, 2, C.brown), block(58, 56, 37, 40, 2, C.brown), drawer(62, 62, 29, 14, C.sand),
  drawer(62, 78, 29, 14, C.sand), block(1, 51, 98, 8, 3, C.wood),
  box(31, 40, 12, 11, 0, C.steel), block(12, 10, 50, 34, 4, C.ink), box(16, 14, 42, 25, 1, C.sky), books(72, 51, 2, 0),
];

export const rockingChair = [
  line('M34 62l-6 27M68 62l5 27M28 40h42v22', C.wood, 5.5), line('M18 6l15 58h44', C.brown, 7),
  line('M27 14l10 36', C.green, 10), line('M40 56h34', C.green, 9), line('M8 80q42 26 84-2', C.brown, 6),
];

export const officeChair = [
  line('M50 46v36M24 88l26-7 26 7', C.slate, 6), bothSides(disc(23, 92, 5, C.ink), line('M28 62h-9V44h8', C.ink, 5)),
  disc(50, 92, 5, C.ink), block(29, 2, 42, 46, 13, C.orange), block(23, 54, 54, 14, 7, C.orange),
  line('M38 18h23M38 30h23', dark(C.orange), 2),
];

export const stool = [
  bothSides(line('M37 26L25 94', C.wood, 7)), line('M31 68h38', C.brown, 5), line('M50 28v58', C.brown, 6),
  block(22, 21, 56, 9, 3, C.brown), block(19, 6, 62, 19, 9, C.purple),
];

export const cot = [
  emoji('teddy-bear', 50, 48, 44), block(8, 66, 84, 13, 3, C.pink),
  times(6, (i) => line(`M${20 + 12 * i} 42v38`, C.white, 3.6)), block(6, 38, 88, 7, 2, C.white),
  block(6, 78, 88, 7, 2, C.white), bothSides(box(3, 26, 8, 70, 3, C.white), disc(7, 22, 6, C.yellow)),
];

export const bunkBed = [
  [[30, C.green], [74, C.orange]].map(([y, blanket]) =>
    [block(11, y - 17, 22, 11, 5, C.white), block(8, y - 8, 84, 10, 2, C.white), block(33, y - 13, 59, 15, 4, blanket),
      block(6, y + 1, 88, 8, 1, C.wood)]),
  bothSides(box(3, 4, 7, 92, 3, C.brown)), line('M58 28v66M77 28v66M58 46h19M58 60h19M58 74h19M58 88h19', C.navy, 3.6),
];

export const dressingTable = [
  solid(oval(50, 28, 24, 27, C.gold)), oval(50, 28, 18, 21, C.sky), gleam('M41 28l12-12M47 35l10-10'),
  bothSides(line('M18 72q-6 8 0 22', C.purple, 5.5)), block(10, 55, 80, 21, 4, C.purple),
  drawer(16, 60, 32, 11, C.cream), drawer(52, 60, 32, 11, C.cream), emoji('lipstick', 82, 45, 21),
  ball(18, 48, 7, C.pink),
];

export const coatStand = [
  line('M50 6v78M30 95l20-12 20 12M50 32Q30 32 26 18M50 28q18 0 20-14', C.brown, 7.5), ball(50, 5, 6.5, C.wood),
  emoji('top-hat', 21, 18, 42), emoji('coat', 70, 50, 68),
];

export const foldingScreen = [
  ['M4 14l31-9v82l-31 9Z', 'M35 5l30 9v82l-30-9Z', 'M65 14l31-9v82l-31 9Z'].map((panel, i) =>
    [shape(panel, i === 1 ? C.sand : C.cream), line(panel, C.wine, 4)]),
  line('M12 78q26-6 38-26t36-22', C.brown, 2.5),
  [[21, 66], [50, 48], [80, 32]].map(([x, y]) => emoji('cherry-blossom', x, y, 22)),
];

export const piano = [
  bothSides(box(7, 62, 8, 34, 2, C.ink)), block(9, 12, 82, 76, 3, C.slate), block(5, 8, 90, 8, 3, C.ink),
  box(35, 22, 30, 22, 1, C.cream), line('M40 29h20M40 36h20', C.slate, 1.8), block(2, 48, 96, 21, 3, C.ink),
  box(7, 51, 86, 14, 1, C.white), [0, 1, 3, 4, 5, 7, 8].map((i) => box(13 + 8.6 * i, 51, 5, 9, 0, C.ink)),
  bothSides(box(41, 84, 6, 7, 2, C.gold)),
];

const brickCourse = (y, firstJoint) =>
  [line(`M9 ${y}h82`, C.sand, 1.3), times(4, (i) => line(`M${firstJoint + 20 * i} ${y}v11`, C.sand, 1.3))];
export const fireplace = [
  solid(box(9, 20, 82, 76, 0, C.clay), times(6, (i) => brickCourse(32 + 11 * i, 19 + (i % 2) * 8))),
  shape('M25 96V62a25 22 0 0 1 50 0v34Z', C.ink), emoji('fire', 50, 71, 42), block(2, 12, 96, 11, 3, C.brown),
  block(3, 90, 94, 7, 2, C.steel),
];

export const grandfatherClock = [
  block(34, 36, 32, 52, 1, C.wood), block(28, 84, 44, 13, 2, C.brown), body('M27 42V22a23 22 0 0 1 46 0v20Z', C.brown),
  disc(50, 22, 16, C.cream), line('M50 11v11l8 5', C.ink, 2.6), box(40, 46, 20, 35, 4, C.ink),
  line('M50 47l2 22', C.gold, 2.5), ball(52, 72, 6.5, C.yellow),
];

export const fridge = [
  block(23, 2, 54, 33, 8, C.teal), block(23, 36, 54, 60, 8, C.teal), line('M32 16v11M32 44v20', C.white, 4),
  placed(52, 48, 1, box(0, 0, 16, 19, 1, C.cream), disc(8, 0, 3, C.red)), disc(62, 18, 4, C.yellow),
];

export const cooker = [
  block(22, 10, 32, 19, 5, C.red), line('M17 15h42M35 7h6', C.wine, 4), block(12, 30, 76, 66, 5, C.white),
  box(14, 28, 72, 5, 2, C.ink), times(4, (i) => disc(26 + 16 * i, 42, 4.2, C.slate)),
  block(20, 53, 60, 35, 4, C.ink), box(27, 64, 46, 18, 3, C.orange), line('M29 58h42', C.silver, 3),
];

export const washingMachine = [
  block(12, 6, 76, 90, 7, C.white), line('M14 26h71', C.silver, 2), box(20, 13, 22, 7, 2, C.blue),
  disc(74, 16, 5, C.slate),
  ball(50, 60, 28, C.steel), solid(disc(50, 60, 21, C.sky), shape('M26 60q12-9 24 0t24 0v24H26Z', C.blue)),
  disc(43, 69, 3, C.white), disc(56, 72, 2, C.white),
];
