// The colours and strokes that portraits are drawn with. A drawing is centred on x = 0, and y runs down the card.
import { dot, line, placed, shape, times } from '../../../lib/paint.js';
import { isolate } from '../../../lib/svg.js';

export const INK = '#33222b';
export const WHITE = '#fffdfa';
export const GOLD = '#f8bf2c';
export const SILVER = '#c3ccd6';
export const RED = '#e0343c';
export const WINE = '#9c2247';
export const ORANGE = '#f7861f';
export const YELLOW = '#ffd52e';
export const LIME = '#8bc934';
export const GREEN = '#259b57';
export const TEAL = '#14a5a3';
export const SKY = '#4db5ef';
export const BLUE = '#2b6fd6';
export const NAVY = '#28386f';
export const PURPLE = '#8145bd';
export const PINK = '#f468a2';
export const STRAW = '#ecc873';
export const LEATHER = '#96592c';
export const CHARCOAL = '#393846';

function mix(colour, target, amount) {
  const channels = colour.match(/\w\w/g).map((hex) => parseInt(hex, 16));
  const mixed = channels.map((channel, i) => Math.round(channel + (target[i] - channel) * amount));
  return `#${mixed.map((channel) => channel.toString(16).padStart(2, '0')).join('')}`;
}

/** Shadows lean to plum, which keeps skin and gold warm where black would make them muddy. */
export const dark = (colour, amount = 0.22) => mix(colour, [60, 10, 35], amount);
export const light = (colour, amount = 0.3) => mix(colour, [255, 255, 255], amount);

export const ellipse = (x, y, rx, ry, fill, opacity = 1) =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}" opacity="${opacity}"/>`;

export const ring = (x, y, r, stroke, width) =>
  `<circle cx="${x}" cy="${y}" r="${r}" fill="none" stroke="${stroke}" stroke-width="${width}"/>`;

/** A bead, a pearl or a jewel: shaded below, with a glint above. */
export const ball = (x, y, r, colour) =>
  dot(x, y, r, dark(colour)) +
  dot(x - r * 0.1, y - r * 0.1, r * 0.85, colour) +
  dot(x - r * 0.35, y - r * 0.35, r * 0.25, light(colour, 0.6));

export const at = (x, y, body, pose) => placed({ x, y, ...pose }, body);

/** One half of a drawing together with its mirror image. */
export const both = (half) => `${half}<g transform="scale(-1 1)">${half}</g>`;

/** Draws `count` things, evenly spread over an arc of an ellipse. Angles are degrees, clockwise from the top. */
export const arc = ({ y, rx, ry = rx, from, to = -from, count }, draw) =>
  times(count, (i) => {
    const angle = from + ((to - from) * i) / (count - 1);
    const radians = (angle * Math.PI) / 180;
    return draw(rx * Math.sin(radians), y - ry * Math.cos(radians), i, angle);
  });

/** A shape with a pattern that stops at its edge. */
export const patterned = (d, fill, pattern) =>
  shape(d, fill) + isolate(`<clipPath id="edge"><path d="${d}"/></clipPath><g clip-path="url(#edge)">${pattern}</g>`);

export const polkaDots = (colour) =>
  times(180, (i) => dot(-34 + (i % 12) * 6 + (Math.floor(i / 12) % 2) * 3, 3 + Math.floor(i / 12) * 5, 1.2, colour));

export const blossom = (x, y, r, colour) =>
  arc({ y, rx: r * 0.58, from: 0, to: 288, count: 5 }, (dx, py) => ring(x + dx, py, r * 0.45, dark(colour), 0.6)) +
  arc({ y, rx: r * 0.58, from: 0, to: 288, count: 5 }, (dx, py) => dot(x + dx, py, r * 0.45, colour)) +
  dot(x, y, r * 0.3, colour === YELLOW ? LEATHER : YELLOW);

/** A feather or a leaf that grows upwards from (x, y). */
export const plume = (x, y, turn, scale, colour) =>
  at(x, y, shape('M0 0C-7-7-5-16 0-20C5-16 7-7 0 0z', colour) + line('M0-1v-14', light(colour, 0.5), 0.8), {
    turn,
    scale,
  });
