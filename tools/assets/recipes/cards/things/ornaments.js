// Lamps, plants and the smaller things of a home.
import {
  C, ball, block, body, bothSides, box, dark, disc, emoji, faint, gleam, heart, light, line, oval, placed, ring,
  shape, solid, sparkle, star, times, turned,
} from './kit.js';

const beam = (outline) => faint(0.6, shape(outline, '#fff7b8'));
const flame = (x, y) =>
  placed(x, y, 1, shape('M0-15C9-4 6 2 0 2S-9-4 0-15Z', C.orange), oval(0, -2, 2.2, 3.6, C.yellow));
const candle = (x, y, height) => [box(x - 4, y - height, 8, height, 1.5, C.white), flame(x, y - height - 2)];
const pot = (fill) => [body('M31 70h38l-5 26H36Z', fill), block(27, 64, 46, 10, 3, fill)];

export const tableLamp = [
  box(47, 44, 6, 14, 0, C.gold), solid(oval(50, 74, 20, 21, C.blue)), gleam('M37 72q1-8 7-11'),
  block(35, 90, 30, 6, 2, C.gold),
  body('M32 4h36l18 44H14Z', C.yellow, box(10, 41, 80, 7, 0, C.orange)),
];

export const floorLamp = [
  line('M50 36v52', C.ink, 4), bothSides(line('M50 46L30 95', C.brown, 5)), line('M64 36v14', C.gold, 2),
  disc(64, 52, 3, C.gold), body('M29 2h42l5 36H24Z', C.pink, line('M24 14h52M22 26h56', C.cream, 4)),
];

export const deskLamp = [
  beam('M56 50l32-22 22 62H62Z'), line('M30 88L12 52l34-32', C.slate, 5.5), disc(12, 52, 5.5, C.red),
  body('M8 96a23 14 0 0 1 46 0Z', C.red), disc(72, 41, 9, C.white),
  body('M42 14l14-9 8 10q20-2 28 13L54 54q-9-15-3-29Z', C.red),
];

export const pendantLamp = [
  beam('M16 58h68l22 50H-6Z'), line('M50-8v30', C.ink, 3), block(42, 14, 16, 12, 3, C.gold), disc(50, 61, 12, C.yellow),
  body('M10 60a40 37 0 0 1 80 0Z', C.pine), gleam('M22 48q5-13 18-17'),
];

export const chandelier = [
  line('M50-8v78', C.gold, 5),
  bothSides(line('M50 60C40 84 8 80 9 52M50 54c-6 14-21 12-20-10', C.gold, 4.5), candle(9, 50, 15), candle(30, 42, 15),
    line('M2 51h14M23 43h14', C.yellow, 4), shape('M24 78l5 8-5 9-5-9Z', C.sky)),
  ball(50, 62, 9, C.yellow), ball(50, 16, 6, C.yellow), shape('M50 72l7 12-7 14-7-14Z', C.sky),
];

export const lavaLamp = [
  body('M41 14h18l13 52H28Z', C.purple, oval(50, 64, 17, 8, C.orange), oval(54, 44, 7, 9, C.orange),
    disc(47, 26, 4.5, C.yellow)),
  body('M44 1h12l3 14H41Z', C.steel), body('M28 66h44L60 82l12 14H28l12-14Z', C.steel),
];

export const lantern = [
  ring(50, 12, 9, C.ink, 3.5), box(28, 36, 44, 50, 0, light(C.yellow)), disc(50, 56, 15, C.yellow), candle(50, 86, 20),
  bothSides(line('M27 36v50', C.ink, 5)), body('M40 18h20l20 20H20Z', C.slate), block(20, 85, 60, 11, 3, C.slate),
];

export const candelabra = [
  bothSides(line('M20 46c0 26 30 22 30 22', C.gold, 5.5), candle(20, 46, 22), line('M12 47h16', C.yellow, 5)),
  line('M50 40v50', C.gold, 6), candle(50, 40, 22), line('M42 41h16', C.yellow, 5), ball(50, 70, 7, C.yellow),
  body('M30 96a20 12 0 0 1 40 0Z', C.gold),
];

export const tulips = [
  line('M50 60V22M48 60L26 30M52 60l22-30', C.green, 3.5), bothSides(shape('M46 60Q22 58 16 44q22 0 30 16Z', C.green)),
  [[24, 26, C.yellow], [76, 26, C.pink], [50, 16, C.red]].map(([x, y, fill]) =>
    placed(x, y, 1, body('M-11-13l6 6 5-8 5 8 6-6C16 16-16 16-11-13Z', fill))),
  body('M38 54h24l-3 9c18 10 14 26 4 33H37c-10-7-14-23 4-33Z', C.blue, line('M28 79h44', C.white, 4)),
];

export const cactus = [
  line('M50 50H34q-8 0-8-8V28M50 42h16q8 0 8-8V20', C.green, 13), block(39, 8, 22, 62, 11, C.green),
  line('M47 18v42M54 18v42M26 28v13M74 20v13', C.lime, 1.6), emoji('cherry-blossom', 56, 9, 17), pot(C.clay),
];

export const bonsai = [
  line('M52 82c-22-18 14-22-2-50M50 58q12-2 24-10M48 52L26 44', C.brown, 8),
  [[50, 22], [22, 42], [78, 44]].map(([x, y]) =>
    solid([oval(x, y + 2, 21, 9, C.green), disc(x - 6, y - 5, 9, C.green), disc(x + 7, y - 4, 9, C.green)])),
  bothSides(box(26, 91, 9, 5, 1, C.ink)), body('M14 79h72l-7 14H21Z', C.navy),
];

export const hangingPlant = [
  line('M50-6L27 44M50-6l23 50M50-6v50', C.brown, 2),
  body('M24 42h52c0 38-52 38-52 0Z', C.white, line('M24 56h52', C.orange, 4)),
  [[20, 5], [34, 2], [50, 1], [66, 3], [81, 6]].map(([x, count]) =>
    times(count, (i) => heart(x + (i % 2 ? -5 : 1), 38 + 10.5 * i, 17, i % 2 ? C.pine : C.green))),
];

export const fishbowl = [
  body('M26 16h48c36 26 24 68-4 80H30C2 84-10 42 26 16Z', '#e4f6ff', box(0, 34, 100, 70, 0, '#4fb9f2'),
    box(0, 86, 100, 12, 0, C.sand),
    line('M74 88q-7-10 0-18t0-16', C.green, 4.5)),
  emoji('tropical-fish', 44, 60, 44), block(22, 11, 56, 8, 4, C.white), gleam('M13 54q0-10 5-18'),
];

export const birdcage = [
  ring(50, 5, 5.5, C.brown, 4), shape('M12 88V48C12 0 88 0 88 48v40Z', C.navy),
  bothSides(line('M50 12C36 18 30 32 30 48v40', C.wood, 3)), line('M50 12v76M13 42h74', C.wood, 3),
  emoji('baby-chick', 50, 58, 56), line('M12 88V48C12 0 88 0 88 48v40', C.gold, 5.5), block(6, 84, 88, 13, 4, C.gold),
];

export const wallClock = [
  ball(50, 47, 44, C.red), disc(50, 47, 35, C.white),
  placed(0, -3, 1, times(12, (i) => turned(30 * i, line(`M50 19v${i % 3 ? 2 : 5}`, C.slate, 2.5)))),
  line('M36 36l14 11 19-16', C.ink, 4.5), disc(50, 47, 4, C.red),
];

export const cuckooClock = [
  line('M40 66v14M60 66v20', C.slate, 2), solid(oval(40, 85, 4.5, 9, C.gold)), solid(oval(60, 90, 4.5, 9, C.gold)),
  body('M22 30L50 8l28 22v42H22Z', C.wood), line('M12 35L50 5l38 30', C.pine, 8),
  disc(50, 26, 8, C.ink), emoji('bird', 48, 25, 22), disc(50, 52, 15, C.cream), line('M50 42v10h8', C.ink, 2.6),
];

export const curtains = [
  block(16, 12, 68, 70, 2, C.white), box(21, 17, 58, 59, 0, C.sky), disc(60, 30, 7, C.yellow),
  line('M50 16v60M20 47h60', C.white, 3.5),
  bothSides(body('M5 8h38Q40 44 20 60q7 14 6 32H5Z', C.wine, line('M17 10q1 28-5 46M30 10q-2 28-14 46', C.red, 2.5)),
    line('M5 60h15', C.yellow, 5)),
  line('M1 7h98', C.gold, 5),
];

export const rug = [
  times(9, (i) => line(`M-2 ${26 + 6 * i}h104`, C.white, 2.8)), block(6, 20, 88, 60, 2, C.wine),
  line('M13 27h74v46H13Z', C.gold, 3), shape('M50 30l27 20-27 20-27-20Z', C.navy),
  star(50, 50, 13, C.cream, { points: 8 }), bothSides(sparkle(22, 36, 5, C.cream), sparkle(22, 64, 5, C.cream)),
];

export const cushion = [
  body('M10 12q40 10 80 0-10 39 0 78-40-10-80 0 10-39 0-78Z', C.orange,
    times(8, (i) => turned(45 * i, oval(50, 33, 5.5, 10, C.cream)))),
  ball(50, 50, 7, C.wine), bothSides(disc(9, 11, 6, C.wine), disc(9, 91, 6, C.wine)),
];

export const fan = [
  box(45, 66, 10, 24, 0, C.steel), body('M26 96a24 12 0 0 1 48 0Z', C.navy), disc(50, 39, 36, C.white),
  placed(0, -11, 1, times(4, (i) => turned(90 * i, body('M50 50C26 30 44 12 60 21q8 12-10 29Z', C.blue)))),
  ring(50, 39, 36, C.navy, 3.5), ball(50, 39, 7, C.yellow),
];

export const gramophone = [
  line('M58 44c26 6 24 22 12 26', C.gold, 7), body('M38 3q12 30 34 38l-6 12Q40 44 12 52Z', C.gold),
  turned(28, solid(oval(18, 42, 14, 29, C.yellow)), oval(19, 42, 7, 16, dark(C.gold))),
  oval(46, 70, 27, 4, C.ink), block(18, 73, 64, 23, 3, C.brown), line('M82 84h9v-7h5', C.slate, 3),
  box(40, 81, 20, 6, 2, C.gold),
];

export const globe = [
  line('M68 8C104 36 76 90 28 68M52 74v16', C.gold, 5), emoji('globe-showing-europe-africa', 48, 38, 66),
  body('M28 96a24 11 0 0 1 48 0Z', C.brown),
];

export const nestingDoll = [
  body('M50 0c17 0 25 13 25 27 0 9 9 18 9 38q0 20-12 31H28Q16 85 16 65c0-20 9-29 9-38C25 13 33 0 50 0Z', C.red,
    shape('M10 0h80v44Q66 56 50 48 34 56 10 44Z', C.navy), oval(50, 74, 21, 19, C.cream)),
  emoji('hibiscus', 50, 74, 30), bothSides(shape('M50 47L37 58l-3-10Z', C.yellow)),
  disc(50, 26, 17, C.cream), bothSides(shape('M50 9a17 17 0 0 0-17 17q14-3 17-12Z', C.gold)),
  bothSides(disc(43.5, 27, 2.3, C.ink), disc(39.5, 33, 3.4, light(C.pink))), line('M46 35q4 4 8 0', C.wine, 2.4),
];
