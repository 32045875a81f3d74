// Para sports: a pictogram of each.
import { dot, line, moved, shape } from '../../lib/paint.js';
import { padded } from '../../lib/svg.js';
import { BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, WOOD, YELLOW } from './athlete.js';
import { DARK, FAIR, TAN, athlete, fencer, rider, ring, robed, swimmer } from './athlete.js';
import { BOARDS, DUSK, GRASS, LEMON, LILAC, MAT, MINT, PEACH, ROAD, ROSE, SKY } from './athlete-gear.js';
import * as gear from './athlete-gear.js';

const { ball, ground, plainBall, spray, water, wheel } = gear;

/** An athlete in a wheelchair of colour `frame`, the hip at (x, 43). `upper` is "shoulder | near arm | far arm". */
function seated(x, upper, { frame, guard, ...look }) {
  const pose = `${upper.replace('|', `${x},43 |`)} | ${x + 13},44 ${x + 15},57`;
  return athlete(pose, { trousers: '#46527d', ...look }) + gear.wheelchair(x, frame, guard);
}

const SPORTS = {
  wheelchairRacing: [
    LEMON,
    gear.lanes(),
    wheel(66, 58, 7.5),
    line('M24,48 60,47 66,58', RED, 2.6),
    athlete('39,28 23,39 | 28,23 22,32 | | 37,45 27,51', { ...DARK, shirt: GREEN, helmet: YELLOW, head: [49, 25] }),
    wheel(23, 53, 13, { tyre: 2.4 }),
    ring(23, 53, 7, RED, 1.6),
  ],
  bladeSprint: [
    SKY,
    gear.lanes(),
    line('M50,42 51,50 C43,56 46,62 56,60 M29,50 23,54 C14,50 11,58 17,66', INK, 2.8),
    athlete('45,22 37,39 | 34,23 27,31 | 53,30 61,22 | 50,42 | 29,50', { ...FAIR, shirt: RED, ponytail: true }),
  ],
  basketball: [
    LILAC,
    ground(BOARDS),
    gear.hoop(),
    seated(27, '28,27 | 38,25 43,17 | 37,21 41,15', { ...DARK, shirt: PURPLE, frame: ORANGE, head: [26, 17.5] }),
    ball('basketball', 48, 12, 14),
  ],
  tennis: [
    LEMON,
    ground(GRASS, 58),
    gear.racket('48,28 66,11', RED),
    seated(27, '29,26 | 39,32 48,28 | 19,29 13,36', { ...TAN, shirt: PINK, frame: BLUE, ponytail: true }),
    plainBall(67, 37, 4.2, '#b5dc1e'),
  ],
  fencing: [
    DUSK,
    ground('#4d66a8'),
    seated(22, '30,28 | 40,29 50,27 | 20,25 15,17', { ...fencer(FAIR), frame: YELLOW }),
    gear.sword('50,27 76,17'),
  ],
  rugby: [
    MINT,
    ground(MAT),
    shape('M61,66 67,46 73,66', ORANGE),
    line('M65.4,55 h3.2', WHITE, 2),
    seated(28, '34,26 | 38,36 47,33 | 44,25 50,20', { ...FAIR, shirt: BLUE, frame: INK, guard: RED, size: 1.1 }),
    line('M40,60 h12 v5 H42', STEEL, 2.2),
    ball('volleyball', 54, 27, 15),
  ],
  archery: [
    PEACH,
    ground(GRASS),
    gear.target(66, 54, 9.5),
    seated(26, '26,27 | 14,24 27,25 | 38,27 50,26', { ...TAN, shirt: GREEN, frame: RED }),
    gear.bow('27,25 51,25', BLUE),
  ],
  boccia: [
    ROSE,
    ground('#77c4b4', 57),
    seated(21, '24,26 | 33,33 43,31 |', { ...FAIR, shirt: ORANGE, frame: PURPLE }),
    plainBall(51, 26, 4.8, RED),
    plainBall(54, 64, 4.8, BLUE),
    plainBall(63, 58, 3.6, WHITE),
    plainBall(70, 65, 4.8, RED),
  ],
  tableTennis: [
    LEMON,
    ground('#c9605a', 64),
    gear.table(44),
    gear.bat('43,31 50,24', RED),
    seated(21, '24,26 | 33,34 43,31 |', { ...DARK, shirt: BLUE, frame: GREEN }),
    plainBall(64, 27, 2.8, ORANGE),
  ],
  shooting: [
    LILAC,
    ground(ROAD),
    gear.target(63, 46, 11),
    seated(22, '22,26 | 27,35 35,27 | 35,33 44,25', { ...FAIR, shirt: RED, sleeves: RED, cap: INK, frame: BLUE }),
    gear.rifle('24,24 70,22'),
  ],
  handcycling: [
    MINT,
    shape('M0,44 Q20,18 42,38 Q60,22 80,36 V75 H0', '#9bd6a6'),
    ground(ROAD, 58),
    line('M9,50 V12', INK, 1),
    shape('M9,11 21,15 9,20', ORANGE),
    wheel(62, 53, 11),
    line('M16,53 30,57 46,55 62,53 47,33', RED, 2.6),
    athlete('23,37 34,50 | 35,37 45,31 | | 48,49 61,50', { ...TAN, shirt: YELLOW, helmet: BLUE, head: [21, 27] }),
    wheel(17, 55, 10),
  ],
  tandem: [
    PEACH,
    ground(BOARDS, 60),
    wheel(14, 56, 9.5, { fill: '#46527d' }),
    wheel(66, 56, 9.5),
    line('M14,56 H48 L62,42 H21 L26,56 M43,42 48,56 M66,56 60,36 h4 M14,56 21,42', RED, 2.2),
    athlete('30,25 20,37 | 34,33 40,37 | | 30,44 27,54', { ...DARK, shirt: BLUE, helmet: YELLOW, size: 0.8 }),
    athlete('53,25 42,37 | 56,33 63,36 | | 52,44 49,54', { ...FAIR, shirt: BLUE, helmet: YELLOW, size: 0.8 }),
  ],
  blindFootball: [
    SKY,
    ground(GRASS, 54),
    athlete('36,24 30,41 | 25,27 19,35 | 45,31 54,31 | 42,49 48,60 | 25,53 15,62', {
      ...TAN,
      shirt: YELLOW,
      shorts: BLUE,
      eyeshade: RED,
      size: 1.1,
    }),
    ball('soccer-ball', 63, 60, 17),
    line('M62,47 q7,-1 11,5 M63,43 q8,-1 13,5', INK, 1),
  ],
  goalball: [
    LEMON,
    gear.net(6, 18, 72, 32, STEEL),
    ground(BOARDS, 54),
    athlete('47,47 30,55 | 57,48 68,46 | 54,38 63,32 | 18,54 7,49 | 19,60 7,60', {
      ...FAIR,
      shirt: RED,
      sleeves: RED,
      trousers: INK,
      eyeshade: INK,
      head: [47, 37],
    }),
    plainBall(65, 61, 8, BLUE),
  ],
  judo: [
    '#f2a99b',
    ground(YELLOW),
    athlete('53,25 59,42 | 45,35 33,33 | | 53,53 54,65 | 65,53 71,64', { ...robed(DARK, BLUE), belt: INK, facing: -1 }),
    athlete('27,25 22,42 | 38,27 49,25 | | 34,51 45,61 | 19,54 13,65', { ...robed(FAIR, WHITE), belt: INK }),
  ],
  powerlifting: [
    ROSE,
    ground(MAT, 64),
    line('M14,56 V68 M66,56 V68', INK, 2.6),
    line('M8,54 H72', RED, 4.5),
    athlete('27,47 45,47 | 25,36 27,25 | 38,37 44,23 | 58,48 | 57,46', { ...DARK, shirt: GREEN, size: 1.15 }),
    moved('translate(4 3) rotate(-8 30 22) scale(.8 1)', gear.barbell(21)),
  ],
  sittingVolleyball: [
    PEACH,
    ground(MAT, 58),
    gear.net(60, 36, 20, 16),
    athlete('23,40 22,59 | 33,34 38,24 | 30,31 33,22 | 36,58 49,62 | 35,55', {
      ...TAN,
      shirt: PURPLE,
      ponytail: true,
      head: [19, 30],
      size: 1.1,
    }),
    ball('volleyball', 45, 15, 17),
  ],
  swimming: [
    MINT,
    athlete('44,40 24,45 | 46,25 56,14 | 35,49 | 11,44 0,40', {
      ...swimmer(DARK, YELLOW),
      eyeshade: BLUE,
      head: [56, 37],
      size: 1.25,
    }),
    water(45),
    gear.laneRope(64),
    spray('9,33 14,29 19,34 69,36'),
  ],
  canoe: [
    LILAC,
    athlete('35,32 33,50 | 43,39 51,37 | 35,22 40,16', { ...FAIR, shirt: ORANGE, head: [32, 22] }),
    gear.hull(49, GREEN),
    water(56),
    gear.paddle('45,26 63,61', RED),
    gear.paddle('45,26 34,4', RED),
  ],
  dressage: [
    SKY,
    ground(GRASS),
    gear.horse('56,50 58,60 | 45,56 43,66 | 19,55 15,65 | 28,55 29,66', '#c4772f', '#fff3d6'),
    athlete('35,19 35,31 | 39,26 45,27 | | 41,38', rider(TAN, INK)),
  ],
  sitSki: [
    '#a9d4f5',
    shape('M0,40 80,68 V75 H0', WHITE),
    line('M68,50 V16', RED, 1.6),
    shape('M68,16 h9 v10 h-9', RED),
    moved(
      'rotate(19 40 50)',
      line('M10,60 H58 q6,0 8,-4', BLUE, 2.6),
      line('M28,49 36,54 30,59', INK, 2.4),
      athlete('31,26 27,42 | 38,34 46,33 | | 41,42', { ...robed(FAIR, RED), trousers: INK, helmet: YELLOW }),
      shape('M20,38 Q20,52 32,51 H55 Q52,42 42,43 H28', YELLOW),
      line('M46,33 52,55 m-4,0 h9', INK, 1.4),
    ),
  ],
  iceHockey: [
    LILAC,
    ground('#f2fbff', 50),
    line('M0,70 80,54', '#f4a3a0', 2),
    line('M13,63 H34 M19,58 v5 M29,58 v5 M16,58 H54', STEEL, 2.2),
    athlete('28,33 22,52 | 38,40 47,39 | 18,35 12,42 | 36,52 49,54', {
      ...robed(TAN, BLUE),
      trousers: INK,
      shoes: INK,
      helmet: RED,
      size: 1.2,
    }),
    line('M45,35 59,62 h7 M13,39 6,60', WOOD, 2.2),
    line('M69,66 h4', INK, 3.6),
  ],
  curling: [
    SKY,
    ground('#f2fbff', 54),
    moved('translate(62 64) scale(1 .36)', ring(0, 0, 17, BLUE, 6), dot(0, 0, 7, RED)),
    line('M38,33 60,50', INK, 1.6),
    seated(20, '24,26 | 31,34 40,35 |', { ...DARK, shirt: GREEN, sleeves: GREEN, frame: RED }),
    ball('curling-stone', 62, 54, 22),
  ],
};

export default Object.values(SPORTS).map((scene, i) => ({
  path: `img/scenes/paralimpiada/modalidade_${padded(i + 1)}.png`,
  svg: gear.pictogram(scene),
}));
