// Strokes of the brush for our own drawings, in the manner of the packaged icons: flat colour, one shade, a gleam.
// Wherever a function takes `parts`, they are SVG text or lists of it.
import { CENTRE } from './card.js';
import { fit, isolate } from './svg.js';

export const layers = (...parts) => parts.flat(Infinity).join('');

export const shape = (d, colour) => `<path d="${d}" fill="${colour}"/>`;
export const line = (d, colour, width) =>
  `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}" ` +
  'stroke-linecap="round" stroke-linejoin="round"/>';
export const dot = (x, y, radius, colour) => `<circle cx="${x}" cy="${y}" r="${radius}" fill="${colour}"/>`;
/** Equal dots, from a text of points such as '10,20 30,40'. */
export const dots = (points, radius, colour) =>
  layers(points.split(' ').map((point) => dot(...point.split(','), radius, colour)));

/** The outline of an ellipse, for `shape`, `line` and `shaded`. */
export const oval = (x, y, rx, ry = rx) =>
  `M${x - rx} ${y}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0z`;

export const moved = (transform, ...parts) => `<g transform="${transform}">${layers(parts)}</g>`;
export const placed = ({ x, y, turn = 0, scale = 1 }, ...parts) =>
  moved(`translate(${x} ${y}) rotate(${turn}) scale(${scale})`, parts);
export const faint = (opacity, ...parts) => `<g opacity="${opacity}">${layers(parts)}</g>`;
export const times = (count, draw) => layers(Array.from({ length: count }, (_, i) => draw(i)));
/** `parts` repeated evenly around the origin. */
export const around = (count, ...parts) => times(count, (i) => moved(`rotate(${(360 * i) / count})`, parts));

/** A solid lit from the upper left: the outline `d` in `colour`, `markings` kept inside it, and a rim of shade. */
export const shaded = (d, colour, ...markings) =>
  isolate(
    `<clipPath id="solid"><path d="${d}"/></clipPath>${shape(d, colour)}` +
      `<mask id="rim" maskUnits="userSpaceOnUse" x="-100" y="-100" width="300" height="300">${shape(d, '#fff')}` +
      `${moved('translate(-2.5 -4)', shape(d, '#000'))}</mask>` +
      `<g clip-path="url(#solid)">${layers(markings)}</g>` +
      `<path d="${d}" fill="#3a1030" opacity=".17" mask="url(#rim)"/>`,
  );
export const gleam = (d, width = 3) => faint(0.55, line(d, '#fff', width));

/** A drawing made in a square of side 100, at the size and place of a card's subject. */
export function drawing(...parts) {
  const size = 64;
  const box = { x: CENTRE.x - size / 2, y: CENTRE.y - size / 2, width: size, height: size };
  return fit('0 0 100 100', layers(parts), box);
}
/** `parts` and their mirror image across the middle of such a square. */
export const bothSides = (...parts) => layers(parts, moved('matrix(-1 0 0 1 100 0)', parts));
