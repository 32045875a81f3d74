// Social life online. The first world a player meets, so every card has a bright field of its own.
import { padded } from '../../lib/svg.js';
import {
  C, ball, block, body, bothSides, box, dark, disc, emoji, faint, family, gleam, heart, letters, light, line, oval,
  placed, ring, shape, solid, sparkle, star, times, turned, within,
} from './things/kit.js';

const badge = (x, y, count) =>
  [disc(x, y, 16, C.white), ball(x, y, 13.5, C.red), letters(count, x, y + 7, 19, C.white)];

const chat = [
  solid([box(36, 42, 62, 42, 16, C.green), shape('M70 80l20 17-3-22Z', C.green)]),
  line('M54 67h30M64 75h16', C.white, 4),
  solid([box(2, 6, 72, 50, 19, C.blue), shape('M14 50l-4 22 26-19Z', C.blue)]),
  times(3, (i) => disc(20 + 17.5 * i, 30, 6, C.white)),
];

const like = [emoji('thumbs-up', 50, 52, 92), line('M17 23l-8-6M28 13l-3-8M74 18l7-8', C.white, 4.5)];

const love = [
  solid([box(4, 10, 92, 68, 20, '#f5335f'), shape('M35 74l15 22 15-22Z', '#f5335f')]),
  heart(50, 44, 50, C.white),
  gleam('M12 32q1-13 13-14'),
];

const share = [
  line('M75 20L23 50l52 30', C.white, 9),
  ball(23, 50, 20, C.pink), ball(75, 20, 18, C.yellow), ball(75, 80, 18, C.blue),
  gleam('M11 47q2-8 9-10M64 17q2-6 8-8M64 77q2-6 8-8'),
];

const camera = [
  block(12, 17, 16, 12, 3, C.yellow),
  solid([box(2, 25, 96, 64, 13, C.red), shape('M32 27l7-14h24l7 14Z', C.red)], box(0, 43, 100, 30, 0, C.ink)),
  ball(51, 57, 27, C.white), disc(51, 57, 20, C.navy), ball(51, 57, 13, C.blue), disc(45, 51, 4.5, C.white),
  box(79, 31, 12, 7, 2, C.cream), sparkle(87, 16, 15),
];

const selfie = [
  turned(
    -9,
    block(21, 1, 58, 98, 11, C.ink),
    within(box(26, 9, 48, 76, 5, C.sky), box(26, 9, 48, 76, 0, C.sky), oval(50, 88, 25, 22, C.pink),
      emoji('girl-medium-skin-tone', 50, 45, 54)),
    disc(50, 91.5, 3.5, C.white),
  ),
  heart(89, 24, 20, C.red), heart(10, 72, 15, C.red),
];

const mail = [
  solid(box(3, 24, 90, 64, 8, C.white), line('M4 88l34-34M92 88L58 54', C.silver, 2.5)),
  body('M6 26q2-2 5-2h74q3 0 5 2L53 62q-5 4-10 0Z', C.yellow),
  badge(83, 22, 1),
];

const notification = [turned(14, emoji('bell', 48, 52, 88)), line('M4 44q1-16 12-26', C.white, 4), badge(81, 22, 3)];

const hashtag = [
  solid([
    shape('M33 6h16L35 94H19Z', C.purple), shape('M66 6h16L68 94H52Z', C.purple),
    box(11, 27, 84, 15, 6, C.purple), box(5, 59, 84, 15, 6, C.purple),
  ]),
];

const AT = 'M67 33v24c0 17 23 13 23-7a40 40 0 1 0-21 35M67 50a17 17 0 1 0 0 .1';
const mention = [
  placed(1.2, 1.2, 1, line(AT, dark(C.red), 12)), line(AT, C.red, 10.5), gleam('M13 37q6-17 23-24', 2.5),
];

const checkIn = [
  solid(shape('M16 62h68l14 34H2Z', C.lime), line('M4 84l88-12M62 60l12 38', C.white, 5)),
  body('M50 84C36 66 22 52 22 31a28 28 0 0 1 56 0c0 21-14 35-28 53Z', C.red),
  disc(50, 31, 11.5, C.white), gleam('M29 28q2-13 13-17'),
];

const video = [
  solid(box(2, 12, 96, 76, 11, C.navy)),
  ball(50, 42, 23, C.orange), shape('M43 30l20 12-20 12Z', C.white),
  line('M14 75h72', C.steel, 4.5), line('M14 75h42', C.yellow, 4.5), disc(56, 75, 5.5, C.white),
];

const wifi = [
  line('M7 36a62 62 0 0 1 86 0', C.white, 12.5), line('M21 52a42 42 0 0 1 58 0', C.white, 12.5),
  line('M36 67a21 21 0 0 1 28 0', C.white, 12.5), ball(50, 85, 10, C.yellow),
];

const friend = (face, x, y, shirt) =>
  placed(x, y, 1, body('M-25 84V44c0-30 50-30 50 0v40Z', shirt), emoji(face, 0, 0, 52));
const friends = [
  friend('man-dark-skin-tone', 20, 30, C.green), friend('woman-light-skin-tone-red-hair', 80, 30, '#4a1fe0'),
  friend('child-medium-skin-tone', 50, 60, C.red),
];

const search = [
  turned(-45, box(44, 66, 12, 16, 0, C.navy), block(41, 76, 18, 36, 7, C.red)),
  ball(40, 40, 37, C.navy), ball(40, 40, 28, '#c9f0ff'), line('M21 38q2-15 17-17', C.white, 5.5),
];

const favourite = [emoji('star', 50, 49, 98), sparkle(88, 14, 10), sparkle(10, 68, 8)];

const podcast = [
  line('M25 46c0 38 50 38 50 0M50 76v16M33 93h34', C.ink, 6.5),
  solid(box(33, 3, 34, 62, 17, C.red), box(30, 0, 40, 38, 0, C.silver), line('M33 16h11M33 23h11M33 30h11', C.slate, 3),
    line('M56 16h11M56 23h11M56 30h11', C.slate, 3)),
  bothSides(line('M20 14q-6 10 0 20M9 8q-9 16 0 32', C.white, 4.5)),
];

const music = [
  line('M13 62V48a37 40 0 0 1 74 0v14', C.ink, 9), gleam('M19 27q8-14 22-18', 2),
  bothSides(box(2, 56, 18, 32, 9, C.ink)), block(13, 50, 17, 44, 8, C.pink), block(70, 50, 17, 44, 8, C.pink),
  line('M46 66V42l15-4v24', C.white, 4), disc(42, 66, 6, C.white), disc(57, 62, 6, C.white),
];

const gaming = [
  body('M28 22h44c18 0 24 22 27 48 1 16-14 20-22 8l-8-10H31l-8 10c-8 12-23 8-22-8 3-26 9-48 27-48Z', C.white),
  line('M26 35v20M16 45h20', C.ink, 7.5), line('M46 36h7', C.steel, 4),
  disc(73, 35, 5, C.gold), disc(63, 45, 5, C.blue), disc(83, 45, 5, C.red), disc(73, 55, 5, C.green),
];

const send = [
  line('M4 94q10 0 15-7M25 80l3-5', C.white, 3.5),
  shape('M96 6L30 56l8 28 18-18Z', dark(C.orange)), shape('M96 6L2 42l28 15Z', light(C.yellow)),
  shape('M96 6L44 62l34 22Z', C.yellow),
];

const snapshot = (sky, ...view) =>
  [block(16, 12, 68, 78, 4, C.white), within(box(22, 18, 55, 53, 2, sky), box(0, 0, 99, 99, 0, sky), view)];
const photos = [
  placed(-7, -3, 1, turned(-15, snapshot(C.pink))),
  placed(7, 2, 1, turned(9, snapshot(C.sky, disc(64, 31, 7, C.yellow), shape('M42 72l22-26 22 26Z', C.pine),
    shape('M12 72l28-36 28 36Z', C.green)))),
];

const worldWide = [
  emoji('globe-showing-americas', 50, 50, 88),
  line('M14 26Q56 8 88 44 66 84 26 84 2 60 14 26', C.white, 2.5),
  [[14, 26, C.red], [88, 44, C.yellow], [26, 84, C.pink]].map(([x, y, fill]) =>
    [disc(x, y, 10, C.white), disc(x, y, 7, fill)]),
];

const password = [
  line('M29 46V30a21 22 0 0 1 42 0v16', C.slate, 11), gleam('M29 28q2-15 15-19', 2.5),
  block(12, 41, 76, 56, 11, C.yellow), box(20, 57, 59, 23, 11.5, C.ink),
  times(3, (i) => star(33 + 16.5 * i, 69, 7, C.white, { points: 6 })),
];

const upload = [
  solid([disc(22, 54, 21, C.white), disc(48, 36, 28, C.white), disc(77, 52, 23, C.white),
    box(22, 50, 55, 25, 0, C.white)]),
  body('M50 36l24 27H60v32H40V63H26Z', C.green),
];

/** A halo behind the subject, and confetti in the corners. */
const halo = [
  faint(0.14, times(6, (i) => turned(30 * i, shape('M40-40h20L40 140h20Z', C.white)))),
  faint(0.24, disc(50, 50, 47, C.white)),
  faint(0.8, sparkle(-1, 4, 5), disc(102, 96, 2.5, C.white), ring(0, 97, 2.6, C.white, 1.5),
    disc(103, 3, 1.8, C.white)),
];

export default family(
  (n) => `social/social${padded(n)}`,
  [
    [chat, '#ffd95e'], [like, '#4f9cf5'], [love, '#ffc2d4'], [share, '#2fc7b2'], [camera, '#6fd6ec'],
    [selfie, '#ffc46b'], [mail, '#6f7ff2'], [notification, '#a574ee'], [hashtag, '#b9ec72'], [mention, '#c9f2f7'],
    [checkIn, '#b5c8ff'], [video, '#9fe8d2'], [wifi, '#2f7de0'], [friends, '#ffe07a'], [search, '#ffb454'],
    [favourite, '#5a4cc4'], [podcast, '#55cf96'], [music, '#4cc6ee'], [gaming, '#f2605c'],
    ['face-with-tears-of-joy', '#f272c0'], [send, '#12a3a0'], [photos, '#ff8a4c'], [worldWide, '#d5b8ff'],
    [password, '#ff8f8f'], [upload, '#58b7ff'],
  ].map((entry) => [...entry, halo]),
);
