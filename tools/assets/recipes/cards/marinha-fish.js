// The fishes that no icon set has in colour.
import {
  bothSides, dot, dots, drawing, faint, gleam, layers, line, moved, oval, placed, shaded, shape, times,
} from '../../lib/paint.js';
import { INK, eye, ringedEye } from './marinha-parts.js';

const edged = (d, colour, edge = INK, width = 2.2) => layers(shape(d, colour), line(d, edge, width));

export const clownfish = drawing(
  [
    'M30 32Q38 12 54 22L58 30Q72 20 78 44z',
    'M36 70Q42 90 54 80L54 70zM60 68Q74 82 78 58z',
    'M78 46Q98 26 98 52T78 58z',
  ].map((fin) => edged(fin, '#f4690f')),
  shaded(
    'M2 54C4 36 22 27 42 27S72 40 84 45V59C72 64 62 76 40 76S2 68 2 54z',
    '#ff8519',
    ['M24 22Q34 50 22 80H32Q44 50 34 22z', 'M53 22Q57 40 49 51Q57 62 53 80H63Q68 50 63 22z', 'M76 30V70H83V30z']
      .map((band) => edged(band, '#fff')),
  ),
  edged('M36 57Q50 50 48 61T36 61', '#f4690f', INK, 1.6),
  ringedEye(16, 47, 5.2, '#ffd9a0'),
  line('M4 58Q9 62 14 59', '#a83c08', 1.8),
);

export const blueTang = drawing(
  edged('M22 30Q50 2 78 42V58Q52 96 26 70z', '#2f7df0', '#16215c', 2.6),
  shaded(
    'M1 55C8 36 22 23 42 23S70 38 82 46V55C70 64 62 77 42 77S10 68 1 55z',
    '#2462e0',
    shape('M16 40Q44 18 84 44V58Q62 68 42 54Q54 52 44 46Q30 38 16 46z', '#16215c'),
    shape('M42 37Q56 35 63 44Q52 48 42 37', '#3c86f5'),
  ),
  shape('M62 52L98 31Q92 51 98 71z', '#ffd21f'),
  line('M82 40L98 31M82 62L98 71', '#16215c', 2.6),
  shape('M28 57L44 58Q43 68 36 70z', '#ffd21f'),
  ringedEye(18, 45, 4.8),
  line('M4 57Q8 59 12 57', '#16215c', 1.6),
);

export const seahorse = drawing(
  shaded('M60 46L80 38Q88 52 78 64L60 60z', '#ffe08a', line('M62 50L80 45M62 53L83 53M62 57L79 60', '#f0a93a', 1.4)),
  shape('M42 10L44 0L51 6L58 1L60 10L69 9L66 18L74 22L66 28L71 35L63 38z', '#f0781a'),
  line('M56 66C62 82 56 95 44 95C33 95 31 82 40 80C45 79 47 85 43 87', '#f7a521', 6.5),
  shaded(
    'M50 7C62 7 68 18 65 30C63 38 68 46 67 58Q66 70 61 82L53 80C52 72 32 70 31 54C30 42 42 38 45 31' +
      'Q38 30 34 29L19 34Q14 30 16 24L32 19C35 11 42 7 50 7z',
    '#ffb627',
    shape('M47 32C40 50 46 62 56 78H24V38z', '#ffe7a0'),
    line('M36 43L45 45M31 51L45 52M32 60L47 58M40 68L51 65', '#f0a93a', 1.6),
    dots('57,40 60,48 55,53 60,60 58,31', 1.5, '#f0781a'),
  ),
  eye(45, 19, 3.4),
  gleam('M52 12Q58 13 60 19', 2),
);

export const mantaRay = drawing(
  line('M50 68Q48 88 66 97', '#27385c', 2.8),
  bothSides(line('M41 24Q36 14 42 8', '#27385c', 5.5), shape('M50 62L38 64Q38 78 50 75z', '#27385c')),
  shaded(
    'M50 19Q38 18 35 25C20 26 6 40 0 60C14 50 30 56 38 66Q50 76 62 66' +
      'C70 56 86 50 100 60C94 40 80 26 65 25Q62 18 50 19z',
    '#3b5485',
    bothSides(shape('M46 34Q32 29 22 37Q36 37 44 48z', '#e6eefa'), dots('18,45 27,47 35,53', 1.5, '#9fb6dd')),
    line('M50 36V64', '#5673a8', 4),
  ),
  bothSides(ringedEye(40, 26, 3.2)),
);

export const swordfish = drawing(
  placed(
    { x: 49, y: 47, turn: 42, scale: 0.96 },
    shape('M-18-12Q-14-34 4-38Q-2-24 6-18L26-8zM34 0Q42-18 52-23Q46-8 45 0Q46 8 52 22Q42 16 34 0', '#1c3f85'),
    shape('M16 9L26 18L26 5zM-32-5L-67-1L-32 2z', '#1c3f85'),
    shaded(
      'M-38-3C-24-20 12-20 40-2V3C14 18-18 20-38 6L-28 3z',
      '#2d6fc9',
      shape('M-40 4Q0-2 42 1V22H-40z', '#c9dcee'),
      line('M-4-12V-4M4-12V-4M12-10V-3M20-7V-2', '#7fc4f5', 1.8),
      line('M-18-7Q-13 1-18 10', '#1c3f85', 1.4),
    ),
    shape('M-12 6Q-8 22 6 27Q0 16-3 7z', '#1c3f85'),
    ringedEye(-25, -3, 3.6),
  ),
);

export const hammerhead = drawing(
  placed(
    { x: 50, y: 52, turn: -32 },
    shape('M-10-16Q-26-10-35 8Q-20 2-9 2zM10-16Q26-10 35 8Q20 2 9 2zM-6 16L-14 28L0 25zM10 13L21 19L11 23z', '#526a80'),
    shape('M12 36Q28 28 40 32Q28 36 21 42Q18 50 12 54z', '#526a80'),
    shaded(
      'M-27-41Q0-51 27-41Q31-35 26-30Q12-35 9-27C16-8 10 12 11 24Q12 34 20 38L16 44C-8 36-18-4-9-27' +
        'Q-12-35-26-30Q-31-35-27-41z',
      '#7591a8',
      line('M-11-20L-6-19M-12-16L-7-15M-12-12L-7-11M11-20L6-19M12-16L7-15M12-12L7-11', '#435769', 1.3),
    ),
    shape('M0-10Q9 2 8 14Q3 9-1 10z', '#435769'),
    gleam('M-16-41Q0-45 12-42', 2.2),
    ringedEye(-27, -36, 4),
    ringedEye(27, -36, 4),
  ),
);

export const anglerfish = drawing(
  faint(0.25, dot(14, 19, 15, '#fff27a'), dot(14, 19, 10.5, '#fff27a')),
  line('M46 32Q38-4 16 14', '#b98bb5', 2.6),
  dot(14, 19, 6.5, '#fff27a'),
  shape('M78 56L98 40Q93 60 98 80L78 68zM54 32L64 20L66 30L76 26L74 44zM56 86L72 94L72 76z', '#c784b4'),
  shape('M16 50L54 56V82L12 74z', '#3a1230'),
  shape('M16 49L19 61L23 51L27 63L31 53L35 64L39 56L42 65L46 60z', '#fff'),
  shape('M9 73L10 60L16 74L21 64L25 76L31 66L34 75L40 67L43 73z', '#fff'),
  shaded(
    'M13 50C20 34 34 28 48 28C68 28 76 46 84 55V68C74 80 64 91 44 91C26 91 10 86 6 71Q38 80 49 66Q40 52 13 50z',
    '#97629f',
    dots('60,42 68,50 58,52 72,60', 2, '#b98bb5'),
  ),
  shape('M57 68L72 64Q73 76 64 80z', '#d79cc5'),
  ringedEye(39, 42, 6.4, '#e9fbff'),
);

const MORAY = 'M38 24C62 14 88 20 86 38C84 56 50 48 32 56C14 66 24 84 46 82';

export const moray = drawing(
  placed({ x: 2, y: -4 }, line(MORAY, '#c7d94a', 21)),
  shape('M44 69C62 66 78 66 98 82C78 80 66 95 44 93z', '#c7d94a'),
  line(MORAY, '#4f9130', 18),
  shape('M45 73C62 70 76 72 94 81C76 78 64 91 45 91z', '#4f9130'),
  shape('M7 29L28 27L11 40z', '#8e2438'),
  shape('M7 28L10 33L12 28L15 32L18 27zM11 39L12 35L15 37L17 33L20 36z', '#fff'),
  shape('M2 27C12 20 20 11 36 12L50 12V30C38 34 30 42 11 43Q7 41 10 39L26 29Q12 30 4 30z', '#4f9130'),
  dots('38,19 44,26 52,19 61,23 70,21 77,28 86,32 82,42 72,45 62,50 52,48', 2.2, '#e2ec7c'),
  dots('42,55 31,54 26,63 22,71 31,77 40,84 50,79 59,82 69,77', 2.2, '#e2ec7c'),
  ringedEye(23, 21, 4, '#fff6b0'),
);

const spine = (turn, length) =>
  moved(
    `rotate(${turn})`,
    shape(`M-3 0Q-6-${length * 0.6} 0-${length}Q6-${length * 0.6} 3 0z`, '#fff1e0'),
    [0.45, 0.65, 0.83].map((at) => line(`M-2.4-${length * at}h4.8`, '#b5321f', 3.4)),
    line(`M0 0V-${length}`, '#b5321f', 1),
  );

export const lionfish = drawing(
  placed({ x: 42, y: 48 }, times(7, (i) => spine(i * 16 - 32, 47))),
  shaded('M74 50L94 38Q102 54 94 68L74 58z', '#fff1e0', dots('86,48 93,46 88,55 95,55 90,62', 1.6, '#b5321f')),
  shaded(
    'M3 56C10 42 22 35 38 35S66 44 79 49V59C64 64 56 72 36 72S8 66 3 56z',
    '#c93c24',
    times(6, (i) => line(`M${24 + i * 9.5} 32q6 20-1 42`, '#fff1e0', 3.2)),
  ),
  placed({ x: 33, y: 60 }, times(5, (i) => spine(i * 21 + 118, 38))),
  ringedEye(16, 50, 4.6),
  line('M4 58L12 60', '#6e1a10', 1.6),
);

const wing = (place) =>
  placed(
    place,
    shaded(
      'M0 0Q2-34 34-50Q40-40 38-34Q42-26 36-20Q38-10 28-7Q22 2 0 0z',
      '#7cc8f0',
      line('M0 0L32-46M0 0L38-34M0 0L36-20M0 0L28-7', '#2d6fc9', 1.3),
    ),
  );

export const flyingFish = drawing(
  line('M6 86q8 8 16 0q8 8 16 0q8 8 16 0q8 8 16 0M30 95q8 6 16 0q8 6 16 0q8 6 16 0', '#3f97d3', 3.4),
  wing({ x: 30, y: 46, turn: -42, scale: 0.78 }),
  placed(
    { x: 46, y: 56, turn: 14, scale: 0.98 },
    shape('M32 0L50-15L44 0L52 18z', '#1c4f9e'),
    shaded('M-45 0C-34-16 8-14 38-2V3C8 14-32 16-45 0z', '#2867bd', shape('M-46 2Q0-2 40 2V16H-46z', '#e2eef7')),
    ringedEye(-33, -2, 4.2),
  ),
  wing({ x: 32, y: 53, turn: 12, scale: 1.08 }),
);

export const sunfish = drawing(
  shaded('M48 30Q56 6 72 0Q74 18 70 36zM48 70Q56 94 72 100Q74 82 70 64z', '#93a7ba'),
  shape('M70 28Q86 28 85 37Q93 42 88 50Q93 58 85 63Q86 72 70 72z', '#93a7ba'),
  shaded(
    'M8 50C14 32 32 22 50 22Q66 22 74 29Q82 50 74 71Q66 78 50 78C32 78 16 70 8 57L12 53z',
    '#c3d1dd',
    shape('M4 58Q40 68 82 54V82H4z', '#eef3f7'),
    dots('46,32 56,36 65,33 62,45 70,42 68,52', 2, '#eef3f7'),
  ),
  shape('M40 51Q52 40 53 51T40 54z', '#7a8fa5'),
  ringedEye(25, 45, 5.2),
);

export const flounder = drawing(
  shaded('M76 50L95 34Q102 50 95 66z', '#96683a', line('M80 50L96 41M80 50H98M80 50L96 59', '#6e4826', 1.2)),
  shaded(
    'M10 44Q24 14 46 14Q68 18 80 46V54Q68 82 46 86Q24 86 10 56z',
    '#c99a5e',
    placed({ x: 46, y: 50 }, times(30, (i) => moved(`rotate(${i * 12})`, line('M0-20V-40', '#96683a', 1.2)))),
  ),
  shaded(
    'M2 52C10 34 26 25 44 25S70 40 82 46V54C70 60 62 75 44 75S10 68 2 52z',
    '#8a5f36',
    dots('42,34 54,40 66,49 44,50 55,59 41,66 30,61', 3, '#f58a2a'),
    dots('34,36 49,44 60,47 36,55 49,67 72,52 20,61', 1.3, '#ecd3a5'),
  ),
  ringedEye(16, 46, 4.6, '#fbebbd'),
  ringedEye(25, 40, 4.6, '#fbebbd'),
  line('M5 55Q10 58 14 56', '#4a2f18', 1.6),
);
