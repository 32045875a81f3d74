// National flags from the flag-icons package, named by their code ("br", "gb-eng").
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fit } from './svg.js';

const { resolve } = createRequire(import.meta.url);

/** The flag in a box of the given width; it is three quarters as high, or redrawn as a `square`. */
export function flag(code, { x, y, width, square = false }) {
  const [folder, across, down] = square ? ['1x1', 512, 512] : ['4x3', 640, 480];
  const file = readFileSync(resolve(`flag-icons/flags/${folder}/${code}.svg`), 'utf8');
  const body = file
    .replace(/^<svg[^>]*>|<\/svg>\s*$/g, '')
    // The renderer skips a path without paint, and with it the markers that are the stars of the United States.
    .replaceAll('fill="none" marker-mid', 'fill-opacity="0" marker-mid');
  return fit(`0 0 ${across} ${down}`, body, { x, y, width, height: (width * down) / across });
}
