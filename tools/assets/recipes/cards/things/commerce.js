// The subjects of shops, money and delivery that no icon set has.
import {
  C, ball, block, body, bothSides, box, dark, disc, emoji, gleam, letters, light, line, oval, placed, ring, shape,
  solid, star, times, turned,
} from './kit.js';

const awning = (y, colour) =>
  times(6, (i) =>
    shape(`M${11 + 13 * i} ${y}h13L${18 + 16 * i} ${y + 20}a8 8 0 0 1-16 0Z`, i % 2 ? C.white : colour));
const coin = (x, y, radius) =>
  [ball(x, y, radius, C.yellow), letters('$', x, y + radius * 0.5, radius * 1.45, dark(C.gold))];
const carton = (x, y, width, height) =>
  [block(x, y, width, height, 2, C.wood), box(x + width * 0.4, y, width * 0.2, height * 0.42, 0, C.cream)];
const keys = (x, y, columns, rows, step, fill) =>
  times(columns * rows, (i) =>
    box(x + step * (i % columns), y + step * 0.8 * Math.floor(i / columns), step * 0.75, step * 0.56, 2, fill));
const wheel = (x, y, radius) => [disc(x, y, radius, C.ink), disc(x, y, radius * 0.45, C.silver)];
const bars = (x, y, height, scale) =>
  placed(x, y, 1, [[0, 4], [6, 2], [11, 6], [20, 2], [24, 3], [31, 6], [39, 2], [44, 4], [51, 2], [55, 5]].map(
    ([at, width]) => box(at * scale, 0, width * scale, height, 0, C.ink)));

export const shop = [
  block(9, 26, 82, 68, 2, C.cream), block(16, 50, 38, 30, 2, C.sky), gleam('M23 68l12-12M33 72l8-8'),
  block(61, 50, 23, 44, 2, C.blue), disc(66, 73, 2, C.yellow), awning(14, C.red), block(8, 7, 84, 9, 3, C.wine),
  box(4, 91, 92, 6, 2, C.slate),
];

export const marketStall = [
  bothSides(box(11, 20, 5, 60, 0, C.brown)), awning(4, C.green),
  emoji('red-apple', 29, 58, 25), emoji('pineapple', 50, 52, 36), emoji('tangerine', 71, 58, 25),
  solid(box(6, 66, 88, 30, 3, C.wood), line('M6 76h88M6 86h88', C.brown, 1.5)),
];

export const till = [
  box(62, 20, 8, 16, 0, C.slate), block(46, 4, 42, 20, 4, C.ink), letters('9.90', 67, 19.5, 15, C.lime),
  shape('M20 36V14l4 3 4-3 4 3 4-3v22Z', C.white),
  body('M16 32h68l9 40H7Z', C.red), keys(22, 39, 4, 3, 11.5, C.white), box(70, 39, 10, 25, 2, C.yellow),
  block(3, 70, 94, 25, 4, C.slate), box(38, 79, 24, 6, 3, C.silver),
];

export const priceTag = [
  turned(38, body('M50 2l26 24v68q0 6-6 6H30q-6 0-6-6V26Z', C.green), disc(50, 21, 5.5, C.white),
    line('M50 20C34 4 46-10 54-6', C.brown, 2.5), letters('$', 50, 83, 56, C.white)),
];

export const discount = [
  solid(star(50, 50, 50, C.red, { points: 14, waist: 0.82 })), letters('%', 50, 71, 60, C.white),
];

export const barcode = [block(1, 18, 98, 66, 7, C.white), bars(11, 27, 47, 1.3), line('M-2 51h104', C.red, 3.5)];

export const piggyBank = [
  coin(48, 16, 14), line('M12 54c-12 0-10-14-3-10', C.pink, 3),
  solid([
    oval(47, 58, 38, 29, '#ff8fb4'), box(23, 74, 14, 22, 4, '#ff8fb4'), box(56, 74, 14, 22, 4, '#ff8fb4'),
    shape('M60 34q6-12 17-11l-1 20Z', '#ff8fb4'),
  ]),
  block(80, 50, 17, 20, 6, C.pink), disc(71, 51, 3.2, C.ink), line('M37 37h20', C.wine, 3.5), gleam('M18 55q2-9 10-14'),
];

export const wallet = [
  turned(-14, block(20, 10, 58, 40, 2, C.green), disc(49, 26, 8, C.lime)), turned(6, block(42, 18, 40, 30, 3, C.blue)),
  block(5, 32, 86, 60, 10, C.brown), line('M14 41h68M14 83h68', C.sand, 1.5),
  block(62, 50, 35, 24, 10, C.wood), ball(75, 62, 5.5, C.yellow),
];

export const safe = [
  bothSides(box(15, 86, 15, 11, 3, C.ink)), block(6, 4, 88, 86, 9, C.slate), block(15, 13, 69, 67, 5, C.steel),
  box(11, 23, 8, 13, 2, C.gold), box(11, 57, 8, 13, 2, C.gold),
  placed(0, -4, 1, times(3, (i) => turned(60 * i, line('M50 27v46', C.yellow, 5))), ring(50, 50, 16, C.white, 5),
    ball(50, 50, 7, C.yellow)),
];

export const calculator = [
  block(15, 2, 70, 96, 9, C.navy), box(23, 10, 54, 22, 3, '#cdeeb5'), letters('128', 56, 28.5, 20, C.ink),
  keys(23, 42, 3, 4, 14.5, C.white), box(66, 42, 11, 20, 2, C.red), box(66, 65, 11, 20, 2, C.orange),
];

export const cardReader = [
  block(31, 66, 38, 33, 4, C.yellow), box(57, 66, 7, 33, 0, C.brown),
  block(21, 1, 58, 78, 9, C.slate), box(28, 9, 44, 25, 3, C.lime), line('M41 21l7 7 12-13', C.white, 4.5),
  keys(30, 40, 3, 2, 14.5, C.white),
  [C.red, C.yellow, C.green].map((fill, i) => box(30 + 14.5 * i, 63, 11, 8, 2, fill)),
];

export const shoppingBasket = [
  emoji('baguette-bread', 66, 28, 52), emoji('leafy-green', 30, 30, 46), emoji('cheese-wedge', 56, 42, 30),
  body('M8 52h84L82 93H18Z', C.red), times(5, (i) => line(`M${24 + 13 * i} 65L${28 + 11 * i} 84`, C.wine, 5)),
  block(2, 46, 96, 12, 5, C.red),
];

export const coinStacks = [
  [[36, 8], [3, 5], [66, 3]].map(([x, count]) =>
    times(count, (i) => block(x + (i % 2) * 2, 83 - 11 * i, 30, 11, 4, i % 2 ? C.gold : C.yellow))),
  coin(76, 74, 22),
];

export const goldBars = [[2, 56], [51, 56], [26, 26]].map(([x, y]) =>
  placed(x, y, 1, body('M7 8h34l7 24H0Z', C.gold), shape('M12 0h24l5 8H7Z', C.yellow), gleam('M11 14l-3 11')));

export const cashMachine = [
  block(9, 2, 82, 72, 8, C.blue), block(18, 10, 40, 32, 3, C.cream), letters('$', 38, 36, 28, C.navy),
  keys(64, 13, 2, 3, 11.5, C.white), box(20, 52, 60, 10, 4, C.ink),
  block(29, 56, 42, 42, 2, C.green), ring(50, 77, 10, C.cream, 3), line('M36 62v29M64 62v29', C.lime, 2),
];

export const onlineShop = [
  block(10, 14, 80, 62, 5, C.ink), box(15, 24, 70, 47, 1, C.white), emoji('shopping-bags', 50, 53, 36),
  awning(6, C.purple), body('M0 75h100q0 14-12 14H12Q0 89 0 75Z', C.steel),
];

export const parcel = [
  shape('M8 26l42 18v53L8 76Z', C.wood), shape('M92 26L50 44v53l42-21Z', dark(C.wood)),
  shape('M50 6l42 20-42 18L8 26Z', light(C.wood)), shape('M24 18l11-5 42 19v20l-11 5V37Z', C.cream),
  shape('M16 54l22 10v17L16 70Z', C.white), line('M20 62l13 6M20 67l8 4', C.red, 2),
];

export const handTruck = [
  turned(-14, carton(36, 48, 48, 36), carton(36, 18, 34, 30), line('M16 4q15-2 15 12v71h58', C.red, 6)),
  wheel(35, 86, 13),
];

export const forklift = [
  line('M20 54V20h24l12 34', C.ink, 4.5), line('M64 10v62h34', C.slate, 5), carton(68, 38, 29, 31),
  body('M2 56q0-8 8-8h20l6 10h24v24H2Z', C.orange), wheel(18, 82, 12), wheel(50, 82, 12),
];

export const drone = [
  bothSides(line('M50 28H17V16', C.slate, 5), oval(17, 13, 17, 3.5, C.blue), line('M42 34L32 48v10', C.ink, 3.5)),
  block(33, 18, 34, 20, 9, C.red), disc(50, 28, 4.5, C.white), carton(27, 54, 46, 41),
];

export const warehouse = [
  body('M6 36L50 12l44 24v58H6Z', C.steel), line('M3 37L50 11l47 26', C.red, 8), box(19, 44, 62, 50, 0, C.ink),
  box(19, 44, 62, 10, 0, C.silver), carton(25, 76, 24, 18), carton(51, 76, 24, 18), carton(38, 58, 24, 18),
];

export const cargoShip = [
  block(8, 26, 18, 38, 2, C.white), box(11, 32, 12, 5, 1, C.navy), box(12, 16, 8, 10, 0, C.red),
  [C.red, C.green, C.yellow, C.orange, C.purple].map((fill, i) =>
    block(i < 3 ? 29 + 21 * i : 21 * i - 25, i < 3 ? 46 : 30, 20, 16, 1, fill)),
  body('M1 61h98L85 86H9Z', C.navy), line('M-10 88q10-6 20 0t20 0 20 0 20 0 20 0 20 0', C.sky, 8),
];

export const coupon = [
  turned(-14, body('M1 22h98v19a9 9 0 0 0 0 18v19H1V59a9 9 0 0 0 0-18Z', C.purple),
    times(5, (i) => line(`M27 ${28 + 10 * i}v4`, C.white, 2.5)), letters('50%', 60, 61, 30, C.yellow)),
];

export const hanger = [
  line('M43 12a7 7 0 1 1 7 8v6', C.slate, 3.5), line('M14 40l36-15 36 15', C.brown, 5),
  body('M38 31q12 12 24 0l20 7 14 20-15 9-7-8v38H26V59l-7 8-15-9 14-20Z', C.teal,
    line('M26 66h48M26 78h48', C.white, 5)),
  turned(-12, block(62, 70, 17, 26, 3, C.yellow), disc(70.5, 76, 2.2, C.brown)),
];

export const pieChart = [
  body('M46 54V12a42 42 0 1 0 30 72Z', C.blue), body('M46 54h42a42 42 0 0 1-12 30Z', C.yellow),
  body('M53 47V3a44 44 0 0 1 44 44Z', C.red),
];

export const guarantee = [
  bothSides(shape('M30 56L16 90l15-3 8 12 13-36Z', C.blue)),
  solid(star(50, 39, 38, C.gold, { points: 16, waist: 0.88 })),
  disc(50, 39, 25, C.cream), line('M37 40l9 9 17-19', C.green, 7),
];

export const gavel = [
  block(4, 82, 54, 14, 5, C.brown),
  turned(-42, block(46, 36, 11, 72, 5, C.wood), solid(box(24, 14, 54, 28, 6, C.brown), box(43, 10, 16, 36, 0, C.gold))),
];

export const shoppingCart = [
  carton(32, 8, 28, 28), ball(74, 24, 13, C.lime),
  line('M3 14h12l15 60h56', C.slate, 6), line('M3 14h9', C.ink, 8),
  body('M19 28h78l-9 36H28Z', C.red, line('M40 36l2 20M57 36v20M75 36l-2 20', C.cream, 5)),
  wheel(37, 87, 10), wheel(79, 87, 10),
];
