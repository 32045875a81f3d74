// The fruits that no icon set has. Those known by their inside are shown cut or peeled as well.
import {
  around, dot, drawing, faint, gleam, layers, line, moved, oval, placed, shaded, shape, times,
} from '../../lib/paint.js';

const [GREEN, DARK_GREEN, WOOD] = ['#5fa832', '#3b7d26', '#7a5230'];

/** A leaf 36 long that grows to the right from where it is placed. */
const leaf = (place) =>
  placed(place, shape('M0 0Q14-17 36 0Q16 14 0 0', GREEN), shape('M0 0Q18-3 36 0Q16 14 0 0', DARK_GREEN));

/** `mark` in staggered rows over the whole square, for a skin. */
const studded = (step, mark) =>
  times(100 / step + 1, (row) =>
    times(100 / step + 1, (column) => placed({ x: (column + (row % 2) / 2) * step, y: row * step }, mark)));

/** A glossy berry, or one bead of a berry. */
const bead = (x, y, radius, [dark, colour, light]) =>
  layers(
    dot(x, y, radius, dark),
    dot(x - radius * 0.1, y - radius * 0.13, radius * 0.82, colour),
    dot(x - radius * 0.35, y - radius * 0.38, radius * 0.24, light),
  );

/** Rings of beads about the origin, the outermost behind; each ring is its count and its two radii. */
const cluster = (rings, radius, colours) =>
  rings.map(([count, rx, ry]) =>
    times(count, (i) => {
      const angle = (2 * Math.PI * (i + 0.5)) / count;
      return bead(rx * Math.sin(angle), -ry * Math.cos(angle), radius, colours);
    }));

const calyx = (place) =>
  placed(
    place,
    shape('M0-5Q-14-12-28 2Q-18 4-11 2Q-17 9-16 17Q-5 13 0 6Q5 13 16 17Q17 9 11 2Q18 4 28 2Q14-12 0-5', GREEN),
    line('M0 0Q-1-9 4-15M0 0L-9 9M0 0L9 9M0 0L-16-2M0 0L16-2', DARK_GREEN, 2),
    line('M0 0Q-1-9 4-15', DARK_GREEN, 4.5),
  );

export const blackberry = drawing(
  placed(
    { x: 46, y: 57, turn: 28 },
    shape(oval(0, 0, 25, 34), '#120b1e'),
    cluster([[16, 24, 34], [10, 13, 22], [3, 3.5, 10]], 7.6, ['#120b1e', '#33254d', '#b3a8d6']),
    calyx({ x: 0, y: -38, scale: 0.85 }),
  ),
);

// Picked, a raspberry is a hollow cup: that tells it from a blackberry and from a bunch of grapes.
const RASPBERRY = ['#b3124a', '#ee3a6c', '#ff9fb8'];

export const raspberry = drawing(
  leaf({ x: 56, y: 30, turn: -30, scale: 1.3 }),
  leaf({ x: 50, y: 34, turn: -72, scale: 0.95 }),
  placed(
    { x: 47, y: 58, turn: -18 },
    shape(oval(0, 0, 30, 30), '#8c0d3a'),
    cluster([[14, 30, 31], [8, 17, 19], [2, 6, 0]], 8.6, RASPBERRY),
    placed({ x: 0, y: -24 }, shape(oval(0, 0, 23, 13), '#6b0a2e'), cluster([[10, 23, 13]], 7, RASPBERRY)),
  ),
);

export const redcurrant = drawing(
  placed(
    { x: 52, y: 29, turn: 5 },
    shaded('M0 0Q-8-14 4-28L10-18Q20-28 32-26L28-13Q38-10 43 0Q30 12 22 8L24 20Q6 18 0 0', GREEN),
    line('M0 0L30-1M0 0L22-18M0 0L17 13', DARK_GREEN, 1.4),
  ),
  line('M30 4Q44 22 44 46T58 82M52 29Q42 24 37 15M38 18Q24 20 20 32M43 34L36 52M44 46Q58 46 64 56', DARK_GREEN, 2.6),
  line('M45 58Q36 64 34 76', DARK_GREEN, 2.6),
  [[17, 37], [29, 56], [65, 59], [33, 80], [59, 85], [82, 77]].map(([x, y]) =>
    [bead(x, y, 12, ['#b50d1c', '#ee2b2b', '#ffe0da']), dot(x + 2, y + 8, 1.7, '#5a1414')]),
  line('M48 66Q62 76 72 74', DARK_GREEN, 2.2),
);

export const cashewApple = drawing(
  leaf({ x: 46, y: 10, turn: 8, scale: 1.25 }),
  placed(
    { x: 48, y: 50, turn: -14 },
    line('M3-40L6-47', WOOD, 4),
    shaded('M-4 18C-20 22-19 47 2 49C14 50 23 42 19 35C16 30 10 36 7 32C5 29 12 22 8 18z', '#93876a'),
    gleam('M-9 30Q-10 37-5 41', 2.4),
    shaded(
      'M2-42C-14-42-17-30-20-18C-23-8-31 2-27 13C-23 25-8 24 1 22C10 25 26 24 29 12C32 1 24-8 22-18C20-30 17-42 2-42z',
      '#ffc428',
      shape('M-30-44H34V22Q14 14 12-4Q0 2-6-12Q-16-8-30-16z', '#fb8c23'),
      shape('M-30-44H34V8Q18 0 16-16Q4-12-2-25Q-12-22-30-30z', '#ee4528'),
      faint(0.4, line('M1 22Q-2 14-1 6M16 22Q18 15 17 10', '#c9601a', 1.6)),
    ),
    gleam('M-10-28Q-13-14-19-2', 3.6),
  ),
);

export const persimmon = drawing(
  shaded(
    'M50 22C24 14 6 30 7 53C8 78 30 90 50 95C70 90 92 78 93 53C94 30 76 14 50 22z',
    '#f4601a',
    shape(oval(42, 46, 38, 33), '#fa7a22'),
  ),
  gleam('M16 48Q15 59 21 67', 4.5),
  moved(
    'translate(50 29) scale(1 .66) rotate(38)',
    around(4, shape('M0 0C-24-10-16-30 0-38C16-30 24-10 0 0', '#66802c'), shape('M0 0V-38C16-30 24-10 0 0', '#4b6423')),
    dot(0, 0, 10, '#8ba043'),
  ),
  line('M50 28Q49 22 52 18', WOOD, 4.5),
);

const starSlice = layers(
  around(5, shape('M0-32Q7-24 9-12L0 4L-9-12Q-7-24 0-32', '#fff3a6')),
  around(5, line('M-8.5-12Q-7-24 0-32Q7-24 8.5-12', '#e0a800', 3), shape(oval(0, -8, 1.6, 3.6), '#a86f1c')),
);

export const starFruit = drawing(
  placed(
    { x: 44, y: 38, turn: -32 },
    line('M42 0H49', WOOD, 3.5),
    shape('M-45 0Q-38-27 0-27T45 0Q38 27 0 27T-45 0', '#e9a90f'),
    shape('M-45 0Q-38-27 0-27T45 0Q0-36-45 0', '#ffdf4d'),
    shape('M-45 0Q0-20 45 0Q0 30-45 0', '#f8c623'),
    shape('M-45 0Q0-20 45 0Q0 6-45 0', '#ffe566'),
    line('M-45 0Q-38-27 0-27T45 0Q38 27 0 27T-45 0Q0 6 45 0', '#93ad25', 2.2),
  ),
  placed({ x: 68, y: 71, turn: 12, scale: 0.92 }, starSlice),
);

const FIG = 'M-4-42H5C6-24 30-16 30 8C30 26 16 34 0 34S-30 26-30 8C-30-16-6-24-4-42z';

export const fig = drawing(
  placed(
    { x: 35, y: 49, turn: -10, scale: 1.05 },
    shaded(
      FIG,
      '#6d3a80',
      line('M-2-30C-8-14-24 0-15 28M1-28Q-4 4 0 32', '#8f5aa0', 2),
      shape('M-9-44H9V-28L3-31L0-25L-3-31L-9-28z', '#7fa83a'),
    ),
    gleam('M-17-8Q-24 0-24 9'),
  ),
  placed(
    { x: 69, y: 66, turn: 14, scale: 0.92 },
    shape(FIG, '#fbf0cf'),
    line(FIG, '#542a66', 3.5),
    shape('M0-22C8-12 22-8 22 9C22 21 11 27 0 27S-22 21-22 9C-22-8-8-12 0-22', '#dd3f56'),
    placed(
      { x: 0, y: 7 },
      shape(oval(0, 0, 4, 7), '#a51f3d'),
      around(11, line('M0-8V-13', '#f58d8d', 1.6), dot(4.5, -15.5, 1.4, '#ffe08a')),
    ),
  ),
);

const JACKFRUIT = 'M0-38C18-38 26-22 28 0S22 40 0 40S-30 22-28 0S-18-38 0-38z';
const thorn = [shape('M-2.3 2L0-2.4L2.3 2z', '#587a1d'), dot(-1, -1, 0.9, '#d3e070')];

export const jackfruit = drawing(
  line('M40 16Q40 8 46 4', WOOD, 6),
  leaf({ x: 45, y: 7, turn: 14 }),
  placed(
    { x: 35, y: 54, turn: 6, scale: 1.06 },
    `<path d="${JACKFRUIT}" fill="none" stroke="#62821f" stroke-width="3.6" stroke-dasharray="0 5" ` +
      'stroke-linecap="round"/>',
    shaded(
      JACKFRUIT,
      '#93b02e',
      placed({ x: -50, y: -50 }, studded(6.25, thorn)),
    ),
  ),
  placed(
    { x: 72, y: 65, turn: 14, scale: 0.8 },
    shape(JACKFRUIT, '#fdf3cb'),
    line(JACKFRUIT, '#587a1d', 5),
    [-1, 1].map((side) =>
      [[10, -22, -40], [14, -8, -12], [14, 8, 10], [11, 23, 38]].map(([x, y, turn]) =>
        placed(
          { x: x * side, y, turn: turn * side },
          shape(oval(0, 0, 10, 6.6), '#fbb713'),
          shape(oval(0, 0, 4.4, 2.5), '#a8692a'),
        ))),
  ),
);

const orangePeel = (x, y, rx, ry, colour) =>
  shaded(oval(x, y, rx, ry), colour, faint(0.3, studded(10, dot(0, 0, 0.9, '#c4500a'))));

export const orange = drawing(
  orangePeel(40, 50, 37, 37, '#ff9a12'),
  gleam('M13 44Q15 30 27 23', 4.5),
  leaf({ x: 42, y: 16, turn: -14, scale: 1.1 }),
  dot(42, 16, 3, DARK_GREEN),
  placed(
    { x: 70, y: 70 },
    dot(0, 0, 28, '#ee7d05'),
    dot(0, 0, 25, '#fff4d6'),
    around(9, shape('M0-3.5L-6.3-20Q0-24 6.3-20z', '#ffab1f'), line('M0-13V-18', '#ffd479', 1.5)),
  ),
);

const segment = (place) =>
  placed(
    place,
    shaded('M-24-6Q0 2 24-6C24 22-24 22-24-6z', '#ffa733', line('M-6 1L-15 8M0 2V12M6 1L15 8', '#ffdca0', 1.6)),
    line('M-24-6Q0 2 24-6', '#fff4d6', 2.6),
    line('M24-6C24 22-24 22-24-6', '#ffe2b0', 1.6),
  );

export const tangerine = drawing(
  orangePeel(47, 52, 44, 32, '#fa7410'),
  faint(0.4, line('M40 25Q32 27 28 32M60 25Q68 27 72 32M45 29L42 35M55 29L58 35', '#c4500a', 1.8)),
  gleam('M12 50Q13 41 20 36', 4),
  leaf({ x: 51, y: 16, turn: -12 }),
  leaf({ x: 50, y: 17, turn: 196, scale: 0.8 }),
  line('M50 25V14', DARK_GREEN, 4),
  segment({ x: 72, y: 66, turn: -48, scale: 1.1 }),
  segment({ x: 52, y: 80, turn: -8, scale: 1.15 }),
);

const lycheeSkin = (d) =>
  shaded(d, '#e8475a', studded(6.25, [dot(0, 0.6, 2.4, '#bd2743'), dot(-0.4, -0.4, 1.6, '#f7808a')]));

export const lychee = drawing(
  line('M34 24Q38 12 52 5', WOOD, 3.5),
  leaf({ x: 48, y: 8, turn: 22, scale: 1.3 }),
  lycheeSkin('M33 21C54 21 64 36 62 52S44 82 33 82S5 68 4 52S12 21 33 21z'),
  shaded(oval(70, 64, 24, 27), '#fbf7f0'),
  gleam('M55 56Q57 47 64 43', 4),
  line('M44 66L52 72L58 66L66 74L74 67L82 73L88 66L96 68', '#ffd9cf', 4),
  lycheeSkin('M43 67L52 73L58 67L66 75L74 68L82 74L88 67L97 68C96 86 84 97 70 97S44 86 43 67z'),
);

export const pomegranate = drawing(
  shaded(
    'M31 21L26 6L35 11L41 2L47 11L56 6L51 21C68 25 78 38 78 54C78 76 60 88 41 88S4 76 4 54C4 38 14 25 31 21z',
    '#d3263a',
    line('M33 22Q41 25 49 22', '#9c1630', 2),
  ),
  gleam('M13 50Q15 37 26 31', 4.5),
  placed(
    { x: 69, y: 69 },
    dot(0, 0, 29, '#9c1630'),
    dot(0, 0, 25.5, '#fdebc8'),
    around(5, [[0, -9], [-4.4, -17.5], [4.4, -17.5]].map(([x, y]) => bead(x, y, 5, ['#8e0f2c', '#d81b45', '#ffc2d2']))),
  ),
);
