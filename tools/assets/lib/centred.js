// Additions to paint.js for drawings that are centred on the origin.
import { line, moved, oval, placed, shape } from './paint.js';

export const at = (x, y, body, scale = 1) => placed({ x, y, scale }, body);
export const turned = (degrees, body) => moved(`rotate(${degrees})`, body);
export const mirrored = (body) => moved('scale(-1 1)', body);
/** `body` and its mirror image. */
export const paired = (body) => body + mirrored(body);

export const ellipse = (x, y, rx, ry, colour) => shape(oval(x, y, rx, ry), colour);
export const circle = (radius, colour, width) => line(oval(0, 0, radius), colour, width);
export const box = (x, y, width, height, colour, radius = 0) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${colour}"/>`;
