// What the athletes of the pictograms stand on, ride and hold.
import { card } from '../../lib/card.js';
import { icon } from '../../lib/icons.js';
import { dot, gleam, layers, line, moved, oval, shape, times } from '../../lib/paint.js';
import { BLUE, INK, RED, STEEL, WHITE, WOOD, YELLOW, along, darker, distance, points, ring, taper } from './athlete.js';

export const SKY = '#cdeafc';
export const MINT = '#c9efdc';
export const LEMON = '#fdf0b4';
export const PEACH = '#fddfc6';
export const ROSE = '#fbd6e2';
export const LILAC = '#e0d8f8';
export const DUSK = '#7f9fdc'; // deep enough for white clothes

export const GRASS = '#72c25f';
export const TRACK = '#dd7355';
export const BOARDS = '#e3ad68';
export const MAT = '#5b8fdc';
export const SAND = '#f1cd7a';
export const ROAD = '#a3abbd';

/** The card of a scene: a list of its field's colour and then its parts, from back to front. */
export const pictogram = ([field, ...parts]) => card(dot(40, 36, 30, '#ffffff55') + layers(parts), field);

export const ground = (color, top = 62) => shape(`M0,${top} H80 V75 H0`, color);
export const lanes = () => ground(TRACK, 58) + line('M0,63 H80 M0,69 H80', '#ffffff99', 0.8);
export const ball = (name, x, y, size) => icon(`noto:${name}`, { x, y, size });
export const plainBall = (x, y, r, color) =>
  dot(x, y, r, darker(color)) +
  dot(x - r / 8, y - r / 8, r * 0.82, color) +
  dot(x - r / 3, y - r / 3, r / 4, '#fff9');

/** Water from `top` down. What is drawn before it shows through faintly. */
export function water(top, color = '#1f97dd') {
  const waves = (y, x) => `M${x},${y} q5,-3 10,0${' t10,0'.repeat(8)}`;
  const surface = shape(`${waves(top, -4)} V75 H-4`, `${color}d8`);
  return surface + line(waves(top, -4), WHITE, 1.3) + line(waves(top + 12, -9), '#ffffff55', 1.1);
}

export const spray = (drops) =>
  points(drops)
    .map(([x, y], i) => dot(x, y, i % 2 ? 1.2 : 1.8, '#1f97dd'))
    .join('');

export const laneRope = (y) => times(16, (i) => dot(5 * i + 2, y, 2.3, i % 4 < 2 ? RED : WHITE));

export function net(x, y, width, height, color = INK) {
  const threads = (length, draw) => times(Math.floor(length / 4) + 1, (i) => draw(4 * i));
  const mesh = threads(width, (d) => `M${x + d},${y} v${height}`) + threads(height, (d) => `M${x},${y + d} h${width}`);
  return line(mesh, color, 0.6) + line(`M${x},${y} h${width}`, WHITE, 2.2) + line(`M${x},${y} V66`, color, 1.8);
}

/** Gear that is held: `draw` is given its length and draws it along the x axis, to be laid on "grip tip". */
const held = (draw) => (span, color) => {
  const [grip, tip] = points(span);
  return along(grip, tip, ...draw(distance(grip, tip), color));
};

export const racket = held((length, color) => [
  line(`M-2,0 H${length - 13}`, INK, 1.8),
  shape(oval(length - 7, 0, 7, 5.2), '#fffb'),
  line(oval(length - 7, 0, 7, 5.2), color, 1.7),
  moved(`translate(${length - 7})`, line('M-6,-1.7 h12 M-6,1.7 h12 M-3,-4 v8 M0,-5 v10 M3,-4 v8', STEEL, 0.4)),
]);

export const glove = held((length, color) => [
  taper([2, 0], [length, 0], 3.2, 5.4, color),
  taper([3, -2], [length - 1, -5], 2, 2.2, darker(color)),
  line('M0,-2.2 v4.4', WHITE, 2.6),
  gleam(`M${length + 2},-2.6 q1.6,1.4 1.2,3.4`, 1.3),
]);

export const bat = held((length, color) => [line(`M0,0 H${length}`, WOOD, 2.2), dot(length, 0, 4.6, color)]);

export const paddle = held((length, color) => [line(`M0,0 H${length}`, INK, 1.5), blade(length, color)]);
const blade = (tip, color) => shape(`M${tip - 11},0 q3,-3.4 11,-3 q1.5,3 0,6 q-8,0.4 -11,-3`, color);

export const sword = held((length) => [line(`M2,0 H${length}`, INK, 1.1), shape('M2,-3.4 q5,3.4 0,6.8', INK)]);

export const rifle = held((length) => [
  line(`M14,-1 H${length} v-1.6 M12,-3.6 h7`, INK, 1.7),
  shape(`M0,-1.6 H${length * 0.68} v3 H12 L0,5`, WOOD),
]);

/** A drawn bow, from the archer's fingers on the string to the hand on the grip. */
export const bow = held((length, color) => [
  line(`M${length - 7},-20 0,0 ${length - 7},20`, INK, 0.6),
  line(`M${length - 6},-22 q-2,3 2,7 Q${length + 5},0 ${length - 4},15 q-4,4 -2,7`, color, 2.3),
  line(`M0,0 H${length + 9}`, INK, 1.1),
  shape(`M${length + 13},0 l-5,-2.2 v4.4`, INK),
]);

export const target = (x, y, r) =>
  [WHITE, BLUE, RED, YELLOW].map((color, i) => dot(x, y, r * (1 - i / 4), color)).join('');

export const hoop = () =>
  line('M74,4 V24', INK, 2.4) +
  line('M61,18 64,29 67,18 70,29 72,18 M64,29 H70', STEEL, 0.9) +
  line('M60,18 H73', RED, 2.2);

export const table = (left) =>
  line(`M${left + 6},48 V66`, INK, 2.2) +
  shape(`M${left},45 H80 v4.5 H${left}`, '#1557b0') +
  line('M72,44 v-6', INK, 1.8);

export function barbell(y) {
  const plates = line(`M15,${y - 7} v14`, RED, 5) + line(`M10.2,${y - 4.5} v9`, BLUE, 3.6);
  return line(`M6,${y} H74`, INK, 2) + plates + moved('matrix(-1 0 0 1 80 0)', plates);
}

export function wheel(x, y, r, { tyre = 2, fill = '#ffffff55' } = {}) {
  const spokes = [15, 60, 105, 150].map((angle) => moved(`rotate(${angle})`, line(`M${-r},0 H${r}`, STEEL, 0.5)));
  return moved(`translate(${x} ${y})`, ...spokes, dot(0, 0, r, fill), ring(0, 0, r, INK, tyre), dot(0, 0, 1.5, INK));
}

/** A bicycle with its saddle at (31, 36), its pedals around (37, 55) and its handlebar at (57, 33). */
export const bicycle = (color, { radius = 11.5, ...wheels } = {}) =>
  wheel(20, 54, radius, wheels) +
  wheel(60, 54, radius, wheels) +
  line('M32,39 20,54 37,55 31,36 M37,55 55,40 32,39 M60,54 53,34', color, 2.3) +
  line('M27,36 h7 M53,34 l5,-1', INK, 2.2);

/** A sports wheelchair for an athlete whose hip is at (x, 43) and whose feet are near (x + 15, 58). */
export const wheelchair = (x, color, fill) =>
  moved(
    `translate(${x})`,
    line('M-6,36 -5,48 H11 L16,62 H21 M16,62 V64', color, 2.2),
    dot(16, 65.5, 2.3, INK),
    wheel(-2, 55, 12, { tyre: 2.4, fill }),
    ring(-2, 55, 8.6, color, 1.3),
  );

/** A saddled horse with its back at (35, 33). `gait` is "near fore | far fore | near hind | far hind". */
export function horse(gait, coat, mane = INK) {
  const [nearFore, farFore, nearHind, farHind] = gait.split('|').map(points);
  const leg = (top, girth, [knee, hoof], color) =>
    taper(top, knee, girth, 2, color) + taper(knee, hoof, 1.8, 1.4, color) + dot(...hoof, 1.9, INK);
  return [
    shape('M19,36 C8,33 10,46 5,52 C14,52 15,44 18,40', mane),
    leg([46, 44], 4, farFore, darker(coat)),
    leg([24, 43], 5.5, farHind, darker(coat)),
    line('M43,33 Q47,21 56,19.5', mane, 4),
    taper([24, 41], [45, 41.5], 8, 8.4, coat),
    taper([47, 39], [57, 24], 7, 4, coat),
    taper([58.5, 23.5], [66, 32], 4.4, 2.7, coat),
    shape('M55.5,21 57,14.5 60.5,20', coat),
    leg([46, 44], 4, nearFore, coat),
    leg([23, 42], 6.5, nearHind, coat),
    dot(60.6, 23.6, 0.9, INK),
    shape('M28,32.6 H42 V41 Q35,44 28,41', WHITE),
    line('M66,28.6 62.6,31.8 Q53,32 45,27', INK, 0.7),
  ].join('');
}

export const hull = (y, color) =>
  shape(`M3,${y - 2} Q40,${y + 1} 77,${y - 3} Q70,${y + 8} 40,${y + 8} Q10,${y + 8} 3,${y - 2}`, color);
