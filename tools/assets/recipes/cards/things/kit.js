// What the cards of everyday things are drawn with. A drawing is a list of parts, back to front, on a board
// of 100 × 100 that lies in the middle of the card; the field reaches about ten beyond it on every side.
import { CENTRE, card } from '../../../lib/card.js';
import { FONTS } from '../../../lib/fonts.js';
import { icon } from '../../../lib/icons.js';
import { layers, moved, shape } from '../../../lib/paint.js';
import { isolate } from '../../../lib/svg.js';

export { bothSides, faint, gleam, line, shape, times } from '../../../lib/paint.js';

const BOARD_SCALE = 0.62;

/** Paints, chosen to stand beside the Noto emoji. */
export const C = {
  red: '#f0443a', wine: '#b3262f', orange: '#ff8f1f', yellow: '#ffd02e', gold: '#f2ac1d', lime: '#8bc943',
  green: '#35a853', pine: '#1d7a4a', teal: '#14b3a8', sky: '#7fd3fa', blue: '#2b8cf0', navy: '#2b4590',
  purple: '#8a55dd', pink: '#ff6aa5', white: '#ffffff', cream: '#fff1d2', sand: '#f3cf8e', wood: '#d48f4b',
  brown: '#8d5632', clay: '#dd6f43', silver: '#cfdbe2', steel: '#8aa2b1', slate: '#4d5a68', ink: '#2b3040',
};

/** Fields. */
export const TINT = {
  rose: '#ffd6de', peach: '#ffddc2', butter: '#fff0b3', leaf: '#d9f0bd', mint: '#c4efdc', ice: '#c8e9fb',
  iris: '#d3dafc', lilac: '#e8d6fa',
};

export const box = (x, y, width, height, radius, fill) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}"/>`;
export const oval = (x, y, rx, ry, fill) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}"/>`;
export const disc = (x, y, radius, fill) => oval(x, y, radius, radius, fill);
export const ring = (x, y, radius, colour, width) =>
  `<circle cx="${x}" cy="${y}" r="${radius}" fill="none" stroke="${colour}" stroke-width="${width}"/>`;
export const letters = (text, x, y, size, fill) =>
  `<text x="${x}" y="${y}" font-family="${FONTS.bold.family}" font-weight="700" font-size="${size}" ` +
  `text-anchor="middle" fill="${fill}">${text}</text>`;
export const emoji = (name, x = 50, y = 50, size = 97) => icon(`noto:${name}`, { x, y, size });

/** For the emoji that lie wide and low in their square: larger, and raised to the middle. */
export const raised = (name, rise) => [emoji(name, 50, 50 - rise, 108)];

export function star(x, y, radius, fill, { points = 5, waist = 0.5 } = {}) {
  const corners = Array.from({ length: 2 * points }, (_, i) => {
    const reach = i % 2 ? radius * waist : radius;
    const angle = (i * Math.PI) / points;
    return `${(x + reach * Math.sin(angle)).toFixed(2)} ${(y - reach * Math.cos(angle)).toFixed(2)}`;
  });
  return shape(`M${corners.join(' ')}Z`, fill);
}
export const sparkle = (x, y, radius, fill = C.white) => star(x, y, radius, fill, { points: 4, waist: 0.36 });
export const heart = (x, y, size, fill) =>
  placed(x, y, size / 20, shape('M0 9C-4 6-10 2-10-3c0-7 8-8 10-2 2-6 10-5 10 2C10 2 4 6 0 9Z', fill));

export const placed = (x, y, scale, ...parts) => moved(`translate(${x} ${y}) scale(${scale})`, parts);
/** Turned about the middle of the board. */
export const turned = (degrees, ...parts) => moved(`rotate(${degrees} 50 50)`, parts);
/** What of the parts lies inside `outline`. */
export const within = (outline, ...parts) =>
  isolate(`<clipPath id="in">${outline}</clipPath><g clip-path="url(#in)">${layers(parts)}</g>`);

/** `colour` moved a `share` of the way to `other`. */
export function blend(colour, other, share) {
  const channel = (hex, i) => parseInt(hex.slice(1 + 2 * i, 3 + 2 * i), 16);
  const mixed = [0, 1, 2].map((i) => Math.round(channel(colour, i) * (1 - share) + channel(other, i) * share));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}
export const dark = (colour) => blend(colour, '#40204a', 0.22);
export const light = (colour) => blend(colour, C.white, 0.36);

/** Shapes of one colour as a single body lit from the upper left, with `pattern` painted on it. */
export function solid(shapes, ...pattern) {
  const outline = layers(shapes);
  const [, colour] = outline.match(/fill="(.*?)"/);
  const shifted = (step) => outline.replaceAll('/>', ` transform="translate(${step} ${step})"/>`);
  const wash = (fill) => outline.replaceAll(colour, fill);
  const shade = colour === C.white ? '#d3ddec' : dark(colour);
  return within(outline, wash(shade), within(shifted(-3), wash(light(colour)), shifted(1.3)), pattern);
}
export const block = (...measures) => solid(box(...measures));
export const ball = (...measures) => solid(disc(...measures));
export const body = (outline, fill, ...pattern) => solid(shape(outline, fill), pattern);

const SHADOW =
  '<filter id="shadow" filterUnits="userSpaceOnUse" x="-12" y="-8" width="124" height="116">' +
  '<feDropShadow dx="1.2" dy="2" stdDeviation="0" flood-color="#2b2050" flood-opacity=".2"/></filter>';

/**
 * A family's cards. An entry is [subject, field, scenery]: the subject is a drawing or the name of a Noto emoji,
 * and the scenery, if any, is a drawing behind it. `pathOf` is given the card's number, from 1.
 */
export const family = (pathOf, entries) =>
  entries.map(([subject, field, scenery = []], i) => {
    const parts = typeof subject === 'string' ? [emoji(subject)] : subject;
    const board = placed(-50, -50, 1, scenery, SHADOW, `<g filter="url(#shadow)">${layers(parts)}</g>`);
    const svg = card(placed(CENTRE.x, CENTRE.y, BOARD_SCALE, board), field);
    return { path: `img/scenes/${pathOf(i + 1)}.png`, svg };
  });
