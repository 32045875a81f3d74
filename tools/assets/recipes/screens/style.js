// The palette and the manner of all screens: bright, rounded keys that stand on a darker lip, like a toy's.
import { CARD } from '../../lib/card.js';
import { FONTS } from '../../lib/fonts.js';
import { icon } from '../../lib/icons.js';
import { faint, line, placed, shape, times } from '../../lib/paint.js';

export const INK = '#27215b';
export const CREAM = CARD.frame;
export const WHITE = '#fff';

export const VIOLET = { light: '#8b7cf8', main: '#6554e4', dark: '#4334b0' };
export const CORAL = { light: '#ff927d', main: '#f9614f', dark: '#c53c34' };
export const SUN = { light: '#ffe07a', main: '#ffc233', dark: '#d98a0b' };
export const MINT = { light: '#5bdfa8', main: '#1fba80', dark: '#11855b' };
export const SKY = { light: '#78ccff', main: '#35a3f1', dark: '#1b72bd' };
export const STONE = { light: '#c6c5d8', main: '#a5a3bd', dark: '#7b7998' };

/** Puts the origin of `body` at (x, y). */
export const at = (x, y, body, pose = {}) => placed({ x, y, ...pose }, body);

export const box = (x, y, width, height, radius, fill) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}"/>`;

export const ring = (x, y, radius, colour, width) =>
  `<circle cx="${x}" cy="${y}" r="${radius}" fill="none" stroke="${colour}" stroke-width="${width}"/>`;

/** A shape grown by half of `width`, which rounds its corners. */
export const soft = (d, fill, width) => line(d, fill, width) + shape(d, fill);

/** A pictogram centred on the origin. */
export const glyph = (name, size, color = WHITE) => icon(`mdi:${name}`, { x: 0, y: 0, size, color });

/** Words with their baseline at `y`. */
export const words = (text, { x, y, size, fill, anchor = 'middle', font = FONTS.display }) =>
  `<text x="${x}" y="${y}" font-family="${font.family}" font-weight="700" font-size="${size}" fill="${fill}" ` +
  `text-anchor="${anchor}">${text}</text>`;

/** Defines `url(#id)`, a blend from top to bottom. */
export const blend = (id, top, bottom) =>
  `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/>` +
  '</linearGradient>';

/** The outline of a star around the origin, with a point at the top. */
export function starPath(points, outer, inner) {
  const corner = (i) => {
    const radius = i % 2 ? inner : outer;
    const angle = (Math.PI * i) / points;
    return `${i ? 'L' : 'M'}${(radius * Math.sin(angle)).toFixed(2)} ${(-radius * Math.cos(angle)).toFixed(2)}`;
  };
  return `${times(2 * points, corner)}z`;
}

export const sparkle = (x, y, r, fill) =>
  at(x, y, shape(`M0 ${-r}Q0 0 ${r} 0Q0 0 0 ${r}Q0 0 ${-r} 0Q0 0 0 ${-r}z`, fill));

/** A key that carries `mark` at its centre. Pressed, it darkens and sinks onto its lip. */
export function key({ width, height, radius = Math.min(width, height) / 2, tone, mark, pressed = false }) {
  const lip = Math.min(width, height) < 40 ? 3 : 4;
  const face = height - 2 - lip;
  const top = pressed ? 1 + lip : 1;
  const slab = (y, fill) => box(1, y, width - 2, face, Math.min(radius, face / 2), fill);
  return (
    blend('face', ...(pressed ? [tone.dark, tone.main] : [tone.light, tone.main])) +
    slab(1 + lip, tone.dark) +
    slab(top, 'url(#face)') +
    at(width / 2, top + face / 2, faint(pressed ? 0.75 : 1, mark), { scale: pressed ? 0.9 : 1 })
  );
}

/** One asset for each language: `texts` holds the Portuguese, the Spanish and the English. */
export const inEachLanguage = (stem, texts, draw) =>
  ['', '_es', '_en'].map((suffix, i) => ({ path: `${stem}${suffix}.png`, svg: draw(texts[i]) }));
