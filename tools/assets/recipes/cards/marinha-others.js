// The sea's mammals, reptiles and invertebrates that no icon set has in colour.
import {
  around, bothSides, dot, dots, drawing, faint, gleam, line, moved, oval, placed, shaded, shape, times,
} from '../../lib/paint.js';
import { INK, eye, ringedEye } from './marinha-parts.js';

/** `count` parts spread evenly over `degrees` about the upright; `draw` is given each one's number. */
const fan = (count, degrees, draw) =>
  times(count, (i) => moved(`rotate(${degrees * (i / (count - 1) - 0.5)})`, draw(i)));

export const starfish = drawing(
  placed(
    { x: 50, y: 54, turn: 10 },
    shaded(
      'M-5-46Q0-54 5-46L14-19L42-19Q51-15 45-9L23 8L31 34Q30 44 23 40L0 24L-23 40Q-30 44-31 34L-23 8L-45-9' +
        'Q-51-15-42-19L-14-19z',
      '#ff8a3d',
      around(5, line('M0 0V-40', '#ffa766', 8)),
    ),
    around(5, dot(0, -12, 2.8, '#fff3d6'), dot(0, -22, 2.4, '#fff3d6'), dot(0, -31, 2, '#fff3d6')),
    around(5, dots('0,-39 -7,-21 7,-21 0,16', 1.2, '#d9541a')),
  ),
);

export const seaTurtle = drawing(
  moved(
    'rotate(-35 50 50)',
    bothSides(
      shaded('M36 30C18 18 2 36 0 58C10 46 20 42 32 45z', '#79bd5c', dots('22,33 14,39 9,46 22,39', 1.8, '#4c8f3c')),
      shaded('M34 72Q20 82 26 96Q40 92 44 80z', '#79bd5c'),
    ),
    shape('M46 84L50 96L54 84z', '#79bd5c'),
    shaded('M50 0C62 0 64 16 58 30H42C36 16 38 0 50 0z', '#79bd5c'),
    bothSides(eye(44, 11, 2.5)),
    shape('M50 23C70 23 77 38 76 52S62 86 50 89C38 86 25 66 24 52S30 23 50 23z', '#d9b45c'),
    shaded(
      'M50 27C66 27 73 39 72 52S60 81 50 84C40 81 29 65 28 52S34 27 50 27z',
      '#8a5c2b',
      bothSides(
        line('M50 36H44L39 45L44 54L40 63L45 72H50M44 54H50', '#d9b45c', 2),
        line('M44 36L38 28M39 45L26 46M40 63L30 67M45 72L42 82', '#d9b45c', 2),
      ),
    ),
  ),
);

export const scallop = drawing(
  shaded('M28 72H72L70 92H30z', '#ee7f78'),
  placed(
    { x: 50, y: 90 },
    fan(7, 72, (i) =>
      moved(
        `scale(${1 - (i - 3) ** 2 * 0.014})`,
        shape('M0 0L-9-73C-9-86 9-86 9-73z', '#d95f62'),
        shape('M0 0L-7.5-73C-7.5-84 6-84 6-73z', i % 2 ? '#ffc0ab' : '#ff9e8f'),
        gleam('M-2-74L-1.4-56', 2),
      )),
  ),
  shape('M50 92L40 78Q50 71 60 78z', '#ffd9c7'),
);

export const walrus = drawing(
  shaded('M2 88L10 82H92L98 88L92 97H8z', '#f4fbff'),
  shape('M78 74Q86 62 97 62Q94 70 94 74L99 84Q86 86 78 82z', '#7d5036'),
  shaded(
    'M38 5C56 5 62 20 64 34C76 44 88 60 86 78Q84 87 70 87H22C6 76 10 52 14 36C14 18 22 5 38 5z',
    '#a8714c',
    line('M62 44Q60 54 54 60M71 52Q70 60 65 66', '#875838', 1.8),
  ),
  shape('M20 72Q14 84 5 89Q22 93 31 84zM50 72Q52 86 48 90Q64 93 72 88Q62 82 62 72z', '#7d5036'),
  shape('M25 40Q23 60 30 75Q31 56 34 42zM51 40Q53 60 46 75Q45 56 42 42z', '#fffbea'),
  [29, 47].map((x) => shaded(oval(x, 37, 11.5, 9.5), '#e0b78e')),
  dots('23,36 28,40 30,35 53,36 48,40 46,35', 1, '#7d5036'),
  shape('M32 27Q38 24 44 27Q42 33 38 33T32 27', INK),
  eye(26, 21),
  eye(50, 21),
);

export const narwhal = drawing(
  shaded('M24 47L1 2L32 41z', '#fff3cf', line('M8 20L14 15M13 28L20 23M18 37L26 32', '#c9a45c', 1.4)),
  shaded('M84 52Q70 46 70 32Q82 33 86 41Q90 32 100 31Q101 46 91 53z', '#b5c4d6'),
  shaded(
    'M14 58C14 42 30 36 44 41C60 46 68 62 77 61Q84 59 84 48H92C96 74 76 91 50 90C28 89 14 76 14 58z',
    '#c9d6e4',
    shape('M10 68Q46 84 92 68V96H10z', '#f6f9fc'),
    dots('42,48 51,52 47,58 58,59 65,66 55,67 75,68 84,65', 1.9, '#7c8fa8'),
  ),
  shape('M40 75Q42 92 56 97Q56 84 51 76z', '#93a7be'),
  eye(30, 60, 3.2),
  line('M16 66Q22 71 29 69', '#5f7089', 1.6),
  gleam('M21 51Q24 46 30 45'),
);

export const manatee = drawing(
  placed({ x: 14, y: 98 }, fan(4, 60, () => shape('M0 0Q-6-12 1-24Q4-12 0 0', '#3f9e63'))),
  placed({ x: 85, y: 76, turn: 48 }, shaded(oval(0, 0, 17, 13), '#7d8794')),
  shape('M24 54Q16 68 22 76Q32 70 34 58z', '#69737f'),
  shaded(
    'M6 34C10 20 24 17 34 18C62 10 84 32 86 66L76 73C60 72 36 70 24 54C12 54 3 46 6 34z',
    '#939daa',
    shape('M22 52Q50 68 80 66V80H22z', '#b6bec8'),
    line('M35 23Q41 34 36 45M42 22Q47 31 44 39', '#7d8794', 1.6),
  ),
  shaded('M40 52Q34 72 42 81Q54 74 52 54z', '#7d8794'),
  shaded(oval(13, 42, 12, 11), '#b6bec8'),
  dots('8,37 14,36', 1.4, INK),
  dots('6,43 11,44 16,42', 0.8, '#69737f'),
  line('M7 49Q15 52 21 46', '#59626e', 1.6),
  eye(26, 32, 2.7),
  gleam('M52 22Q64 26 70 35'),
);

export const hermitCrab = drawing(
  line('M40 68Q34 78 38 92M50 70Q50 82 56 92M58 70Q66 78 70 90', '#d63d1e', 5),
  line('M24 52L17 32M33 50L32 29', '#ee5a2c', 3.6),
  shaded(oval(36, 60, 19, 14), '#ee5a2c'),
  shaded(oval(88, 20, 8, 9), '#c79bdc'),
  shaded(oval(77, 31, 16, 18), '#ad7bcb', line('M64 20Q82 22 88 44', '#f3e3fa', 3)),
  shaded(
    'M40 42C44 24 66 22 78 36C92 52 86 76 62 77Q52 77 48 73C52 60 48 48 40 42z',
    '#9660ba',
    line('M48 32Q70 44 60 78M62 27Q84 46 74 74', '#f3e3fa', 3.4),
  ),
  line('M40 42C48 48 52 60 48 73', '#f3e3fa', 4),
  shaded('M28 70C20 60 2 64 2 80L12 75L8 88C22 92 32 82 28 70z', '#f76e3a'),
  ringedEye(17, 30, 5.4),
  ringedEye(32, 27, 5.4),
  line('M24 57Q29 61 35 57', '#8e2410', 1.6),
);

export const urchin = drawing(
  placed(
    { x: 50, y: 50 },
    around(19, shape('M-3.4-18L0-50L3.4-18z', '#3d1d5c')),
    moved('rotate(9)', around(19, shape('M-3.4-18L0-41L3.4-18z', '#7a3fa8'))),
    shaded(oval(0, 0, 25), '#55287d'),
    around(13, shape('M-2-14L0-31L2-14z', '#a56bd1')),
    around(8, shape('M-1.8-5L1-18L1.8-5z', '#cda2ec')),
    dot(0, 0, 2.6, '#f7a04a'),
  ),
);

export const nautilus = drawing(
  line('M30 62Q14 56 3 62M30 66Q16 66 5 73M32 70Q20 74 12 83M34 73Q28 82 22 89', '#f6b99a', 4),
  shaded(oval(37, 66, 15, 14), '#f9d2b8'),
  shaded(
    'M24 44C24 22 40 9 60 9C82 9 97 28 97 50C97 74 80 90 60 90Q46 90 38 82C50 72 46 52 24 44z',
    '#fff5e3',
    placed(
      { x: 60, y: 48, turn: 35 },
      fan(9, 215, () => shape('M0-14Q-6-24-3-32L-7-46H5Q1-36 3-30Q-1-22 0-14', '#cf6428')),
    ),
  ),
  line('M45 60C40 44 50 34 61 35C72 36 76 48 71 55C66 62 56 59 56 52Q57 46 62 48', '#8a4a26', 2.4),
  shaded('M14 55Q20 38 34 42Q46 46 46 58Q30 52 14 55z', '#b5552a', dots('26,48 33,47 39,51', 1.3, '#fff5e3')),
  ringedEye(35, 64, 5.4),
);

const tentacle = (length, bend, colour) =>
  [line(`M0 0q${bend} ${-length / 4} 0 ${-length / 2}t0 ${-length / 2}`, colour, 6), dot(0, -length, 3.6, '#ffe9f4')];

export const anemone = drawing(
  shaded('M14 98Q18 84 36 85H66Q82 84 86 98z', '#6f7fa6'),
  shaded(
    'M30 56H70Q62 74 71 89Q50 96 29 89Q38 74 30 56z',
    '#f79a45',
    line('M41 62Q44 76 40 90M50 62V92M59 62Q56 76 60 90', '#dd7429', 1.8),
  ),
  placed(
    { x: 50, y: 55 },
    fan(12, 200, (i) => tentacle(45 + (i % 2) * 2, 7, '#e0479b')),
    fan(9, 176, () => tentacle(32, -6, '#ff86bf')),
    shape(oval(0, 1, 15, 7), '#ff86bf'),
  ),
);

export const seaSlug = drawing(
  placed(
    { x: 70, y: 50, turn: 14 },
    fan(5, 110, () => [shape(oval(0, -18, 5, 15), '#ff8f1f'), line('M0-6V-27', '#ffd27a', 1.6)]),
  ),
  shaded('M2 72Q4 58 20 58H80Q94 66 99 80Q90 86 80 81Q70 90 58 83Q46 91 36 83Q24 89 16 81Q4 82 2 72z', '#ffa51f'),
  line('M9 70Q12 77 20 75Q28 81 37 77Q47 83 58 77Q69 82 79 75L89 77', '#fff', 3.6),
  shaded(
    'M7 66C6 48 22 42 38 44C60 38 80 48 91 75Q70 75 58 76Q30 78 16 74Q8 72 7 66z',
    '#3558e0',
    line('M30 52Q60 42 80 62M30 64Q56 56 78 72', '#16215c', 4),
    line('M32 58Q58 49 79 67', '#8fe0ff', 2.2),
  ),
  [{ x: 17, y: 50, turn: -20 }, { x: 28, y: 47, turn: 8 }].map((place) =>
    placed(place, shaded(oval(0, -11, 4.2, 13), '#ff8f1f'))),
);

const VALVE = 'M0 0C-14-14-24-40-20-62C-17-82 10-86 17-66C24-44 10-20 0 0z';

export const mussel = drawing(
  placed(
    { x: 10, y: 60, turn: 58, scale: 1.12 },
    shaded(
      VALVE,
      '#2b3560',
      line('M-12-20Q0-30 10-22M-20-36Q0-50 18-38M-22-52Q0-70 20-54', '#5568a8', 1.8),
    ),
    gleam('M-14-56Q-14-68-6-73'),
  ),
  placed(
    { x: 8, y: 72, turn: 88, scale: 1.12 },
    shape(VALVE, '#dfeaf5'),
    line(VALVE, '#2b3560', 4),
    shaded('M0-16C-10-26-16-44-13-58C-10-72 7-74 11-60C15-46 7-30 0-16z', '#ff9d3b'),
    line('M0-26Q-5-38-1-46T-1-64', '#b8561a', 2),
  ),
);

const tube = (place, height, colour) =>
  placed(
    place,
    shaded(
      `M-7 0Q-14 ${-height / 2}-12 ${-height}H12Q14 ${-height / 2} 7 0z`,
      colour,
      faint(0.3, times(height / 9, (i) => dot(i % 2 ? 5 : -4, -6 - i * 8, 1.6 + (i % 3) * 0.4, '#7a3b08'))),
    ),
    shape(oval(0, -height, 12, 6), '#ffeb99'),
    shape(oval(0, -height, 8, 3.4), '#8a4a12'),
  );

export const sponge = drawing(
  tube({ x: 39, y: 90, turn: -20 }, 62, '#f7b01f'),
  tube({ x: 60, y: 90, turn: 23 }, 66, '#f7b01f'),
  tube({ x: 49, y: 90, turn: 1 }, 82, '#ffcd2e'),
  tube({ x: 43, y: 94, turn: -30 }, 32, '#ffd84d'),
  tube({ x: 55, y: 94, turn: 14 }, 40, '#ffd84d'),
  shaded('M18 99Q22 87 38 89Q50 84 62 89Q78 87 82 99z', '#2c4f80'),
);
