// The poseable figure of the sport pictograms.
import { dot, layers, line, moved, oval, shape } from '../../lib/paint.js';

export const INK = '#27304d';
export const WHITE = '#ffffff';
export const RED = '#e53935';
export const ORANGE = '#f57c00';
export const YELLOW = '#ffc928';
export const GREEN = '#1b9a55';
export const BLUE = '#1e6fd9';
export const PURPLE = '#8440c9';
export const PINK = '#e83e8c';
export const STEEL = '#78869c';
export const WOOD = '#a9682f';

export const FAIR = { skin: '#f0b088', hair: '#8a4b20' };
export const TAN = { skin: '#cf8a55', hair: '#33221a' };
export const DARK = { skin: '#8a5433', hair: '#1f1715' };

export const ring = (x, y, r, color, width) => line(oval(x, y, r), color, width);

/** The points of "x,y x,y …". */
export const points = (text) => (text.match(/\S+/g) ?? []).map((point) => point.split(',').map(Number));
export const bearing = ([ax, ay], [bx, by]) => (Math.atan2(by - ay, bx - ax) * 180) / Math.PI;
export const distance = ([ax, ay], [bx, by]) => Math.hypot(bx - ax, by - ay);
const between = (a, b, share) => a.map((value, i) => value + (b[i] - value) * share);

/** Draws `parts` with their origin at `from` and their x axis towards `to`. */
export const along = (from, to, ...parts) => moved(`translate(${from}) rotate(${bearing(from, to)})`, ...parts);

/** A rounded bar whose half width goes from `first` at `from` to `last` at `to`. */
export function taper(from, to, first, last, color) {
  const length = distance(from, to);
  const ends = dot(0, 0, first, color) + dot(length, 0, last, color);
  return along(from, to, ends, shape(`M0,${first} ${length},${last} ${length},${-last} 0,${-first}`, color));
}

/** `color` as it looks on the far side of a body. */
export const darker = (color) =>
  color.replace(/\w\w/g, (hex) => Math.round(parseInt(hex, 16) * 0.84).toString(16).padStart(2, '0'));

/** A head with its crown along the x axis, looking along the y axis. */
function face({ skin, hair, ponytail, helmet, cap, swimCap, mask, eyeshade }) {
  const cover = helmet ?? cap ?? swimCap;
  return [
    ponytail && shape('M3.5,-3.5 C7,-9 1,-13 -4,-11.5 C-1,-10 -1,-7 0.5,-4', hair),
    dot(0, 0, 5, skin),
    shape('M2.6,4.7 A5.4,5.4 0 1 0 -3.2,-4.3 Q-2.6,-1.4 0,-1.2 Q2.4,-0.4 2.6,4.7', cover ?? hair),
    helmet && shape('M1.6,6.4 C9,5.5 9,-7 -1,-6.6 Q1.6,-1 1.6,6.4', helmet) + line('M4,3 Q6,0 4,-3', '#ffffff99', 1),
    cap && line('M2.4,0 2.4,7.4', cap, 1.6),
    eyeshade && line('M0.7,-4.8 0.7,4.6', eyeshade, 1.3) + line('M0.5,1.8 0.5,4.2', eyeshade, 3.2),
    mask && dot(0, 0, 5.6, WHITE) + shape(oval(0, 2.2, 4.8, 3.7), mask),
  ];
}

/**
 * A figure in `pose`: "shoulder hip | near arm | far arm | near leg | far leg", a limb being its middle joint and its
 * end. A limb may stop at the joint, or be left empty. The figure faces right unless `facing` is -1, and its `head`
 * continues the spine unless placed. It is bare-armed without `sleeves`, and in `shorts` without `trousers`.
 */
export function athlete(pose, look) {
  const { skin, shirt, sleeves, trousers, shorts = trousers ?? INK, shoes = WHITE, belt, size = 1, facing = 1 } = look;
  const [[shoulder, hip], nearArm, farArm, nearLeg = [], farLeg = []] = pose.split('|').map(points);
  const head = look.head ?? between(shoulder, hip, (-9.4 * size) / distance(shoulder, hip));
  const bar = (from, to, first, last, color) => taper(from, to, first * size, last * size, color);
  const upright = (from, to, parts) => along(from, to, moved(`scale(${size} ${size * facing})`, parts));

  function arm([elbow, hand], tone) {
    if (!elbow) return [];
    const color = tone(sleeves ?? skin);
    return [
      bar(shoulder, elbow, 2.7, 2.1, color),
      hand && bar(elbow, hand, 2.1, 1.6, color) + dot(...hand, 2 * size, tone(skin)),
    ];
  }

  function leg([knee, foot], tone) {
    if (!knee) return [];
    const color = tone(trousers ?? skin);
    const shoe = look.pointed ? line('M0,0 3.4,-0.5', tone(shoes), 3) : line('M0.4,0.4 1.6,-3.8', tone(shoes), 3.5);
    return [
      bar(hip, knee, 4, 2.9, color),
      foot && bar(knee, foot, 2.9, 1.8, color) + upright(foot, between(knee, foot, 2), [shoe]),
      bar(hip, between(hip, knee, 0.4), 4.3, 3.8, tone(shorts)),
    ];
  }

  const lit = (color) => color;
  const waist = between(shoulder, hip, 0.8);
  return layers(
    arm(farArm, darker),
    leg(farLeg, darker),
    leg(nearLeg, lit),
    bar(shoulder, head, 2, 2, darker(skin)),
    bar(between(shoulder, hip, 0.08), waist, 5.1, 4.2, shirt),
    belt && upright(waist, shoulder, [line('M-1,-4 -1,4 M-7,2.5 -1,2 -5.5,6', belt, 1.9)]),
    upright(head, between(shoulder, head, 2), face(look)),
    arm(nearArm, lit),
  );
}

/** Barefoot and with pointed toes, as gymnasts and divers are. */
export const leotard = (person, color) =>
  ({ ...person, shirt: color, shorts: color, shoes: person.skin, pointed: true });

export const swimmer = (person, swimCap) => ({ ...leotard(person, INK), shirt: person.skin, swimCap });

/** Covered to wrists and ankles, and barefoot. */
export const robed = (person, color) =>
  ({ ...person, shirt: color, sleeves: color, trousers: color, shoes: person.skin });

export const rider = (person, coat) =>
  ({ ...robed(person, coat), trousers: '#e9d7ae', shoes: INK, cap: INK, size: 0.7 });

export const fencer = (person) => ({ ...robed(person, WHITE), shoes: WHITE, mask: INK });
